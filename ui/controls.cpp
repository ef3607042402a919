#include "ui/controls.h"

#include <QFocusEvent>
#include <QMouseEvent>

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

void ComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (LeavesForAnotherControl(*event)) emit gotFocus();
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (LeavesForAnotherControl(*event)) emit lostFocus();
}

}  // namespace qv
