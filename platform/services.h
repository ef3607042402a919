// The desktop's side effects behind one seam: message boxes, clipboard, beep, events, links,
// ending.
#pragma once

#include <QMessageBox>
#include <QString>

class QUrl;

namespace qv {

// A message box: its text, title, icon and buttons, exactly as the user sees them.
struct Message {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// What the window's handlers need of the desktop. The program passes
// QtServices; tests pass a fake that records every call and answers from a
// script, so that no box ever waits for a click.
class Services {
public:
    virtual ~Services() = default;

    // Shows `message` and waits for the user; answers the button pressed.
    virtual QMessageBox::StandardButton ask(const Message& message) = 0;
    // The clipboard's text, empty when it holds none.
    virtual QString clipboardText() = 0;
    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual void beep() = 0;
    // Handles the window's pending events once, then returns.
    virtual void letEventsRun() = 0;
    // Opens a web or mail address in the user's browser or mail program;
    // answers whether the desktop could start one.
    virtual bool openUrl(const QUrl& url) = 0;
    // Ends the program once the handler that asks has returned.
    virtual void endProgram() = 0;

protected:
    Services() = default;
    Services(const Services&) = default;
    Services& operator=(const Services&) = default;
};

// The real desktop: the only code that calls QMessageBox, QClipboard, beep,
// processEvents and QDesktopServices.
class QtServices final : public Services {
public:
    QMessageBox::StandardButton ask(const Message& message) override;
    QString clipboardText() override;
    void clearClipboard() override;
    void setClipboardText(const QString& text) override;
    void beep() override;
    void letEventsRun() override;
    bool openUrl(const QUrl& url) override;
    void endProgram() override;
};

}  // namespace qv
