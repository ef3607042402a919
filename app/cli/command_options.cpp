#include "app/cli/command_options.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <tuple>

#include "app/cli/legacy_form.h"
#include "app/cli/output_folders.h"
#include "app/cli/terminal_text.h"
#include "app/option_bindings.h"
#include "convert/format.h"
#include "convert/version.h"
#include "io/file_utils.h"
#include "text/string_utils.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FormatNames() {
    std::vector<std::string_view> names;
    for (const FormatTraits& row : ListedFormats()) names.push_back(row.name);
    return JoinNames(names);
}

// The choices the format that offers `option` lists in its box.
std::span<const std::string_view> ChoicesOf(FormatOption option) {
    for (const FormatTraits& row : ListedFormats())
        if (row.option == option) return row.choices;
    return {};
}

int Refuse(const std::string& text) {
    PrintLine(stderr, "Qorvex: " + text);
    return 2;
}

int RefuseUsage(const QString& text) {
    std::fprintf(stderr, "Qorvex: %s\nTry 'Qorvex --help' for more information.\n",
                 text.toLocal8Bit().constData());
    return 2;
}

// The parser's options, one per flag of the bindings and the run's own.
struct ParserOptions {
    QCommandLineOption output{{u"o"_s, u"output"_s}, u"the output of the one input"_s, u"FILE"_s};
    QCommandLineOption outputDir{{u"d"_s, u"output-dir"_s}, u"where each output goes"_s, u"DIR"_s};
    QCommandLineOption keepFolders{u"keep-folders"_s,
                                   u"keep each input's folder under the output folder"_s};
    QCommandLineOption jobs{{u"j"_s, u"jobs"_s}, u"files converted at once"_s, u"N"_s};
    QCommandLineOption stream{u"stream"_s, u"convert standard input line by line as it arrives"_s};
    QCommandLineOption noStore{u"no-store"_s, u"read no stored options"_s};
    QCommandLineOption showOptions{u"show-options"_s, u"print the options a run would use"_s};
    QCommandLineOption help{{u"h"_s, u"help"_s}, u"print this help"_s};
    QCommandLineOption version{u"version"_s, u"print the version"_s};
    // A binding's flags: its name, and a check box's clearing name.
    struct Flag {
        const OptionBinding* row;
        bool clears;  // the clearing name of a switch
        std::unique_ptr<QCommandLineOption> option;
    };
    std::vector<Flag> flags;

    ParserOptions() {
        for (const OptionBinding& row : OptionBindings()) {
            const OptionFlag& flag = row.flag;
            if (flag.name.empty()) continue;
            QStringList names = WithAliases(flag.name);
            if (flag.shortName != '\0') names.prepend(QString(QChar(flag.shortName)));
            flags.push_back(
                {&row, false,
                 std::make_unique<QCommandLineOption>(names, Q(flag.help), Q(flag.valueName))});
            if (!flag.offName.empty())
                flags.push_back({&row, true,
                                 std::make_unique<QCommandLineOption>(WithAliases(flag.offName),
                                                                      Q(flag.help))});
        }
    }

    // The flag a name the parser reports (long, short or an alias) belongs to.
    const Flag* flagOf(const QString& name) const {
        for (const Flag& flag : flags)
            if (flag.option->names().contains(name)) return &flag;
        return nullptr;
    }

    void addTo(QCommandLineParser& parser) const {
        for (const QCommandLineOption* option : {&output, &outputDir, &keepFolders, &jobs, &stream,
                                                 &noStore, &showOptions, &help, &version})
            parser.addOption(*option);
        for (const Flag& flag : flags) parser.addOption(*flag.option);
    }

private:
    // A flag's name and the other spellings users type for it: the window
    // says "Center" and the colour flags say "color".
    static QStringList WithAliases(std::string_view name) {
        static constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
            {"centre", "center"},      {"no-centre", "no-center"},    {"font-color", "font-colour"},
            {"bg-color", "bg-colour"}, {"text-color", "text-colour"},
        };
        QStringList names{Q(name)};
        for (const auto& [flag, alias] : kAliases)
            if (flag == name) names.append(Q(alias));
        return names;
    }
};

