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

constexpr std::array kBindings = {
    OptionBinding{Setting::Input, "optInput", K::OptionPair, S::OnChange},
    OptionBinding{Setting::Output, "optOutput", K::OptionPair, S::OnChange},
    OptionBinding{Setting::OutFormat, "cmbFormat", K::FormatList, S::OnChange},
    OptionBinding{Setting::ChangeWWW, "chkWWW", K::CheckBox, S::OnChange, &V::wwwCheck},
    OptionBinding{Setting::ChangeFTP, "chkFTP", K::CheckBox, S::OnChange, &V::ftpCheck},
    OptionBinding{Setting::RemovePunctuation, "chkPunctuation", K::CheckBox, S::OnChange},
    OptionBinding{Setting::EmailCheck, "chkEmailCheck", K::CheckBox, S::OnChange, &V::emailCheck},
    OptionBinding{Setting::WebPage, "chkWebPage", K::CheckBox, S::OnExit},
    OptionBinding{Setting::Title, "txtHeader", K::LineText, S::OnExit},
    OptionBinding{Setting::Centre, "chkCentre", K::CheckBox, S::OnExit},
    OptionBinding{Setting::GoButton, "chkButton", K::CheckBox, S::OnExit},
    OptionBinding{Setting::FontFace, "cmbFonts", K::EditText, S::OnExit, nullptr, &V::fontFace},
    OptionBinding{Setting::FontSize, "txtFontSize", K::LineText, S::OnExit, nullptr, &V::fontSize},
    OptionBinding{Setting::FontColor, "txtFontColor", K::LineText, S::OnExit, nullptr,
                  &V::fontColor},
    OptionBinding{Setting::Footer, "txtFooter", K::PlainText, S::OnExitIfChanged, nullptr,
                  &V::footer},
    OptionBinding{Setting::BGColor, "txtBGColor", K::LineText, S::OnExitIfChanged, nullptr,
                  &V::bgColor},
    OptionBinding{Setting::TextColor, "txtTextColor", K::LineText, S::OnExitIfChanged, nullptr,
                  &V::textColor},
    OptionBinding{Setting::BGImage, "txtBGImage", K::LineText, S::OnExitIfChanged, nullptr,
                  &V::bgImage},
    OptionBinding{Setting::CharSet, "txtCharSet", K::LineText, S::OnExitIfChanged, nullptr,
                  &V::charSet},
    OptionBinding{Setting::BannerDisabled, "chkBanner", K::CheckBox, S::OnExitIfChanged},
    // Stored only once changed, so that a store that never used them keeps
    // exactly the keys it always had.
    OptionBinding{Setting::PageStyle, "optPageStyle", K::OptionPair, S::OnExitIfChanged,
                  &V::pageStyle},
    OptionBinding{Setting::Language, "txtLanguage", K::LineText, S::OnExitIfChanged, nullptr,
                  &V::language},
    OptionBinding{Setting::TableHeader, "chkTableHeader", K::CheckBox, S::OnExitIfChanged,
                  &V::tableHeader},
    OptionBinding{Setting::Credit, "chkCredit", K::CheckBox, S::OnExitIfChanged, &V::credit},
    OptionBinding{Setting::Separator, "cmbSeparator", K::FormatOption, S::OnChange, nullptr,
                  nullptr, &O::Separator},
    OptionBinding{Setting::ListType, "cmbSeparator", K::FormatOption, S::OnChange, nullptr, nullptr,
                  &O::ListType},
    OptionBinding{Setting::Target, "cmbSeparator", K::FormatOption, S::OnChange, nullptr, nullptr,
                  &O::Target},
};

// A row's field must suit its control: a check value for a check box, a
// text for a text, a kept value for the format options; and a key is bound
// once.
constexpr bool RowsAreSound() {
    for (std::size_t i = 0; i < kBindings.size(); ++i) {
        const OptionBinding& row = kBindings[i];
        if (row.checkField != nullptr && row.kind != K::CheckBox && row.kind != K::OptionPair)
            return false;
        if (row.textField != nullptr &&
            (row.kind == K::CheckBox || row.kind == K::OptionPair || row.kind == K::FormatList))
            return false;
        if ((row.optionField != nullptr) != (row.kind == K::FormatOption)) return false;
        for (std::size_t j = i + 1; j < kBindings.size(); ++j)
            if (kBindings[j].setting == row.setting) return false;
    }
    return true;
}
static_assert(RowsAreSound());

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

const OptionBinding* OfferedFormatOption(const ConversionOptions& options) {
    const FormatOption option = TraitsOf(options.OutFormat).option;
    if (option == FormatOption::None) return nullptr;
    return FindOptionBinding(FormatOptionSetting(option));
}

void ReadStoredValue(const SettingsStore& store, const OptionBinding& row, WindowValues& window) {
    if (row.checkField != nullptr) window.*row.checkField = ReadNumber(store, row.setting);
    if (row.textField != nullptr) window.*row.textField = ToBytes(ReadText(store, row.setting));
}

}  // namespace qv
