// Where the settings store's warnings are printed.
#pragma once

#include <QString>

namespace qv {

// Prints one of the store's warnings on stderr. It names the store's file, or
// a copy of it, whose path may hold any byte: on a terminal the control bytes
// are shown escaped, as in every other message the program prints.
void WarnOnStderr(const QString& line);

}  // namespace qv
