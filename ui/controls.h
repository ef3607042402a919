// Small control classes that give Qt's widgets the events the window's handlers answer.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qv {

// A label that reports clicks and the mouse: the window's clickable labels
// (bar switch, drag grip, banner, links).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Makes the label a control of the keyboard too: it takes the focus,
    // shows it, and answers Space, Enter and its caption's mnemonic (when the
    // caption has one now) as a click.
    void answerKeyboard();

    // A click from code, as assistive tools ask for one.
    void click() { emit clicked(); }

signals:
    // A left-button press and release inside the label.
    void clicked();
    // Any button pressed; `pos` is in the label's own pixels.
    void mousePressed(Qt::MouseButton button, QPoint pos);
    // The mouse moved over the label (with mouse tracking on, also with no
    // button held); `buttons` are the buttons held down.
    void mouseMoved(Qt::MouseButtons buttons, QPoint pos);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    bool m_keyboard = false;
};

// A line edit that reports gaining and losing the focus to another control of
// the window. Focus that leaves for a popup menu or another application does
// not count: the user has not left the field.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

signals:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A combo box with the same focus signals. Editable boxes never add what the
// user types to their list and never complete it: their lists are the
// program's (recent files, fixed choices), and a completion would change the
// text the user meant.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Makes the box editable, with no insertion and no completion.
    void makeEditable();

    // Keeps blank entries in the list, where the program counts them, but
    // never offers them: the drop-down list and the arrow keys pass over
    // them, and a list with no name in it does not drop down at all.
    void offerNamedEntriesOnly();

    void showPopup() override;

signals:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void passOverBlankEntries();

    bool m_namedOnly = false;
};

}  // namespace qv
