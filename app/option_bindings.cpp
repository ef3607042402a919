/*
 * Holds one compile-time table that ties each window option to its setting, control, command-line
 * flag and the field that receives its value, and offers lookups over it. The checks in
 * RowsAreSound run while compiling, so the functions below can rely on unique settings and on
 * fields that suit their controls. OptionBindings hands out the rows in table order, while
 * OptionBindingsInStartUpOrder hands out pointers to the same rows sorted by setting. The table
 * and the sorted pointers are constants with static storage, so the spans and row pointers
 * returned stay valid after the call.
 */
#include "app/option_bindings.h"

#include <algorithm>
#include <array>

#include "platform/text_codec.h"

namespace qv {
namespace {

using K = ControlKind;
using S = Stored;
using V = WindowValues;
using O = ConversionOptions;

// Fills the off name and leaves the value name empty, the form RowsAreSound demands of a check
// box. PageStyle, a drop-down list, uses it too, with html5 and classic as its two words.
constexpr OptionFlag Switch(std::string_view on, std::string_view off, std::string_view help) {
    return OptionFlag{on, off, "", help};
}
// The off name stays empty because RowsAreSound accepts a named flag only with exactly one of an
// off name and a value name.
constexpr OptionFlag Value(std::string_view name, std::string_view valueName, std::string_view help,
                           char shortName = '\0') {
    return OptionFlag{name, "", valueName, help, shortName};
}
constexpr OptionFlag Values(std::string_view name, std::string_view valueName,
                            std::string_view help) {
    // The initialisers are positional, so the short name must be spelled out to reach `repeats`.
    return OptionFlag{name, "", valueName, help, '\0', true};
}
// The empty name marks a row without a flag, which the name and value checks in RowsAreSound skip.
constexpr OptionFlag kNoFlag{};

// The array's size follows from its rows, so a new option needs only a new row. The trailing
// member pointers are positional: a text row passes one nullptr to step over checkField, a format
// option two to reach optionField. A row with none of them, such as Title, is left alone by
// ReadStoredValue. Moving a row changes the order OptionBindings gives, but not kStartUpOrder,
// which is sorted by setting.
constexpr std::array kBindings = {
    OptionBinding{Setting::Input, "optInput", K::OptionPair, S::OnChange, kNoFlag},
    OptionBinding{Setting::Output, "optOutput", K::OptionPair, S::OnChange, kNoFlag},
    OptionBinding{Setting::OutFormat, "cmbFormat", K::FormatList, S::OnChange,
                  Value("format", "NAME", "the output format", 'f')},
    OptionBinding{Setting::ChangeWWW, "chkWWW", K::CheckBox, S::OnChange,
                  Switch("www", "no-www", "link www.domain as http://www.domain"), &V::wwwCheck},
    OptionBinding{Setting::ChangeFTP, "chkFTP", K::CheckBox, S::OnChange,
                  Switch("ftp", "no-ftp", "link ftp.domain as ftp://ftp.domain"), &V::ftpCheck},
    OptionBinding{Setting::RemovePunctuation, "chkPunctuation", K::CheckBox, S::OnChange,
                  Switch("remove-punctuation", "keep-punctuation",
                         "leave trailing punctuation out of links")},
    OptionBinding{Setting::EmailCheck, "chkEmailCheck", K::CheckBox, S::OnChange,
                  Switch("email", "no-email", "link name@domain as mailto:name@domain"),
                  &V::emailCheck},
    OptionBinding{Setting::WebPage, "chkWebPage", K::CheckBox, S::OnExit,
                  Switch("page", "fragment", "a free-standing web page, or only its body")},
    OptionBinding{Setting::Title, "txtHeader", K::LineText, S::OnExit,
                  Value("title", "TEXT", "the page's title and heading")},
    OptionBinding{Setting::Centre, "chkCentre", K::CheckBox, S::OnExit,
                  Switch("centre", "no-centre", "centre the text")},
    OptionBinding{
        Setting::GoButton, "chkButton", K::CheckBox, S::OnExit,
        Switch("go-button", "no-go-button", "a Go button beside the links selection box")},
    OptionBinding{Setting::FontFace, "cmbFonts", K::EditText, S::OnExit,
                  Value("font-face", "NAME", "the font"), nullptr, &V::fontFace},
    OptionBinding{Setting::FontSize, "txtFontSize", K::LineText, S::OnExit,
                  Value("font-size", "SIZE", "the font size"), nullptr, &V::fontSize},
    OptionBinding{Setting::FontColor, "txtFontColor", K::LineText, S::OnExit,
                  Value("font-color", "COLOUR", "the font colour"), nullptr, &V::fontColor},
    OptionBinding{Setting::Footer, "txtFooter", K::PlainText, S::OnExitIfChanged,
                  Value("footer", "HTML", "what ends the page"), nullptr, &V::footer},
    OptionBinding{Setting::BGColor, "txtBGColor", K::LineText, S::OnExitIfChanged,
                  Value("bg-color", "COLOUR", "the background colour"), nullptr, &V::bgColor},
    OptionBinding{Setting::TextColor, "txtTextColor", K::LineText, S::OnExitIfChanged,
                  Value("text-color", "COLOUR", "the text colour"), nullptr, &V::textColor},
    OptionBinding{Setting::BGImage, "txtBGImage", K::LineText, S::OnExitIfChanged,
                  Value("bg-image", "URL", "the background image"), nullptr, &V::bgImage},
    OptionBinding{Setting::CharSet, "txtCharSet", K::LineText, S::OnExitIfChanged,
                  Value("charset", "NAME", "the character set the page declares"), nullptr,
                  &V::charSet},
    OptionBinding{Setting::BannerDisabled, "chkBanner", K::CheckBox, S::OnExitIfChanged, kNoFlag},
    // Stored only once changed, so that a store that never used them keeps
    // exactly the keys it always had.
    OptionBinding{Setting::PageStyle, "cmbPageStyle", K::ChoiceList, S::OnExitIfChanged,
                  Switch("html5", "classic", "an HTML5 page, or the classic one"), &V::pageStyle},
    OptionBinding{Setting::Language, "txtLanguage", K::LineText, S::OnExitIfChanged,
                  Value("language", "TAG",
                        "the page's language, as lang names it; default the locale's, '' none"),
                  nullptr, &V::language},
    OptionBinding{Setting::TableHeader, "chkTableHeader", K::CheckBox, S::OnExitIfChanged,
                  Switch("table-header", "no-table-header", "the table's first row as its header"),
                  &V::tableHeader},
    OptionBinding{Setting::Credit, "chkCredit", K::CheckBox, S::OnExitIfChanged,
                  Switch("credit", "no-credit", "the credit block at the page's end"), &V::credit},
    OptionBinding{Setting::TableOfContents, "chkContents", K::CheckBox, S::OnExitIfChanged,
                  Switch("toc", "no-toc", "structured text: a table of contents after the heading"),
                  &V::tableOfContents},
    OptionBinding{
        Setting::StyleSheets, "txtStyleSheets", K::LineText, S::OnExitIfChanged,
        Values("css", "URL", "HTML5: a style sheet linked after the page's own; repeatable"),
        nullptr, &V::styleSheets},
    OptionBinding{Setting::DefaultStyle, "chkDefaultStyle", K::CheckBox, S::OnExitIfChanged,
                  Switch("default-style", "no-default-style",
                         "HTML5: the page's own rules for reading, or none"),
                  &V::defaultStyle},
    OptionBinding{Setting::Separator, "cmbSeparator", K::FormatOption, S::OnChange,
                  Value("separator", "SEP", "what separates a table's cells"), nullptr, nullptr,
                  &O::Separator},
    OptionBinding{Setting::ListType, "cmbSeparator", K::FormatOption, S::OnChange,
                  Value("list-type", "TYPE", "the list's type"), nullptr, nullptr, &O::ListType},
    OptionBinding{Setting::Target, "cmbSeparator", K::FormatOption, S::OnChange,
                  Value("target", "FRAME", "the frame the Go button opens a link in"), nullptr,
                  nullptr, &O::Target},
};

// A row's field must suit its control: a check value for a check box, a
// text for a text, a kept value for the format options; and a key is bound
// once.
constexpr bool RowsAreSound() {
    for (std::size_t i = 0; i < kBindings.size(); ++i) {
        const OptionBinding& row = kBindings[i];
        // A null pointer passes whatever the kind, since a row need not have a field. PageStyle is
        // a ChoiceList and may therefore keep its index in a check field.
        if (row.checkField != nullptr && row.kind != K::CheckBox && row.kind != K::OptionPair &&
            row.kind != K::ChoiceList)
            return false;
        if (row.textField != nullptr && (row.kind == K::CheckBox || row.kind == K::OptionPair ||
                                         row.kind == K::FormatList || row.kind == K::ChoiceList))
            return false;
        // Both sides must agree: a FormatOption row without an option field fails, and so does a
        // row of another kind that has one.
        if ((row.optionField != nullptr) != (row.kind == K::FormatOption)) return false;
        // A check box has a clearing flag, and so has a choice of two given by
        // flags alone; an option with a value has none.
        if (!row.flag.name.empty() && row.flag.offName.empty() != !row.flag.valueName.empty())
            return false;
        // The test above leaves a choice between off name and value name; this takes the value
        // form away from check boxes, so their flags must have an off name.
        if (!row.flag.name.empty() && row.kind == K::CheckBox && !row.flag.valueName.empty())
            return false;
        // Only a text can gather the values of a repeated flag.
        if (row.flag.repeats && row.textField == nullptr) return false;
        for (std::size_t j = i + 1; j < kBindings.size(); ++j) {
            const OptionFlag& other = kBindings[j].flag;
            if (kBindings[j].setting == row.setting) return false;
            // Rows without a flag share the empty name and must not count as clashes, hence the
            // test for emptiness first. A later row named `fragment`, for example, would match the
            // off name of WebPage and stop the build.
            if (!other.name.empty() &&
                (other.name == row.flag.name || other.name == row.flag.offName ||
                 (!other.offName.empty() && other.offName == row.flag.name)))
                return false;
        }
    }
    return true;
}
static_assert(RowsAreSound());

// Sorts pointers rather than rows, so both orders share one set of row objects. No setting occurs
// twice, so the comparison has no ties and the unstable std::sort can give only one order.
constexpr auto kStartUpOrder = [] {
    std::array<const OptionBinding*, kBindings.size()> order{};
    for (std::size_t i = 0; i < kBindings.size(); ++i) order[i] = &kBindings[i];
    std::sort(order.begin(), order.end(), [](const OptionBinding* a, const OptionBinding* b) {
        return a->setting < b->setting;
    });
    return order;
}();

}  // namespace

std::span<const OptionBinding> OptionBindings() { return kBindings; }

std::span<const OptionBinding* const> OptionBindingsInStartUpOrder() { return kStartUpOrder; }

const OptionBinding* FindOptionBinding(Setting setting) {
    for (const OptionBinding& row : kBindings)
        if (row.setting == setting) return &row;
    return nullptr;
}

// Goes from the chosen format to its option, from there to a setting, and then to the row. The
// Separator, ListType and Target rows share the control cmbSeparator, so the control's name alone
// could not tell them apart.
const OptionBinding* OfferedFormatOption(const ConversionOptions& options) {
    const FormatOption option = TraitsOf(options.OutFormat).option;
    if (option == FormatOption::None) return nullptr;
    return FindOptionBinding(FormatOptionSetting(option));
}

void ReadStoredValue(const SettingsStore& store, const OptionBinding& row, WindowValues& window) {
    // The row's member pointer selects the field, so no switch over the settings is needed. The
    // FormatOption rows have neither pointer and leave `window` unchanged.
    if (row.checkField != nullptr) window.*row.checkField = ReadNumber(store, row.setting);
    if (row.textField != nullptr) window.*row.textField = ToBytes(ReadText(store, row.setting));
}

}  // namespace qv
