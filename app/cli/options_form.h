// The options form of the command line, from its arguments to its exit status.
#pragma once

#include <string>
#include <vector>

namespace qv {

// Parses `arguments` (without the program's name), reads the options the
// command line leaves out from the store unless told not to, and prints them
// or converts the files. The store is never written. Needs a
// QCoreApplication. Answers the exit status.
int RunOptionsForm(const std::vector<std::string>& arguments);

}  // namespace qv
