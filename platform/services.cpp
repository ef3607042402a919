#include "platform/services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>

namespace qv {

QMessageBox::StandardButton QtServices::ask(const Message& message) {
    QMessageBox box(message.icon, message.title, message.text, message.buttons,
                    QApplication::activeWindow());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtServices::clipboardText() { return QGuiApplication::clipboard()->text(); }

void QtServices::clearClipboard() { QGuiApplication::clipboard()->clear(); }

// On X11 the text lives in this program until a clipboard manager takes it
// over; without one it is gone when the program ends.
void QtServices::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void QtServices::beep() { QApplication::beep(); }

void QtServices::letEventsRun() { QCoreApplication::processEvents(); }

bool QtServices::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtServices::endProgram() { QCoreApplication::exit(0); }

}  // namespace qv
