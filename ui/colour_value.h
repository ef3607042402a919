// Colour texts and colour numbers: the one reading of "#RRGGBB" the window knows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// A colour number: red in the lowest byte, then green, then blue.
using ColourNumber = std::uint32_t;

inline constexpr ColourNumber kLightGrey = 0xC0C0C0;
inline constexpr ColourNumber kBlack = 0x000000;

// Whether `text` is a colour code: its second to seventh characters (as many
// as it has) are one to six hexadecimal digits, in either case. The first
// character is not looked at; later ones are ignored. Bytes, ASCII digits.
bool IsColourCode(std::string_view text);

// The colour a code stands for, with missing digits read as zeros in front
// ("#F00" is green 15); light grey for every text that is not a code.
ColourNumber ColourValue(std::string_view text);

// "#RRGGBB" in upper case for a colour number; bits above the 24 of a colour
// are ignored.
std::string ColourText(ColourNumber colour);

}  // namespace qv
