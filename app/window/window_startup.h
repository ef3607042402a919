// The window road: the main window loaded with the stored options, shown until the user ends the
// program.
#pragma once

namespace qv {

struct ConversionOptions;
class MainController;
class SettingsStore;
class frmMain;

// Opens the window hidden (caption, position, recent files), fills the format
// list, applies every stored option through the controls' own handlers,
// colours the swatches, and reads the format-options values. `controller` is
// already connected to `window`.
void LoadWindow(frmMain& window, MainController& controller, SettingsStore& settings,
                ConversionOptions& options);

// Creates the application, loads the main window and runs it until Exit;
// answers the program's exit status. Without a display to show the window on,
// says so in one line on stderr and answers 2. A non-empty `inputFile` is
// taken as a dropped file is: File input, that file, its page beside it.
int RunWindow(int argc, char** argv, const char* inputFile = "");

}  // namespace qv
