/*
 * Each function here handles one OptionBinding row at a time: the row's kind picks the widget
 * class, and its control name finds the widget in the window. ApplyStoredValue carries a value
 * from the settings store into the control; ControlText and CopyControlValue carry it back out, as
 * text or into the fields of a WindowValues. These three reach widgets through Get, which ends the
 * program when one is missing, while HasControl only reports whether it is there. Nothing is kept
 * between calls.
 */
#include "app/window/option_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "app/option_bindings.h"
#include "platform/settings_layout.h"
#include "platform/text_codec.h"
#include "ui/check_value.h"
#include "ui/frm_main.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// Both the object name and the widget class must match: a control of that name but another class
// gives null, as a missing one does.
template <class Control>
Control* Find(const frmMain& window, std::string_view name) {
    return window.findChild<Control*>(QLatin1StringView(name));
}

// The rows name controls the window always has (HasControl is tested for
// every row), so a missing one is a fault in the table.
template <class Control>
Control& Get(const frmMain& window, std::string_view name) {
    Control* const control = Find<Control>(window, name);
    // qFatal does not return, so the dereference below never sees null. The name is printed with
    // an explicit length because a string_view need not end in a zero byte.
    if (control == nullptr) qFatal("no control %.*s", static_cast<int>(name.size()), name.data());
    return *control;
}

// The option button of an option pair: "<name>_0" or "<name>_1".
std::string OptionButtonName(std::string_view pair, int index) {
    // Any index other than 1 gives the first button: pair "p" becomes "p_1" for 1 and "p_0" for 0.
    return std::string(pair) + (index == 1 ? "_1" : "_0");
}

// Only the second button is asked, so a pair with neither button checked reads as 0.
int CheckedIndex(const frmMain& window, std::string_view pair) {
    return Get<QRadioButton>(window, OptionButtonName(pair, 1)).isChecked() ? 1 : 0;
}

}  // namespace

// setChecked and setCurrentIndex signal only a change, so a stored value the control already holds
// runs no handler.
void ApplyStoredValue(frmMain& window, const SettingsStore& store, const OptionBinding& row) {
    switch (row.kind) {
        case ControlKind::OptionPair:
            // ReadNumber answers only 0 or 1 for an option pair.
            Get<QRadioButton>(window, OptionButtonName(row.control, ReadNumber(store, row.setting)))
                .setChecked(true);
            break;
        case ControlKind::FormatList:
        case ControlKind::ChoiceList:
            Get<QComboBox>(window, row.control).setCurrentIndex(ReadNumber(store, row.setting));
            break;
        case ControlKind::CheckBox:
            SetCheckValue(Get<QCheckBox>(window, row.control), ReadNumber(store, row.setting));
            break;
        case ControlKind::LineText:
            Get<QLineEdit>(window, row.control).setText(ReadText(store, row.setting));
            break;
        case ControlKind::PlainText:
            Get<QPlainTextEdit>(window, row.control).setPlainText(ReadText(store, row.setting));
            break;
        case ControlKind::EditText:
            Get<QComboBox>(window, row.control).setEditText(ReadText(store, row.setting));
            break;
        // No stored text is applied for this kind; the format selector sets that box's list and
        // text.
        case ControlKind::FormatOption:
            break;
    }
}

// Numeric kinds come back as decimal digits; a list with no entry selected gives "-1".
QString ControlText(const frmMain& window, const OptionBinding& row) {
    switch (row.kind) {
        case ControlKind::OptionPair:
            return QString::number(CheckedIndex(window, row.control));
        case ControlKind::FormatList:
        case ControlKind::ChoiceList:
            return QString::number(Get<QComboBox>(window, row.control).currentIndex());
        case ControlKind::CheckBox:
            return QString::number(CheckValue(Get<QCheckBox>(window, row.control)));
        case ControlKind::LineText:
            return Get<QLineEdit>(window, row.control).text();
        case ControlKind::PlainText:
            return Get<QPlainTextEdit>(window, row.control).toPlainText();
        case ControlKind::EditText:
        case ControlKind::FormatOption:
            return Get<QComboBox>(window, row.control).currentText();
    }
    return {};
}

// The two field pointers are tested separately, so a row may fill a number, a text, both or
// neither.
void CopyControlValue(const frmMain& window, const OptionBinding& row, WindowValues& values) {
    // A row with a checkField must be an option pair, a choice list or a check box: any other kind
    // falls to the last branch, where Get looks for a QCheckBox of that name.
    if (row.checkField != nullptr)
        values.*row.checkField = row.kind == ControlKind::OptionPair
                                     ? CheckedIndex(window, row.control)
                                 : row.kind == ControlKind::ChoiceList
                                     ? Get<QComboBox>(window, row.control).currentIndex()
                                     : CheckValue(Get<QCheckBox>(window, row.control));
    if (row.textField == nullptr) return;
    QString text = ControlText(window, row);
    // toPlainText ends lines with a bare line feed, so "a\nb" goes from three characters to four
    // here. ControlText's other callers still get the bare form.
    if (row.kind == ControlKind::PlainText) text.replace(u'\n', u"\r\n"_s);
    values.*row.textField = ToBytes(text);
}

bool HasControl(const frmMain& window, const OptionBinding& row) {
    switch (row.kind) {
        case ControlKind::OptionPair:
            // Both buttons are needed: CheckedIndex reads only the second, but ApplyStoredValue
            // may check either.
            return Find<QRadioButton>(window, OptionButtonName(row.control, 0)) != nullptr &&
                   Find<QRadioButton>(window, OptionButtonName(row.control, 1)) != nullptr;
        case ControlKind::FormatList:
        case ControlKind::ChoiceList:
        case ControlKind::EditText:
        case ControlKind::FormatOption:
            return Find<QComboBox>(window, row.control) != nullptr;
        case ControlKind::CheckBox:
            return Find<QCheckBox>(window, row.control) != nullptr;
        case ControlKind::LineText:
            return Find<QLineEdit>(window, row.control) != nullptr;
        case ControlKind::PlainText:
            return Find<QPlainTextEdit>(window, row.control) != nullptr;
    }
    return false;
}

}  // namespace qv
