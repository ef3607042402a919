// What the window stores of its options, and when: as a handler sees them change, and at Exit.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/settings_layout.h"

namespace qv {

struct ConversionOptions;
struct WindowValues;
class SettingsStore;
class frmMain;

// Stores the window's options through their bindings. The window, the store
// and the options outlive it.
class OptionPersistence {
public:
    OptionPersistence(frmMain& window, SettingsStore& settings, ConversionOptions& options)
        : m_window(window), m_settings(settings), m_options(options) {}

    // Remembers the options that Exit stores only when changed, as start-up
    // applied them.
    void rememberApplied();

    // Exit: stores every option bound to it, in the table's order; one kept
    // only when changed is stored when it differs from what start-up applied.
    void storeOnExit();

    // The window's values that a run copies at Convert.
    WindowValues windowValues() const;

    // On change: an option pair's choice, the chosen format's index, a link
    // switch's box.
    void storeChoice(Setting setting, int index);
    void storeFormat(int index);
    void storeLinkSwitch(Setting setting);

    // Takes the format-options box's text as the option the chosen format
    // offers, and stores it; under a format that offers none, nothing.
    void keepFormatOption();

private:
    frmMain& m_window;
    SettingsStore& m_settings;
    ConversionOptions& m_options;
    std::vector<std::pair<Setting, QString>> m_applied;
};

}  // namespace qv
