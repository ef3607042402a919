// The command line: usage, version, the input file name it names, and the
// conversion of that file without a window.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class SettingsStore;

// The argument words joined with single spaces: the shell has already split
// them, the program takes them as one text.
std::string JoinArguments(int argc, char** argv);

// True for "--help" and "--version" given alone, which are answered before
// anything else is read. Other arguments that begin with '-' may start the
// options form (IsOptionsForm).
bool IsProgramFlag(std::string_view commandLine);

// Prints the version to stdout for "--version" and the usage for "--help";
// `commandLine` is one of the two (IsProgramFlag).
int PrintUsageOrVersion(const std::string& commandLine);

// The input file name the command line names, as bytes: the text without
// leading and trailing spaces; when it then starts with a double quote, the
// first and the last character go, whatever the last one is. Nothing else
// changes. A lone double quote names nothing. Empty means the window road.
std::string CommandLineFileName(std::string_view commandLine);

// Exit statuses of the command-line road.
inline constexpr int kExitConverted = 0;
inline constexpr int kExitInputNotFound = 1;
inline constexpr int kExitFailed = 2;  // a refused option or a file that could not be written

// Converts `fileName` to `fileName` + ".html" with the options in `store`,
// after start-up has cleared an older layout and stored what the window's
// start-up would. Messages go to stderr; answers the exit status. Needs a
// QCoreApplication and nothing more.
int RunCommandLine(SettingsStore& store, const std::string& fileName);

}  // namespace qv
