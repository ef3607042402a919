// An option's value in its control of the main window: applied from the store, read for Exit and
// for a run.
#pragma once

#include <QString>

namespace qv {

struct OptionBinding;
struct WindowValues;
class SettingsStore;
class frmMain;

// Puts the option's stored value into its control, through the control, so
// that the control's handler runs exactly as for a user's change (and only
// when the value differs). Not for a format option: the chosen format decides
// what its box shows.
void ApplyStoredValue(frmMain& window, const SettingsStore& store, const OptionBinding& row);

// The control's value as the store holds it: a check value as its number,
// a text as it stands.
QString ControlText(const frmMain& window, const OptionBinding& row);

// Copies the control's value into the row's field of `values`, when it has
// one: the footer with every line end a CR LF, as the run takes it.
void CopyControlValue(const frmMain& window, const OptionBinding& row, WindowValues& values);

// Whether the window has a control of the row's kind under the row's name.
bool HasControl(const frmMain& window, const OptionBinding& row);

}  // namespace qv
