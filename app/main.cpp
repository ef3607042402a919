// Entry point: the command-line road or the window road.
#include "app/command_line.h"
#include "platform/settings_store.h"
#include "app/window_loader.h"
#include "app/command_options.h"
#include "app/options_form.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

int main(int argc, char* argv[]) {
    const std::string commandLine = qv::JoinArguments(argc, argv);
    if (qv::IsProgramFlag(commandLine)) return qv::PrintUsageOrVersion(commandLine);

    if (argc > 1) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
        if (qv::IsOptionsForm(arguments)) {
            QCoreApplication app(argc, argv);
            return qv::RunOptionsForm(arguments);
        }
    }

    const std::string fileName = qv::CommandLineFileName(commandLine);
    if (fileName.empty()) return qv::RunWindowModule(argc, argv);

    // A conversion needs no display: no QApplication, no widget.
    QCoreApplication app(argc, argv);
    const auto settings = qv::OpenUserSettings();
    qv::SettingsStore store(*settings);
    return qv::RunCommandLine(store, fileName);
}
