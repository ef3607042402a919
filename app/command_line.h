// The command line: usage, version, and the input file name it names.
#pragma once

#include <string>

namespace qv {

// The argument words joined with single spaces: the shell has already split
// them, the program takes them as one text.
std::string JoinArguments(int argc, char** argv);

// Prints the usage or the version to stdout for "--help" or "--version".
int PrintUsageOrVersion(const std::string& commandLine);

}  // namespace qv
