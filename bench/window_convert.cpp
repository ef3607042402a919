// Converts one file through the window, as a user's press of Convert does, and
// prints the seconds the press took: window_convert INPUT OUTPUT. The window is
// shown on whatever platform Qt is given (offscreen for the benchmark); its
// progress strip is drawn and events run at every yield, but no message box
// waits for a click.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "app/window/main_controller.h"
#include "app/window/window_startup.h"
#include "convert/conversion_options.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/frm_main.h"

namespace {

// The desktop's own event loop at every yield; messages go to stderr instead
// of a box, and the clipboard and the dialogs are never used.
class BenchServices final : public qv::Services {
public:
    QMessageBox::StandardButton ask(const qv::Message& message) override {
        std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
        ++m_messages;
        return QMessageBox::Ok;
    }
    QString clipboardText() override { return {}; }
    void clearClipboard() override {}
    void setClipboardText(const QString&) override {}
    void beep() override {}
    void letEventsRun() override {
        ++m_yields;
        m_desktop.letEventsRun();
    }
    bool openUrl(const QUrl&) override { return false; }
    void endProgram() override {}

    int yields() const { return m_yields; }
    int messages() const { return m_messages; }

private:
    qv::QtServices m_desktop;
    int m_yields = 0;
    int m_messages = 0;
};

class NoDialogs final : public qv::Dialogs {
public:
    std::optional<QStringList> openFileNames(const QString&) override { return {}; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return {}; }
    std::optional<QColor> chooseColour(const QColor&) override { return {}; }
    void showHelp(const QString&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_convert INPUT OUTPUT\n");
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir config;
    QSettings file(config.filePath(QStringLiteral("Qorvex.conf")), QSettings::IniFormat);
    qv::SettingsStore settings(file);
    BenchServices services;
    NoDialogs dialogs;
    qv::ConversionOptions options;
    qv::frmMain window;
    qv::MainController controller(window, services, dialogs, settings, options);
    qv::LoadWindow(window, controller, settings, options);
    window.show();
    QApplication::processEvents();

    window.optInput[1]->click();
    window.optOutput[1]->click();
    window.cmbInFile->setEditText(QString::fromLocal8Bit(argv[1]));
    window.cmbOutFile->setEditText(QString::fromLocal8Bit(argv[2]));
    QElapsedTimer timer;
    timer.start();
    window.butConvert->click();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf("%.6f %d\n", seconds, services.yields());
    return services.messages() == 0 ? 0 : 1;
}
