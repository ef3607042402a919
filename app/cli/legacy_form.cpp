#include "app/cli/legacy_form.h"

#include <cstdio>
#include <new>

#include "app/cli/command_line_host.h"
#include "app/cli/command_options.h"
#include "app/cli/run_signals.h"
#include "app/option_bindings.h"
#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "convert/version.h"
#include "platform/locale_language.h"
#include "platform/settings_layout.h"
#include "platform/settings_store.h"

namespace qv {
namespace {

// What the window start-up stores when it applies the stored options to its
// controls: the handlers of the options stored on change run, the choices'
// and the format's always (nothing is chosen before), a link switch's only
// when applying it changes its box. The format options are only read. The
// command-line road stores the same, so both roads leave the store alike.
void StoreStartupValues(SettingsStore& store) {
    for (const OptionBinding* const row : OptionBindingsInStartUpOrder()) {
        if (row->stored != Stored::OnChange || row->kind == ControlKind::FormatOption) continue;
        const int value = ReadNumber(store, row->setting);
        if (row->kind != ControlKind::CheckBox)
            WriteNumber(store, row->setting, value);
        else if (value != InitialLinkSwitchValue(row->setting))
            WriteLinkSwitch(store, row->setting, value);
    }
}

int ExitStatus(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Delivered:
            return kExitConverted;
        case RunOutcome::InputNotFound:
            return kExitInputNotFound;
        case RunOutcome::Refused:
        case RunOutcome::Cancelled:
        case RunOutcome::Failed:
            break;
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
        std::fputs(kVersionBanner, stdout);
        return 0;
    }
    std::fputs(UsageText().c_str(), stdout);
    return 0;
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
    if (options.Language.empty()) options.Language = LocaleLanguage();
    const std::string outputPath = fileName + ".html";
    CommandLineHost host(store, outputPath);
    StoreStartupValues(store);
    // Saved before the conversion: the settings file's sync would otherwise
    // wait for the system to write out the document just delivered.
    store.flush();

    HandleRunSignals();
    RunOutcome outcome = RunOutcome::Failed;
    try {
        outcome = ConvertText(host, options, fileName, outputPath, kCommandLineRun);
    } catch (const std::bad_alloc&) {
        // The run's buffers and its temporary file are gone by now; only
        // a short message of our own can still be written.
        host.showMessage(
            {"Not enough memory to convert " + fileName, "Error", MessageIcon::Critical});
    }
    return ExitStatus(outcome);
}

}  // namespace qv
