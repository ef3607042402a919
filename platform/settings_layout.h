// Every key of the settings store, its form and its default, and typed access to it.
#pragma once

#include <QString>
#include <QStringView>
#include <span>

#include "convert/format.h"

namespace qv {

class SettingsStore;

// One entry per stored key. The window start-up, the exit path and the
// command-line road all address the store through these names, so a key's
// spelling, form and default live in exactly one place.
enum class Setting {
    // Section "General": the options, in the order start-up applies them.
    Input,
    Output,
    OutFormat,
    BannerDisabled,
    ChangeWWW,
    ChangeFTP,
    RemovePunctuation,
    EmailCheck,
    Centre,
    GoButton,
    WebPage,
    Title,
    Footer,
    FontFace,
    FontSize,
    FontColor,
    BGColor,
    TextColor,
    BGImage,
    CharSet,
    PageStyle,
    Language,
    TableHeader,
    Credit,
    TableOfContents,
    StyleSheets,
    DefaultStyle,
    // The three list values, read after the options above.
    Separator,
    ListType,
    Target,
    // The window's position in twips; the window computes their defaults.
    PositionLeft,
    PositionTop,
    // Section "Files": the recent-file lists, entry 0 the most recent.
    In0,
    In1,
    In2,
    In3,
    In4,
    Out0,
    Out1,
    Out2,
    Out3,
    Out4,
};

// How a key's text is read back.
enum class SettingForm {
    Text,         // any text, as stored
    CheckValue,   // 0 clear, 1 ticked, 2 greyed
    OptionIndex,  // 0 Clipboard, 1 File
    FormatIndex,  // index into ListedFormats()
    Position,     // the text of a single-precision number
};

struct SettingKey {
    Setting setting;
    QStringView section;  // "General" or "Files"
    QStringView key;
    SettingForm form;
    QStringView defaultText;  // empty for Position: the window computes it
};

inline constexpr int kRecentFileCount = 5;

// The link switch boxes as the window creates them, before start-up applies
// the store: only "www.domain = http://www.domain" starts clear. Start-up
// stores a switch whose stored value changes its box; the command-line road,
// which has no window, compares with these values to store the same.
struct LinkSwitchBox {
    Setting setting;
    int initialValue;  // check value
};
inline constexpr LinkSwitchBox kLinkSwitchBoxes[] = {
    {Setting::ChangeWWW, 0},
    {Setting::ChangeFTP, 1},
    {Setting::RemovePunctuation, 1},
    {Setting::EmailCheck, 1},
};
constexpr int InitialLinkSwitchValue(Setting setting) {
    for (const LinkSwitchBox& box : kLinkSwitchBoxes)
        if (box.setting == setting) return box.initialValue;
    return 0;
}

// The key that stores the value of a format option other than None.
constexpr Setting FormatOptionSetting(FormatOption option) {
    switch (option) {
        case FormatOption::ListType:
            return Setting::ListType;
        case FormatOption::Target:
            return Setting::Target;
        case FormatOption::Separator:
        case FormatOption::None:
            break;
    }
    return Setting::Separator;
}

// The whole layout, one row per Setting in the enum's order.
std::span<const SettingKey> SettingsLayout();
const SettingKey& Describe(Setting setting);

// The recent-file keys "In0".."In4" and "Out0".."Out4"; `index` is 0 to 4.
Setting RecentInputKey(int index);
Setting RecentOutputKey(int index);

// The stored text, or the key's default when it is absent. Texts come back
// exactly as stored (a title keeps its spaces).
QString ReadText(const SettingsStore& store, Setting setting);

// A CheckValue, OptionIndex or FormatIndex key as a number. Stored text that
// is not a whole number, or a number outside the key's range (a check value
// other than 0 to 2, an option other than 0 or 1, a format past the list),
// reads as the key's default, so a damaged value never reaches a control.
int ReadNumber(const SettingsStore& store, Setting setting);

// A Position key in twips, or `fallback` when absent or not a finite number.
float ReadPosition(const SettingsStore& store, Setting setting, float fallback);

void WriteText(SettingsStore& store, Setting setting, const QString& value);
// Stored as plain decimal digits ("0", "1", "5").
void WriteNumber(SettingsStore& store, Setting setting, int value);
// Stored as the shortest text that reads back as the same single-precision number.
void WritePosition(SettingsStore& store, Setting setting, float twips);
// A link switch's box is stored as "1" when it is not clear (ticked or
// greyed) and "0" when clear.
void WriteLinkSwitch(SettingsStore& store, Setting setting, int checkValue);

// A "General" section whose "Input" holds exactly "True" or "False" comes from
// an older layout of the store: the whole section is deleted so that every
// option starts from its default. "Files" is kept. Answers whether it deleted.
bool ClearOlderLayout(SettingsStore& store);

}  // namespace qv
