// The real main window for the window benchmarks, on an empty store of its
// own: the desktop's own event loop at every yield, messages on stderr instead
// of a box, the clipboard and the dialogs never used.
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>

#include "app/cli/store_warning.h"
#include "app/window/main_controller.h"
#include "app/window/window_startup.h"
#include "convert/conversion_options.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "ui/dialogs.h"
#include "ui/frm_main.h"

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

// The window loaded from the empty store and shown, as the program starts it.
struct BenchWindow {
    BenchWindow() {
        qv::LoadWindow(window, controller, settings, options);
        window.show();
    }

    QTemporaryDir config;
    QSettings file{config.filePath(QStringLiteral("Qorvex.conf")), QSettings::IniFormat};
    qv::SettingsStore settings{file, qv::WarnOnStderr};
    BenchServices services;
    NoDialogs dialogs;
    qv::ConversionOptions options;
    qv::frmMain window;
    qv::MainController controller{window, services, dialogs, settings, options};
};
