#include "app/command_line.h"

#include <cstdio>

#include "convert/version.h"

namespace qv {

std::string JoinArguments(int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

int PrintUsageOrVersion(const std::string& commandLine) {
    if (commandLine == "--version") {
        std::printf("%s v%s\n", kProductName, kVersionText);
        return 0;
    }
    std::printf(
        "Usage: Qorvex [FILE]\n"
        "Without FILE, opens the main window. With FILE, converts it to FILE.html\n"
        "beside it with the stored options and ends.\n");
    return commandLine == "--help" ? 0 : 2;
}

}  // namespace qv
