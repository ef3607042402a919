// Where the program's help file lives.
#pragma once

#include <QString>

namespace qv {

// The help file beside the executable: its folder, its file name without the
// extension, then ".hlp" (build/Qorvex gives build/Qorvex.hlp). An installed
// program keeps its manual with the package's documentation: when the file is
// not beside the executable but is there (bin/../share/doc/qorvex/Qorvex.html,
// named for what it holds), that one. The file itself need not exist.
QString HelpFilePathFor(const QString& executablePath);

// HelpFilePathFor the running program; needs the application object.
QString HelpFilePath();

}  // namespace qv
