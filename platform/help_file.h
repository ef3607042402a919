// Where the program's help file lives.
#pragma once

#include <QString>

namespace qv {

// The help file beside the executable: its folder, its file name without the
// extension, then ".hlp" (build/Qorvex gives build/Qorvex.hlp). An installed
// program keeps its data apart from its binaries: when the file is not beside
// the executable but in the installation's data folder (bin/../share/qorvex),
// that one. Needs the application object; the file itself need not exist.
QString HelpFilePath();

}  // namespace qv
