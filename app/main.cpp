// Entry point: the command-line road or the window road.
#include <malloc.h>

#include <QCoreApplication>
#include <QSettings>
#include <algorithm>
#include <string>
#include <vector>

#include "app/cli/command_options.h"
#include "app/cli/legacy_form.h"
#include "app/cli/options_form.h"
#include "app/cli/standard_streams.h"
#include "app/cli/store_warning.h"
#include "app/qt_options.h"
#include "app/window_loader.h"
#include "platform/settings_store.h"

int main(int argc, char* argv[]) {
    // A long line's buffers are mapped on their own and go back to the system
    // as soon as they are freed. Left to itself the allocator raises this
    // bound each time such a buffer is freed, and keeps the pages of the
    // buffers that grow after it: tens of megabytes on one long line.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    qv::OpenClosedStandardStreams();
    const std::string commandLine = qv::JoinArguments(argc, argv);
    if (qv::IsProgramFlag(commandLine)) return qv::PrintUsageOrVersion(commandLine);

    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    // Qt's own options (-style, -platform, ...) ask for the window, which
    // takes them itself, as any Qt program does.
    const std::vector<std::string> own = qv::WithoutQtOptions(arguments);
    if (own.empty() && !arguments.empty()) return qv::RunWindowModule(argc, argv);
    int refused = 0;
    const qv::WindowRequest window = qv::FindWindowRequest(own, refused);
    if (refused != 0) return refused;
    if (window.asked) return qv::RunWindowModule(argc, argv, window.inputFile.c_str());
    if (qv::IsOptionsForm(arguments)) {
        QCoreApplication app(argc, argv);
        return qv::RunOptionsForm(arguments);
    }

    const std::string fileName = qv::CommandLineFileName(commandLine);
    if (fileName.empty()) return qv::RunWindowModule(argc, argv);

    // A conversion needs no display: no QApplication, no widget.
    QCoreApplication app(argc, argv);
    const auto settings = qv::OpenUserSettings();
    qv::SettingsStore store(*settings, qv::WarnOnStderr);
    return qv::RunCommandLine(store, fileName);
}
