// The window's options in one table: each option's key in the store, its control, the field a run
// takes it into, and when it is stored.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "convert/conversion_options.h"
#include "platform/settings_layout.h"

namespace qv {

class SettingsStore;

// How an option's control holds its value.
enum class ControlKind {
    OptionPair,    // option buttons "<name>_0" and "<name>_1": the stored 0 or 1 selects one
    FormatList,    // the format list: the stored index selects an entry
    ChoiceList,    // a drop-down list of fixed choices: the stored index selects an entry
    CheckBox,      // a check value
    LineText,      // a one-line text box
    PlainText,     // the multi-line footer box
    EditText,      // the edit text of an editable list
    FormatOption,  // the format-options box, which shows the one value the chosen format offers;
                   // the value itself lives in ConversionOptions
};

// When the window stores an option. Start-up applies every option.
enum class Stored {
    OnChange,         // its handler stores it as it changes (never at Exit)
    OnExit,           // Exit stores it, changed or not
    OnExitIfChanged,  // Exit stores it when it differs from what start-up applied:
                      // storing it on every exit would add keys the user never touched
};

// How the options form of the command line sets an option for one run. A
// check box has a flag that ticks it and one that clears it; any other option
// takes a value. An option without a name has no flag.
struct OptionFlag {
    std::string_view name;       // long name without "--"
    std::string_view offName;    // the clearing flag of a check box or a choice of two
    std::string_view valueName;  // what the value is called in the usage; empty for a check box
    std::string_view help;       // one line for --help
    char shortName = '\0';
    // Given again, the flag adds its value to a list, separated by a space,
    // rather than replacing it: each value must then hold no space.
    bool repeats = false;
};

struct OptionBinding {
    Setting setting;           // its key (and its form and default) in the store
    std::string_view control;  // the control's object name in the main window
    ControlKind kind;
    Stored stored;
    OptionFlag flag;
    // Where a run takes the value: a field ReadWindowOptions copies at every
    // Convert, or a value kept in the options between runs (FormatOption).
    // Options without either are read by the run through its host.
    int WindowValues::*checkField = nullptr;  // a check value, or an option pair's 0 or 1
    std::string WindowValues::*textField = nullptr;
    std::string ConversionOptions::*optionField = nullptr;
};

// Every window option, in the order Exit stores them. Start-up applies them
// in the order of the Setting enum (the format options are read last); both
// orders decide what the store holds after a run.
std::span<const OptionBinding> OptionBindings();

// The same rows in the order start-up applies them.
std::span<const OptionBinding* const> OptionBindingsInStartUpOrder();

// The row of `setting`, or null when it is no window option.
const OptionBinding* FindOptionBinding(Setting setting);

// The format option that the chosen format offers in the format-options box,
// or null when the format offers none.
const OptionBinding* OfferedFormatOption(const ConversionOptions& options);

// Copies the option's stored value into its field of `window`, when it has
// one, as the window would hold it after start-up.
void ReadStoredValue(const SettingsStore& store, const OptionBinding& row, WindowValues& window);

}  // namespace qv
