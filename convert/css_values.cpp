/*
 * Turns option values of any content into pieces of CSS in one of two ways: a value that fits a
 * narrow pattern is passed on or mapped to a fixed keyword, while free text is quoted with
 * escapes. The colour and size functions give nothing for a value that does not fit, so a caller
 * can leave the declaration out. The font list uses both ways, face by face, with the quoting
 * function appending to the string the list is built in. No state is kept between calls.
 */
#include "convert/css_values.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "text/byte_class.h"

namespace qv {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool AllOf(std::string_view text, bool (*test)(char)) {
    // std::all_of holds for an empty range, so without the first test an empty colour would pass
    // as a name.
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

std::string_view TrimmedSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

constexpr std::array<std::string_view, 8> kGenericFamilies = {
    "serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui", "math", "fangsong"};

}  // namespace

std::optional<std::string> CssColour(std::string_view colour) {
    const bool hash = !colour.empty() && colour.front() == '#';
    const std::string_view digits = hash ? colour.substr(1) : colour;
    const std::size_t n = digits.size();
    // Digits are tried before names: "fab" becomes "#fab", while "fade", four digits without "#",
    // fails here and goes on as a name.
    if (AllOf(digits, IsHexDigit) && (n == 6 || n == 3 || (hash && (n == 4 || n == 8)))) {
        std::string value(1, '#');
        value += digits;
        return value;
    }
    if (!hash && AllOf(colour, IsLetter)) return std::string(colour);
    return std::nullopt;
}

void AppendCssString(std::string_view text, std::string& out) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '<' || c == '>' || byte < 0x20 || byte == 0x7F) {
            // A hex escape ends at its trailing space, so the next character
            // cannot be read as one more digit.
            out += '\\';
            // A byte below 16 needs one digit: a tab becomes "\9 ", while "<" (0x3C) becomes "\3c
            // ".
            if (byte >= 16) out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string CssFontFamily(std::string_view faces) {
    std::string family;
    std::size_t start = 0;
    // A start equal to the size still gives a valid, empty piece, as after a trailing comma. The
    // last piece moves start to size + 1, which ends the loop.
    while (start <= faces.size()) {
        std::size_t comma = faces.find(',', start);
        if (comma == std::string_view::npos) comma = faces.size();
        const std::string_view face = TrimmedSpaces(faces.substr(start, comma - start));
        if (!face.empty()) {
            if (!family.empty()) family += ", ";
            const bool generic =
                std::any_of(kGenericFamilies.begin(), kGenericFamilies.end(),
                            [face](std::string_view name) { return EqualsLowerAscii(face, name); });
            // A generic family must stay unquoted, since CSS reads a quoted "serif" as the name of
            // a font.
            if (generic)
                family += face;
            else
                AppendCssString(face, family);
        }
        start = comma + 1;
    }
    return family;
}

std::string_view CssFontSize(std::string_view size) {
    static constexpr std::array<std::string_view, 7> kSizes = {
        "x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large"};
    const bool relative = !size.empty() && (size.front() == '+' || size.front() == '-');
    const std::string_view digits = relative ? size.substr(1) : size;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole text, so "3px" gives nothing rather than size 3.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return {};
    value = std::min(value, 100);  // beyond the largest size either way; no overflow
    // "+2" gives 5, "x-large"; "-4" gives -1, which the clamp raises to 1, "x-small".
    if (relative) value = size.front() == '+' ? 3 + value : 3 - value;
    return kSizes[static_cast<std::size_t>(std::clamp(value, 1, 7) - 1)];
}

}  // namespace qv
