#include "ui/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/mnemonic.h"

namespace qv {
namespace {

// Focus that moves to a popup (a context menu, the box's own list) or to
// another application comes back to the same field: the user has not left it.
bool LeavesForAnotherControl(const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::answerKeyboard() {
    m_keyboard = true;
    setFocusPolicy(Qt::StrongFocus);
    // Its own buddy: the caption's mnemonic comes to the label itself. A
    // caption without one (an address) must keep every "&" it holds.
    if (!MnemonicLetter(text()).isNull()) setBuddy(this);
}

bool ClickLabel::event(QEvent* event) {
    // The only shortcut a label holds is its caption's mnemonic.
    if (m_keyboard && event->type() == QEvent::Shortcut) {
        QLabel::event(event);  // takes the focus
        emit clicked();
        return true;
    }
    return QLabel::event(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter;
    if (!m_keyboard || !press || event->modifiers() != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) emit clicked();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // A label shows nothing else of the focus, so its frame is always drawn,
    // not only after the keyboard moved the focus as some styles prefer.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.rect = contentsRect().adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressed = true;
    emit mousePressed(event->button(), event->position().toPoint());
    QLabel::mousePressEvent(event);
    // The press is this control's: passed on, it would reach the window as a
    // press on its empty area, which in the bar starts moving the window and
    // leaves the window manager holding the pointer for a click's release.
    event->accept();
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
