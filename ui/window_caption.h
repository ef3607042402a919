// The main window's caption: the program's name and version.
#pragma once

#include <QString>

namespace qv {

// The caption as the window opens and as it comes back from the bar:
// product name, " v" and the version.
QString WindowCaption();

}  // namespace qv
