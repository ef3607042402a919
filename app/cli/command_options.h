// The options form of the command line: files and options, parsed into what
// one run of the program converts and with which options.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings_layout.h"

namespace qv {

// The name that stands for standard input as an input, and for standard
// output as the output of -o.
inline constexpr char kStandardStream[] = "-";

struct CommandOptions {
    std::vector<std::string> files;  // in argument order; kStandardStream reads standard input
    std::string output;              // -o: the one input's output; kStandardStream for stdout
    std::string outputDir;           // -d: where each output goes
    bool keepFolders = false;        // each input's relative folder under outputDir
    unsigned jobs = 0;               // files converted at once; 0 for the machine's cores
    bool stream = false;             // standard input converted line by line as it arrives
    bool noStore = false;            // read no store either
    bool showOptions = false;
    // The options given for this run, each as the store would hold it.
    std::vector<std::pair<Setting, QString>> values;
};

struct ParsedCommand {
    enum class Action { Convert, Exit } action = Action::Convert;
    int exitStatus = 0;  // for Exit: help, version and refusals have already been printed
    CommandOptions options;
};

// True when `arguments` (without the program's name) take the options form:
// a word begins with "-" (other than "--help" and "--version", which keep
// their old meaning), and the words joined with spaces name no file that
// exists. Words without an option stay one file name, as they always were.
bool IsOptionsForm(const std::vector<std::string>& arguments);

// Parses the options form. File names keep their bytes as given, whatever
// the encoding; option values are taken as text. Help and version go to stdout; a refused option or
// value goes to stderr as "Qorvex: ..." with the values it accepts, before
// any file is touched, and answers Exit with status 2.
ParsedCommand ParseCommandOptions(const std::vector<std::string>& arguments);

// What `Qorvex --window [FILE]` asks for: the window, with FILE as its input
// file when one is given.
struct WindowRequest {
    bool asked = false;
    std::string inputFile;  // empty: the window's own start-up choice
};

// `arguments` as a window request: "--window" first and at most one file
// after it. More than one file is refused on stderr, status 2 in `refused`.
WindowRequest FindWindowRequest(const std::vector<std::string>& arguments, int& refused);

// The values a format option's box lists, lower-cased and comma-separated.
std::string ValidValues(FormatOption option);

// The usage of both forms, as --help prints it.
std::string UsageText();

}  // namespace qv
