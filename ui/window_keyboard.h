// The main window from the keyboard: labels' mnemonics, Enter to convert, Ctrl+Tab between tabs.
#pragma once

namespace qv {

class frmMain;

// Gives every field its label's mnemonic, lets the clickable labels the user
// acts on (Bar/Restore, the About tab's links) take the focus and answer
// Space and Enter, makes Convert the default button and lets Ctrl+Tab and
// Ctrl+Shift+Tab go round the tabs from anywhere in the window.
void SetUpKeyboard(frmMain& window);

}  // namespace qv
