#include "convert/conversion_options.h"

#include <algorithm>

#include "text/byte_class.h"

namespace qv {
namespace {

std::string Trimmed(std::string_view text) { return std::string(TrimSpaces(text)); }

}  // namespace

void SetFormatFlags(std::string_view formatText, ConversionOptions& options) {
    std::string lower(formatText);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerAscii);
    const auto has = [&lower](std::string_view keyword) {
        return lower.find(keyword) != std::string::npos;
    };
    options.SmartFormat = has("smart");
    options.RetainLinefeeds = has("original linefeeds");
    options.RetainFormat = has("original format");
    options.HtmlList = has("html list");
    options.HtmlTable = has("html table");
    options.SelectionBox = has("selection box");
}

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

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
}

}  // namespace qv
