// The window road: the main window, shown until the user ends the program.
#pragma once

namespace qv {

// Creates the application, loads the main window with the stored options and
// runs it; answers the program's exit status.
int RunWindow(int argc, char** argv);

}  // namespace qv
