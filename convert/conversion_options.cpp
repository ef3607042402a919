/*
 * Turns the raw values of the window into the options a conversion run reads, and gives access to
 * the option field that belongs to a format. ReadWindowOptions overwrites the per-run fields on
 * each call, tidying texts through TrimSpaces or AddressList. FormatOptionValue picks its field
 * through one template that serves both constnesses.
 */
#include "convert/conversion_options.h"

#include <algorithm>

namespace qv {
namespace {

std::string Trimmed(std::string_view text) { return std::string(TrimSpaces(text)); }

// The words of `text` joined by single spaces: an address holds no space.
std::string AddressList(std::string_view text) {
    std::string list;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t first = text.find_first_not_of(" \t\r\n", start);
        if (first == std::string_view::npos) break;
        // The last word has no white space after it; the minimum turns npos into the text's
        // length, so "a.css \t b.css" gives "a.css b.css".
        const std::size_t stop = std::min(text.find_first_of(" \t\r\n", first), text.size());
        if (!list.empty()) list += ' ';
        list.append(text, first, stop - first);
        start = stop;
    }
    return list;
}

// For ConversionOptions and const ConversionOptions alike.
template <class Options>
auto OptionField(Options& options, FormatOption option) -> decltype(&options.Separator) {
    switch (option) {
        case FormatOption::Separator:
            return &options.Separator;
        case FormatOption::ListType:
            return &options.ListType;
        case FormatOption::Target:
            return &options.Target;
        case FormatOption::None:
            break;
    }
    return nullptr;
}

}  // namespace

// The pointer leads into `options` itself, so writing through it changes the option, and it is
// valid only while that object lives.
std::string* FormatOptionValue(ConversionOptions& options, FormatOption option) {
    return OptionField(options, option);
}

const std::string* FormatOptionValue(const ConversionOptions& options, FormatOption option) {
    return OptionField(options, option);
}

// The result is a view into `text` and must not outlive it. For "  ab " the first and last letters
// are at 2 and 3, so the length is 3 - 2 + 1 = 2.
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// OutFormat, ListType, Separator, Target, ProgramName and TableWidth are left as they were.
void ReadWindowOptions(const WindowValues& window, ConversionOptions& options) {
    options.ChangeWWW = window.wwwCheck == 1;
    options.ChangeFTP = window.ftpCheck == 1;
    options.EmailCheck = window.emailCheck == 1;
    options.BGColor = Trimmed(window.bgColor);
    options.BGImage = Trimmed(window.bgImage);
    options.TextColor = Trimmed(window.textColor);
    options.CharSet = Trimmed(window.charSet);
    options.Footer = Trimmed(window.footer);
    options.FontFace = Trimmed(window.fontFace);
    options.FontSize = Trimmed(window.fontSize);
    options.FontColor = Trimmed(window.fontColor);
    options.Style = PageStyleFromNumber(window.pageStyle);
    options.Language = Trimmed(window.language);
    options.TableHeader = window.tableHeader == 1;
    options.Credit = window.credit != 0;
    options.TableOfContents = window.tableOfContents == 1;
    options.StyleSheets = AddressList(window.styleSheets);
    options.DefaultStyle = window.defaultStyle != 0;
}

}  // namespace qv