// The separator's other spellings, as the store holds it.
QString SeparatorValue(const QString& value) {
    const QString lower = value.toLower();
    if (lower == u"semicolon" || lower == u"semi-colon") return u"semi-colon"_s;
    return value;
}

// The store's text for a flag given on the command line, or an empty
// optional with the refusal printed. A switch's flags tick or clear a check
// box, or choose the second or first of a pair of option buttons.
std::optional<QString> StoreValue(const OptionBinding& row, bool clears, const QString& value) {
    if (row.flag.valueName.empty()) return clears ? u"0"_s : u"1"_s;
    if (row.setting == Setting::Separator) return SeparatorValue(value);
    const std::string bytes = value.toStdString();
    if (row.setting == Setting::OutFormat) {
        const std::span<const FormatTraits> listed = ListedFormats();
        const FormatTraits* format = FindFormatNamed(LowerAscii(bytes));
        if (format == nullptr) {
            Refuse("unknown format '" + bytes + "'; the formats are " + FormatNames());
            return std::nullopt;
        }
        return QString::number(format - listed.data());
    }
    if (row.setting == Setting::ListType) {
        for (const std::string_view choice : ChoicesOf(FormatOption::ListType))
            if (LowerAscii(choice) == LowerAscii(bytes)) return Q(choice);
        Refuse("unknown list type '" + bytes + "'; the list types are " +
               ValidValues(FormatOption::ListType));
        return std::nullopt;
    }
    return value;
}

// The values of a flag given again and again, in the order given, as one
// text separated by spaces; an empty value adds nothing. The store keeps the
// list in one text, so a value with a space in it would turn into two: it is
// refused, with the spelling that keeps it whole.
std::optional<QString> JoinedValues(const OptionBinding& row, const QStringList& values) {
    QStringList joined;
    for (const QString& value : values) {
        if (std::any_of(value.begin(), value.end(), [](QChar c) { return c.isSpace(); })) {
            RefuseUsage(u"--"_s + Q(row.flag.name) +
                        u" takes one address without spaces (write a space as %20): '"_s + value +
                        u"'"_s);
            return std::nullopt;
        }
        if (!value.isEmpty()) joined.append(value);
    }
    return joined.join(u' ');
}

std::optional<unsigned> JobCount(const QString& text) {
    bool ok = false;
    const uint jobs = text.toUInt(&ok);
    if (!ok || jobs == 0) {
        Refuse("invalid number of jobs '" + text.toStdString() + "'; give a whole number from 1");
        return std::nullopt;
    }
    return jobs;
}

ParsedCommand Exit(int status) {
    ParsedCommand parsed;
    parsed.action = ParsedCommand::Action::Exit;
    parsed.exitStatus = status;
    return parsed;
}

// Refuses what no run could do with the files named, before any is touched.
std::optional<QString> FileRefusal(const CommandOptions& options) {
    const auto stdinCount = std::count(options.files.begin(), options.files.end(), kStandardStream);
    if (options.files.empty() && !options.showOptions)
        return u"no input file: name one or more files, or pipe the text in"_s;
    if (stdinCount > 1) return u"standard input can be read only once"_s;
    if (!options.output.empty() && options.files.size() > 1)
        return u"--output names the output of a single input"_s;
    if (!options.output.empty() && !options.outputDir.empty())
        return u"--output and --output-dir cannot be given together"_s;
    const bool onlyStandardStreams = options.files.size() == 1 &&
                                     options.files.front() == kStandardStream &&
                                     (options.output.empty() || options.output == kStandardStream);
    if (options.stream && !options.showOptions &&
        (!onlyStandardStreams || !options.outputDir.empty()))
        return u"--stream reads standard input ('-') and writes standard output"_s;
    if (options.keepFolders && options.outputDir.empty())
        return u"--keep-folders keeps each input's folder under --output-dir, which is not given"_s;
    if (options.keepFolders)
        for (const std::string& file : options.files)
            if (const std::string refusal = KeptFolderRefusal(file); !refusal.empty())
                return QString::fromLocal8Bit(file.data(), static_cast<qsizetype>(file.size())) +
                       u": "_s + Q(refusal);
    return std::nullopt;
}

}  // namespace

