// Entry point: the command-line road or the window road.
#include "app/command_line.h"

int main(int argc, char* argv[]) {
    const std::string commandLine = qv::JoinArguments(argc, argv);
    return qv::PrintUsageOrVersion(commandLine);
}
