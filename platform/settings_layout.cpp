/*
 * Ties each setting to its section, key, form and default in one constant table, through which the
 * settings store is read and written. Describe() finds a setting's row by its enum value, which
 * works only while rows and enum keep the same order; a compile-time check enforces that. Reads
 * start from ReadText, and the numeric ones then test the text and fall back when it does not fit.
 * Writes pass through Write() and are not range-checked. ClearOlderLayout has to run before the
 * options are read, or they are taken from the old section.
 */
#include "platform/settings_layout.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "convert/conversion_options.h"
#include "platform/settings_store.h"

namespace qv {
namespace {

using F = SettingForm;
constexpr QStringView kGeneral = u"General";
constexpr QStringView kFiles = u"Files";

// The rows hold views of string literals, which last as long as the program, so rows may be handed
// out by reference. A new setting needs its row at the same place as its enumerator.
constexpr std::array kLayout = {
    SettingKey{Setting::Input, kGeneral, u"Input", F::OptionIndex, u"0"},
    SettingKey{Setting::Output, kGeneral, u"Output", F::OptionIndex, u"0"},
    SettingKey{Setting::OutFormat, kGeneral, u"OutFormat", F::FormatIndex, u"0"},
    SettingKey{Setting::BannerDisabled, kGeneral, u"BannerDisabled", F::CheckValue, u"2"},
    SettingKey{Setting::ChangeWWW, kGeneral, u"ChangeWWW", F::CheckValue, u"1"},
    SettingKey{Setting::ChangeFTP, kGeneral, u"ChangeFTP", F::CheckValue, u"1"},
    SettingKey{Setting::RemovePunctuation, kGeneral, u"RemovePunctuation", F::CheckValue, u"1"},
    SettingKey{Setting::EmailCheck, kGeneral, u"EmailCheck", F::CheckValue, u"1"},
    SettingKey{Setting::Centre, kGeneral, u"Centre", F::CheckValue, u"0"},
    SettingKey{Setting::GoButton, kGeneral, u"GoButton", F::CheckValue, u"0"},
    SettingKey{Setting::WebPage, kGeneral, u"WebPage", F::CheckValue, u"1"},
    SettingKey{Setting::Title, kGeneral, u"Title", F::Text, u"Converted by Quorvel"},
    SettingKey{Setting::Footer, kGeneral, u"Footer", F::Text, u"Enter your footer here"},
    SettingKey{Setting::FontFace, kGeneral, u"FontFace", F::Text, u""},
    SettingKey{Setting::FontSize, kGeneral, u"FontSize", F::Text, u""},
    SettingKey{Setting::FontColor, kGeneral, u"FontColor", F::Text, u""},
    SettingKey{Setting::BGColor, kGeneral, u"BGColor", F::Text, u""},
    SettingKey{Setting::TextColor, kGeneral, u"TextColor", F::Text, u""},
    SettingKey{Setting::BGImage, kGeneral, u"BGImage", F::Text, u""},
    SettingKey{Setting::CharSet, kGeneral, u"CharSet", F::Text, u""},
    SettingKey{Setting::PageStyle, kGeneral, u"PageStyle", F::OptionIndex, u"0"},
    SettingKey{Setting::Language, kGeneral, u"Language", F::Text, u""},
    SettingKey{Setting::TableHeader, kGeneral, u"TableHeader", F::CheckValue, u"0"},
    SettingKey{Setting::Credit, kGeneral, u"Credit", F::CheckValue, u"1"},
    SettingKey{Setting::TableOfContents, kGeneral, u"TableOfContents", F::CheckValue, u"0"},
    SettingKey{Setting::StyleSheets, kGeneral, u"StyleSheets", F::Text, u""},
    SettingKey{Setting::DefaultStyle, kGeneral, u"DefaultStyle", F::CheckValue, u"1"},
    SettingKey{Setting::Separator, kGeneral, u"Separator", F::Text, u"comma"},
    SettingKey{Setting::ListType, kGeneral, u"ListType", F::Text, u"Unordered"},
    SettingKey{Setting::Target, kGeneral, u"Target", F::Text, u"_parent"},
    SettingKey{Setting::PositionLeft, kGeneral, u"PositionLeft", F::Position, u""},
    SettingKey{Setting::PositionTop, kGeneral, u"PositionTop", F::Position, u""},
    SettingKey{Setting::In0, kFiles, u"In0", F::Text, u""},
    SettingKey{Setting::In1, kFiles, u"In1", F::Text, u""},
    SettingKey{Setting::In2, kFiles, u"In2", F::Text, u""},
    SettingKey{Setting::In3, kFiles, u"In3", F::Text, u""},
    SettingKey{Setting::In4, kFiles, u"In4", F::Text, u""},
    SettingKey{Setting::Out0, kFiles, u"Out0", F::Text, u""},
    SettingKey{Setting::Out1, kFiles, u"Out1", F::Text, u""},
    SettingKey{Setting::Out2, kFiles, u"Out2", F::Text, u""},
    SettingKey{Setting::Out3, kFiles, u"Out3", F::Text, u""},
    SettingKey{Setting::Out4, kFiles, u"Out4", F::Text, u""},
};

// Describe() indexes the table by the enum, so the rows must follow it.
constexpr bool RowsFollowTheEnum() {
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (static_cast<std::size_t>(kLayout[i].setting) != i) return false;
    // The loop alone would accept a table that lacks its last rows, and Describe() would then read
    // past the end. A setting added after Out4 must be named here instead.
    return kLayout.back().setting == Setting::Out4;
}
static_assert(RowsFollowTheEnum());

// The highest value a numeric form accepts; the lowest is always 0.
int HighestValue(SettingForm form) {
    switch (form) {
        case F::CheckValue:
            return 2;
        case F::OptionIndex:
            return 1;
        case F::FormatIndex:
            // The limit follows the list of formats: six formats would allow 0 to 5.
            return static_cast<int>(ListedFormats().size()) - 1;
        case F::Text:
        case F::Position:
            break;
    }
    // No number is both at least 0 and at most -1, so ReadNumber answers the default for a Text or
    // Position key.
    return -1;
}

// The one place where values enter the store, so a write uses the same section and key names as
// the read of that setting.
void Write(SettingsStore& store, Setting setting, const QString& value) {
    const SettingKey& row = Describe(setting);
    store.WriteSetting(row.section.toString(), row.key.toString(), value);
}

}  // namespace

std::span<const SettingKey> SettingsLayout() { return kLayout; }

// Does no bounds check; `setting` must be one of the enumerators.
const SettingKey& Describe(Setting setting) { return kLayout[static_cast<std::size_t>(setting)]; }

// Counts on In0 to In4 standing next to each other in the enum: index 3 gives In3, but 5 would
// already be Out0.
Setting RecentInputKey(int index) {
    return static_cast<Setting>(static_cast<int>(Setting::In0) + index);
}

Setting RecentOutputKey(int index) {
    return static_cast<Setting>(static_cast<int>(Setting::Out0) + index);
}

QString ReadText(const SettingsStore& store, Setting setting) {
    const SettingKey& row = Describe(setting);
    return store.ReadSetting(row.section.toString(), row.key.toString(),
                             row.defaultText.toString());
}

int ReadNumber(const SettingsStore& store, Setting setting) {
    const SettingKey& row = Describe(setting);
    // The default is used without a range check, so the table's own numbers must fit their forms.
    const int fallback = row.defaultText.toInt();
    bool isNumber = false;
    const int value = ReadText(store, setting).toInt(&isNumber, 10);
    // BannerDisabled stored as "7" is a number but above 2, so its default 2 is answered; "abc"
    // ends the same way.
    if (!isNumber || value < 0 || value > HighestValue(row.form)) return fallback;
    return value;
}

float ReadPosition(const SettingsStore& store, Setting setting, float fallback) {
    // from_chars skips no leading blanks, so they are trimmed first. An absent key gives the row's
    // empty default, which leads to `fallback` below.
    const std::string text = ReadText(store, setting).trimmed().toStdString();
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop` must reach the end, or "1200px" would pass as 1200. The finite test is needed because
    // from_chars also accepts "inf" and "nan".
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return fallback;
    return value;
}

void WriteText(SettingsStore& store, Setting setting, const QString& value) {
    Write(store, setting, value);
}

void WriteNumber(SettingsStore& store, Setting setting, int value) {
    Write(store, setting, QString::number(value));
}

void WritePosition(SettingsStore& store, Setting setting, float twips) {
    // The shortest text of a float is at most 15 characters, as in "-1.17549435e-38", so it fits.
    // to_chars adds no NUL, so the length is taken from result.ptr. Like from_chars, it uses a
    // point whatever the locale.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), twips);
    Write(store, setting,
          QString::fromLatin1(buffer.data(), static_cast<qsizetype>(result.ptr - buffer.data())));
}

// The greyed state is not kept: a box at 2 is stored as "1" and reads back as ticked.
void WriteLinkSwitch(SettingsStore& store, Setting setting, int checkValue) {
    Write(store, setting, checkValue != 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ClearOlderLayout(SettingsStore& store) {
    const SettingKey& input = Describe(Setting::Input);
    // Read with an empty default, so a store without the key matches neither word and nothing is
    // deleted.
    const QString value = store.ReadSetting(input.section.toString(), input.key.toString(), {});
    if (value != u"True" && value != u"False") return false;
    // The window's position is in this section too, so it is lost with the options and
    // ReadPosition then answers its fallback.
    store.DeleteSettingsSection(input.section.toString());
    return true;
}

}  // namespace qv
