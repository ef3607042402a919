/*
 * Carries option values from the window's controls to the settings store, either at once on a
 * change or together at Exit, with the binding table deciding what Exit stores. rememberApplied
 * has to run after start-up has filled the controls, because storeOnExit compares against the
 * values it noted. windowValues reads the same controls for a run and stores nothing.
 */
#include "app/window/option_persistence.h"

#include "app/option_bindings.h"
#include "app/window/option_controls.h"
#include "convert/conversion_options.h"
#include "platform/text_codec.h"
#include "ui/controls.h"
#include "ui/frm_main.h"

namespace qv {

void OptionPersistence::rememberApplied() {
    // Emptied first, so that a second call replaces the noted values instead of adding duplicates.
    m_applied.clear();
    for (const OptionBinding& row : OptionBindings())
        if (row.stored == Stored::OnExitIfChanged)
            m_applied.emplace_back(row.setting, ControlText(m_window, row));
}

void OptionPersistence::storeOnExit() {
    for (const OptionBinding& row : OptionBindings()) {
        if (row.stored == Stored::OnExit) {
            WriteText(m_settings, row.setting, ControlText(m_window, row));
        } else if (row.stored == Stored::OnExitIfChanged) {
            // Nothing was applied (the window never started up): nothing changed.
            for (const auto& [setting, applied] : m_applied) {
                if (setting != row.setting) continue;
                const QString text = ControlText(m_window, row);
                // A value changed and then changed back equals the noted one, so it is not
                // written.
                if (text != applied) WriteText(m_settings, row.setting, text);
            }
        }
    }
}

WindowValues OptionPersistence::windowValues() const {
    WindowValues values;
    for (const OptionBinding& row : OptionBindings()) CopyControlValue(m_window, row, values);
    return values;
}

void OptionPersistence::storeChoice(Setting setting, int index) {
    WriteNumber(m_settings, setting, index);
}

void OptionPersistence::storeFormat(int index) {
    WriteNumber(m_settings, Setting::OutFormat, index);
}

void OptionPersistence::storeLinkSwitch(Setting setting) {
    const OptionBinding* const row = FindOptionBinding(setting);
    if (row == nullptr) return;
    WriteLinkSwitch(m_settings, setting, ControlText(m_window, *row).toInt());
}

void OptionPersistence::keepFormatOption() {
    const OptionBinding* const row = OfferedFormatOption(m_options);
    if (row == nullptr) return;  // the box means nothing under the other formats
    const QString text = m_window.cmbSeparator->currentText();
    // Set along with the store, so that the options in memory do not wait for the next start-up to
    // read the new text.
    m_options.*row->optionField = ToBytes(text);
    WriteText(m_settings, row->setting, text);
}

}  // namespace qv
