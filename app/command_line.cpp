#include "app/command_line.h"

#include "app/command_line_host.h"
#include "app/run_signals.h"
#include "platform/settings_layout.h"
#include "platform/settings_store.h"
#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "convert/version.h"
#include "io/file_utils.h"

#include <cstdio>
#include <new>

namespace qv {
namespace {

// What the window start-up stores when it applies the stored options to its
// controls: the choices and the format always (their handlers run), a link
// switch only when applying it changes its box. The command-line road stores
// the same, so both roads leave the store alike.
void StoreStartupValues(SettingsStore& store) {
    for (const Setting setting : {Setting::Input, Setting::Output, Setting::OutFormat})
        WriteNumber(store, setting, ReadNumber(store, setting));
    for (const LinkSwitchBox& box : kLinkSwitchBoxes) {
        const int value = ReadNumber(store, box.setting);
        if (value != box.initialValue) WriteLinkSwitch(store, box.setting, value);
    }
}

int ExitStatus(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Delivered: return kExitConverted;
        case RunOutcome::InputNotFound: return kExitInputNotFound;
        case RunOutcome::Refused:
        case RunOutcome::Cancelled:
        case RunOutcome::Failed: break;
    }
    return kExitFailed;
}

}  // namespace

std::string JoinArguments(int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

bool IsProgramFlag(std::string_view commandLine) {
    const std::string_view text = TrimSpaces(commandLine);
    return text == "--help" || text == "--version";
}

int PrintUsageOrVersion(const std::string& commandLine) {
    const std::string_view flag = TrimSpaces(commandLine);
    if (flag == "--version") {
        std::printf("%s v%s\n", kProductName, kVersionText);
        return 0;
    }
    std::printf(
        "Usage: Qorvex [FILE]\n"
        "Without FILE, opens the main window. With FILE, converts it to FILE.html\n"
        "beside it with the stored options and ends.\n"
        "Exit status: 0 converted, 1 FILE not found, 2 any other failure.\n");
    return flag == "--help" ? 0 : kExitFailed;
}

std::string CommandLineFileName(std::string_view commandLine) {
    const std::string_view text = TrimSpaces(commandLine);
    if (text.empty() || text.front() != '"') return std::string(text);
    if (text.size() < 2) return {};
    return std::string(text.substr(1, text.size() - 2));
}

int RunCommandLine(SettingsStore& store, const std::string& fileName) {
    ClearOlderLayout(store);
    // The options are the boxes' values as start-up applies them; what it then
    // stores may differ (a greyed link switch is stored as "1" but stays greyed).
    ConversionOptions options;
    FillOptionsFromStore(store, options);
    const std::string outputPath = fileName + ".html";
    CommandLineHost host(store, options, outputPath);
    StoreStartupValues(store);
    // Saved before the conversion: the settings file's sync would otherwise
    // wait for the system to write out the document just delivered.
    store.flush();

    RunOutcome outcome = RunOutcome::InputNotFound;
    if (FileExists(fileName)) {
        HandleRunSignals();
        try {
            outcome = ConvertText(host, options, fileName, outputPath, 1);
        } catch (const std::bad_alloc&) {
            // The run's buffers and its temporary file are gone by now; only
            // a short message of our own can still be written.
            host.showMessage({"Not enough memory to convert " + fileName, "Error", MessageIcon::Critical});
            outcome = RunOutcome::Failed;
        }
    } else {
        host.showMessage({"Input File " + fileName + " not found", "Error", MessageIcon::Exclamation});
    }
    return ExitStatus(outcome);
}

}  // namespace qv