std::string ValidValues(FormatOption option) { return JoinNames(ChoicesOf(option)); }

bool IsOptionsForm(const std::vector<std::string>& arguments) {
    // "--help" and "--version" among file names keep their old meaning: a
    // part of the one name.
    const bool anOption = std::any_of(arguments.begin(), arguments.end(), [](const auto& word) {
        return word.starts_with('-') && word != "--help" && word != "--version";
    });
    if (!anOption) return false;
    // A file whose name the words spell, spaces and all, is still converted
    // the old way: that is what a name with spaces given unquoted meant.
    std::string joined = arguments.front();
    for (std::size_t i = 1; i < arguments.size(); ++i) joined.append(" ").append(arguments[i]);
    return !FileExists(CommandLineFileName(joined));
}

WindowRequest FindWindowRequest(const std::vector<std::string>& arguments, int& refused) {
    refused = 0;
    if (arguments.empty() || arguments.front() != "--window") return {};
    if (arguments.size() > 2) {
        std::fputs("Qorvex: --window opens one file at most\n", stderr);
        refused = 2;
        return {};
    }
    return {true, arguments.size() == 2 ? arguments[1] : std::string()};
}

std::string UsageText() {
    std::string text =
        "Usage: Qorvex [FILE]\n"
        "       Qorvex [OPTIONS] FILE...\n"
        "       Qorvex --window [FILE]\n"
        "Without FILE, opens the main window. With FILE, converts it to FILE.html\n"
        "beside it with the stored options and ends. --window opens the main window\n"
        "with FILE as its input file.\n"
        "When an argument begins with '-' and the arguments joined do not name a file,\n"
        "they are options and files: each FILE becomes FILE.html beside it; '-', or no\n"
        "FILE with a pipe on standard input, reads standard input and writes standard\n"
        "output; '--' ends the options. Options not given are read from the store,\n"
        "which this form never writes.\n\n"
        "  -o, --output FILE          the output of the one input; '-' for standard output\n"
        "  -d, --output-dir DIR       put each output in DIR, made as needed\n"
        "      --keep-folders         under DIR, keep each FILE's relative folder\n"
        "  -j, --jobs N               convert N files at once (default: the machine's cores)\n"
        "      --stream               convert standard input line by line as it arrives,\n"
        "                             each line written at once (a log, a chat)\n"
        "      --no-store             read no stored options: the defaults and these alone\n"
        "      --show-options         print the options a run would use, and from where\n";
    for (const OptionBinding& row : OptionBindings()) {
        const OptionFlag& flag = row.flag;
        if (flag.name.empty()) continue;
        std::string names = "      --";
        if (flag.shortName != '\0') {
            names[2] = '-';
            names[3] = flag.shortName;
            names[4] = ',';
        }
        names += flag.name;
        if (!flag.valueName.empty()) names.append(" ").append(flag.valueName);
        if (!flag.offName.empty()) names.append(", --").append(flag.offName);
        // A long flag pair puts its help on a line of its own.
        constexpr std::size_t kHelpColumn = 29;
        if (names.size() >= kHelpColumn)
            names.append("\n").append(kHelpColumn, ' ');
        else
            names.resize(kHelpColumn, ' ');
        text.append(names).append(flag.help).append(" (");
        text.append(Describe(row.setting).key.toString().toStdString()).append(")\n");
    }
    text += "\nFormats: " + FormatNames() +
            ".\nList types: " + JoinNames(ChoicesOf(FormatOption::ListType)) +
            ".\nSeparators: " + JoinNames(ChoicesOf(FormatOption::Separator)) +
            "; or any text.\nTargets: " + JoinNames(ChoicesOf(FormatOption::Target)) +
            "; or any frame name.\n"
            "Also taken: --center, --no-center, --font-colour, --bg-colour, --text-colour.\n"
            "The store is $XDG_CONFIG_HOME/Qorvex/Qorvex.conf (~/.config by default); its\n"
            "keys are named in parentheses above, in its [%General] section.\n"
            "Exit status: 0 converted, 1 FILE not found, 2 any other failure.\n";
    return text;
}

