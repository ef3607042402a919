#include "ui/controls.h"

#include <QFocusEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace qv {
namespace {

// Focus that moves to a popup (a context menu, the box's own list) or to
// another application comes back to the same field: the user has not left it.
bool LeavesForAnotherControl(const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressed = true;
    emit mousePressed(event->button(), event->position().toPoint());
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (LeavesForAnotherControl(*event)) emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (LeavesForAnotherControl(*event)) emit lostFocus();
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}

void ComboBox::makeEditable() {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

void ComboBox::offerNamedEntriesOnly() {
    m_namedOnly = true;
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ComboBox::passOverBlankEntries);
    connect(model(), &QAbstractItemModel::dataChanged, this, &ComboBox::passOverBlankEntries);
    passOverBlankEntries();
}

void ComboBox::passOverBlankEntries() {
    // The box's keys and wheel skip entries that are not enabled.
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (items == nullptr) return;
    for (int row = 0; row < items->rowCount(); ++row) {
        QStandardItem* item = items->item(row, modelColumn());
        if (item == nullptr) continue;
        const bool named = !item->text().isEmpty();
        if (item->isEnabled() != named) item->setEnabled(named);
    }
}

void ComboBox::showPopup() {
    if (m_namedOnly) {
        auto* list = qobject_cast<QListView*>(view());
        bool anyNamed = false;
        for (int row = 0; row < count(); ++row) {
            const bool named = !itemText(row).isEmpty();
            if (list != nullptr) list->setRowHidden(row, !named);
            anyNamed = anyNamed || named;
        }
        if (!anyNamed) return;
    }
    QComboBox::showPopup();
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (LeavesForAnotherControl(*event)) emit gotFocus();
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (LeavesForAnotherControl(*event)) emit lostFocus();
}

}  // namespace qv
