/*
 * Turns colour texts into colour numbers and back. CodeDigits picks the digits for both the test
 * and the reading, so IsColourCode and ColourValue agree on which characters count.
 */
#include "ui/colour_value.h"

#include <array>

#include "text/byte_class.h"

namespace qv {
namespace {

constexpr std::size_t kDigits = 6;

// Characters 2 to 7 of the text.
constexpr std::string_view CodeDigits(std::string_view text) {
    // The size test comes first because substr(1) throws on an empty text.
    return text.size() < 2 ? std::string_view() : text.substr(1, kDigits);
}

}  // namespace

bool IsColourCode(std::string_view text) {
    const std::string_view digits = CodeDigits(text);
    if (digits.empty()) return false;
    for (const char c : digits)
        if (HexDigitValue(c) < 0) return false;
    return true;
}

ColourNumber ColourValue(std::string_view text) {
    if (!IsColourCode(text)) return kLightGrey;
    // Digits read as RRGGBB after zeros in front: a plain hexadecimal number.
    ColourNumber rgb = 0;
    for (const char c : CodeDigits(text))
        rgb = rgb * 16 + static_cast<ColourNumber>(HexDigitValue(c));
    // "#FF8000" reads as 0xFF8000, so red is FF, green 80 and blue 00, and the result is 0x0080FF.
    const ColourNumber red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return blue << 16 | green << 8 | red;
}

std::string ColourText(ColourNumber colour) {
    static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string text = "#";
    // Lowest byte first puts red in front: 0x0080FF becomes "#FF8000".
    for (const ColourNumber part : {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF}) {
        text += kHex[part >> 4];
        text += kHex[part & 0xF];
    }
    return text;
}

}  // namespace qv
