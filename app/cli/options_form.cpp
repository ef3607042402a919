#include "app/cli/options_form.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include "app/cli/batch_conversion.h"
#include "app/cli/command_line_host.h"
#include "app/cli/command_options.h"
#include "app/cli/live_stream_run.h"
#include "app/cli/output_folders.h"
#include "app/cli/run_settings.h"
#include "app/cli/run_signals.h"
#include "app/cli/terminal_text.h"
#include "app/option_bindings.h"
#include "convert/colour_contrast.h"
#include "convert/conversion_options.h"
#include "convert/css_values.h"
#include "convert/format.h"
#include "platform/locale_language.h"
#include "platform/text_codec.h"

namespace qv {
namespace {

std::string_view OriginText(OptionOrigin origin) {
    switch (origin) {
        case OptionOrigin::Default:
            return "default";
        case OptionOrigin::Store:
            return "store";
        case OptionOrigin::CommandLine:
            return "command line";
    }
    return "";
}

// A text in double quotes, its quotes escaped and its control bytes (line
// ends, ESC) too, so that each option keeps to one line and a stored title
// cannot send a terminal commands.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : EscapeControlBytes(text)) {
        if (c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string ValueText(const SettingsStore& store, const OptionBinding& row) {
    if (row.setting == Setting::OutFormat)
        return std::string(
            ListedFormats()[static_cast<std::size_t>(ReadNumber(store, row.setting))].name);
    if (row.kind == ControlKind::CheckBox) {
        static constexpr std::string_view kChecks[] = {"off", "on", "greyed"};
        return std::string(kChecks[ReadNumber(store, row.setting)]);
    }
    // A choice of two given by a pair of flags reads as the flag that makes it.
    if (row.flag.valueName.empty())
        return std::string(ReadNumber(store, row.setting) == 1 ? row.flag.name : row.flag.offName);
    return Quoted(ToBytes(ReadText(store, row.setting)));
}

int ShowOptions(const RunSettings& settings) {
    for (const OptionBinding& row : OptionBindings()) {
        if (row.flag.name.empty()) continue;
        std::printf("%-20s %-24s %s\n", std::string(row.flag.name).c_str(),
                    ValueText(settings.store(), row).c_str(),
                    OriginText(settings.originOf(row.setting)).data());
    }
    return 0;
}

// A stored value the run would refuse for every file (a list type) is refused
// once, before any file is touched.
bool RefusesOptions(const ConversionOptions& options) {
    const FormatTraits& format = TraitsOf(options.OutFormat);
    if (format.refusal == nullptr) return false;
    const std::string_view refusal = format.refusal(options);
    if (refusal.empty()) return false;
    const std::string valid = ValidValues(format.option);
    const OptionBinding* row = FindOptionBinding(FormatOptionSetting(format.option));
    std::fprintf(stderr, "Qorvex: %.*s; --%.*s takes %s\n", static_cast<int>(refusal.size()),
                 refusal.data(), static_cast<int>(row->flag.name.size()), row->flag.name.data(),
                 valid.c_str());
    return true;
}

// The HTML5 page's style sheet takes a colour only in a form browsers read;
// anything else is left out, and the user is told rather than left to wonder.
void WarnOfDroppedColours(const ConversionOptions& options) {
    if (options.Style != PageStyle::Html5) return;
    const std::pair<std::string_view, const std::string*> colours[] = {
        {"font-color", &options.FontColor},
        {"bg-color", &options.BGColor},
        {"text-color", &options.TextColor},
    };
    for (const auto& [flag, value] : colours) {
        if (value->empty() || CssColour(*value)) continue;
        std::fprintf(stderr, "Qorvex: --%.*s '%s' is no colour; the HTML5 page leaves it out\n",
                     static_cast<int>(flag.size()), flag.data(), value->c_str());
    }
}

}  // namespace

int RunOptionsForm(const std::vector<std::string>& arguments) {
    const ParsedCommand parsed = ParseCommandOptions(arguments);
    if (parsed.action == ParsedCommand::Action::Exit) return parsed.exitStatus;
    const CommandOptions& command = parsed.options;

    const RunSettings settings(command);
    if (command.showOptions) return ShowOptions(settings);

    ConversionOptions options;
    FillOptionsFromStore(settings.store(), options);
    // An empty --language asks for a page that declares none.
    if (options.Language.empty() &&
        settings.originOf(Setting::Language) != OptionOrigin::CommandLine)
        options.Language = LocaleLanguage();
    if (RefusesOptions(options)) return 2;
    WarnOfDroppedColours(options);
    // The page keeps the user's colours; the run says once that they read poorly.
    for (const std::string& warning : ContrastWarnings(options))
        std::fprintf(stderr, "Qorvex: %s\n", warning.c_str());
    CommandLineHost host(settings.store(), {});
    host.setBeeps(false);

    // A reader of standard output that goes away is seen as EPIPE, and ends
    // the run quietly instead of killing it halfway through a file.
    std::signal(SIGPIPE, SIG_IGN);
    HandleRunSignals();
    if (command.stream) return RunLiveStream(host, options);
    const unsigned jobs =
        command.jobs != 0 ? command.jobs : std::max(1u, std::thread::hardware_concurrency());
    const std::vector<FileJob> planned = PlanJobs(command);
    if (const auto refusal = SharedOutputRefusal(planned)) {
        PrintLine(stderr, *refusal);
        return 2;
    }
    // -d's folder and those under it are made as needed; beside the inputs
    // nothing is made, a folder that is not there means a missing input.
    const std::string failure = command.outputDir.empty() ? "" : MakeOutputFolders(planned);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 2;
    }
    return ConvertFiles(planned, host, options, jobs);
}

}  // namespace qv
