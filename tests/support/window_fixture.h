// A fresh main window with its controller over scripted services and a private settings file.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/window/main_controller.h"
#include "app/window/window_startup.h"
#include "convert/conversion_options.h"
#include "platform/settings_store.h"
#include "support/scripted_services.h"
#include "ui/frm_main.h"

class WindowTest : public testing::Test {
protected:
    // Fills the settings file before the window loads: "Section/Key" = value.
    void store(const QString& sectionKey, const QString& value) {
        settingsFile.setValue(sectionKey, value);
    }

    // The window start-up, as the program runs it before showing the window.
    void load() { qv::LoadWindow(window, controller, settings, options); }

    QString stored(const QString& sectionKey) const {
        return settingsFile.value(sectionKey).toString();
    }
    QStringList storedKeys() const {
        QStringList keys = settingsFile.allKeys();
        keys.sort();
        return keys;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A file of the test's folder, written or read whole.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Shows the window as the active one, so that focus moves as a user's would.
    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The user enters `field` and then leaves it for another control.
    void enterAndLeave(QWidget* field) {
        field->setFocus();
        window.butConvert->setFocus();
    }

    QTemporaryDir dir;
    QSettings settingsFile{dir.filePath(QStringLiteral("Qorvex.conf")), QSettings::IniFormat};
    qv::SettingsStore settings{settingsFile, [this](const QString& line) { warnings << line; }};
    ScriptedServices services;
    ScriptedDialogs dialogs;
    qv::ConversionOptions options;
    qv::frmMain window;
    qv::MainController controller{window, services, dialogs, settings, options};
    QStringList warnings;
};
