// What assistive tools read of the main window: names where no caption gives one, and what controls
// do.
#pragma once

namespace qv {

class frmMain;

// Tells assistive tools what the window's own control classes are: the
// clickable labels as buttons and links, the check boxes with their greyed
// value, the progress strip as a status bar. Installed before the first
// control is made: a screen reader that listens from the start would
// otherwise keep what it first learned of them.
void InstallWindowAccessibles();

// Names the controls that have no caption of their own (fields beside a
// colour button, the file names and their browse buttons, the tabs) and
// describes those whose caption does not say what they do. A control with a
// caption or a label keeps the name Qt reads from it.
void DescribeForAssistiveTools(frmMain& window);

}  // namespace qv
