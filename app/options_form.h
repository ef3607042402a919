// The options form of the command line, from its arguments to its exit status.
#pragma once

#include <QStringList>

namespace qv {

// Parses `arguments` (without the program's name), reads the options the
// command line leaves out from the store unless told not to, and prints them
// or converts the files. The store is never written. Needs a
// QCoreApplication. Answers the exit status.
int RunOptionsForm(const QStringList& arguments);

}  // namespace qv
