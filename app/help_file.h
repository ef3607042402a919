// Where the program's help file lies.
#pragma once

#include <QString>

namespace qv {

// The executable's name with ".hlp", beside the executable. An installed
// program keeps its data apart from its binaries, so when the file is not
// there, the program's data folder of the installation is used.
QString HelpFilePath();

}  // namespace qv