ParsedCommand ParseCommandOptions(const std::vector<std::string>& arguments) {
    // The parser works on text; a name that is not valid in the system's
    // encoding would not survive the round trip, so names go back to the
    // bytes they were given as.
    QStringList withProgram{u"Qorvex"_s};
    QHash<QString, std::string> bytesOf;
    for (const std::string& argument : arguments) {
        withProgram.append(
            QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())));
        bytesOf.insert(withProgram.back(), argument);
    }
    const auto bytes = [&bytesOf](const QString& text) {
        return bytesOf.value(text, text.toLocal8Bit().toStdString());
    };

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const ParserOptions options;
    options.addTo(parser);
    if (!parser.parse(withProgram)) return Exit(RefuseUsage(parser.errorText()));
    if (parser.isSet(options.help)) {
        std::fputs(UsageText().c_str(), stdout);
        return Exit(0);
    }
    if (parser.isSet(options.version)) {
        std::fputs(kVersionBanner, stdout);
        return Exit(0);
    }

    ParsedCommand parsed;
    CommandOptions& run = parsed.options;
    for (const QString& file : parser.positionalArguments()) run.files.push_back(bytes(file));
    // A value given as "--output=FILE" is part of its argument: only its text is known.
    run.output = bytes(parser.value(options.output));
    run.outputDir = bytes(parser.value(options.outputDir));
    // An empty name is a mistake (an unset variable, say), never "not given".
    for (const auto& [option, value, flag] :
         {std::tuple{&options.output, &run.output, "--output names no file"},
          std::tuple{&options.outputDir, &run.outputDir, "--output-dir names no folder"}})
        if (parser.isSet(*option) && value->empty())
            return Exit(RefuseUsage(QString::fromLatin1(flag)));
    run.keepFolders = parser.isSet(options.keepFolders);
    run.stream = parser.isSet(options.stream);
    run.noStore = parser.isSet(options.noStore);
    run.showOptions = parser.isSet(options.showOptions);
    if (parser.isSet(options.jobs)) {
        const auto jobs = JobCount(parser.value(options.jobs));
        if (!jobs) return Exit(2);
        run.jobs = *jobs;
    }
    // Without a file the run is a filter, as text tools are; on a terminal
    // nobody would know it waits for typing, so it says how to use it.
    // A stream may well be typed: it reads standard input even on a terminal.
    if (run.files.empty() && !run.showOptions && (run.stream || ::isatty(STDIN_FILENO) == 0))
        run.files.emplace_back(kStandardStream);
    if (const auto refusal = FileRefusal(run)) return Exit(RefuseUsage(*refusal));

    // The flags in the order given: a later flag for the same option wins.
    for (const QString& name : parser.optionNames()) {
        const ParserOptions::Flag* flag = options.flagOf(name);
        if (flag == nullptr) continue;
        const OptionBinding* row = flag->row;
        const QStringList values = parser.values(name);
        const auto value =
            row->flag.repeats
                ? JoinedValues(*row, values)
                : StoreValue(*row, flag->clears, values.isEmpty() ? QString() : values.back());
        if (!value) return Exit(2);
        std::erase_if(run.values, [row](const auto& given) { return given.first == row->setting; });
        run.values.emplace_back(row->setting, *value);
    }
    return parsed;
}

}  // namespace qv
