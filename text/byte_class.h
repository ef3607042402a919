// Locale-free byte classes for the text layer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

enum ByteClass : std::uint8_t {
    kPunct = 1,         // a trailing punctuation mark: , . : ; ? !
    kEntity = 2,        // written as an entity in text: & < > " ESC and the pound byte A3
    kMarkup = 4,        // written as an entity inside an anchor: < > " ESC
    kDigit = 8,         // 0-9
    kHexDigit = 16,     // 0-9, a-f, A-F
    kAddressMark = 32,  // ":" of "://" and "@" of an e-mail address
    kOpener = 64,       // may stand before an address: ( [ { < ' " * _ ~
    kCloser = 128       // may stand after one, besides ) ] } and the marks: > ' " * _ ~
};

// A table rather than <cctype>: the result must not depend on the user's
// locale, and bytes above 127 are ordinary data here.
inline constexpr std::array<std::uint8_t, 256> kByteClass = [] {
    std::array<std::uint8_t, 256> t{};
    const auto mark = [&t](std::string_view bytes, std::uint8_t cls) {
        for (const char c : bytes) t[static_cast<unsigned char>(c)] |= cls;
    };
    mark(",.:;?!", kPunct);
    mark("&<>\"\x1B\xA3", kEntity);
    mark("<>\"\x1B", kMarkup);
    mark("0123456789", kDigit | kHexDigit);
    mark("abcdefABCDEF", kHexDigit);
    mark(":@", kAddressMark);
    mark("([{<'\"*_~", kOpener);
    mark(">'\"*_~", kCloser);
    return t;
}();

constexpr bool HasClass(char c, ByteClass cls) {
    return (kByteClass[static_cast<unsigned char>(c)] & cls) != 0;
}

// A space or a tab: what separates the pieces of a line and what indents it.
constexpr bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The value of a hexadecimal digit (either letter case), or -1 for any other byte.
constexpr int HexDigitValue(char c) {
    if (!HasClass(c, kHexDigit)) return -1;
    return HasClass(c, kDigit) ? c - '0' : ToLowerAscii(c) - 'a' + 10;
}

// True when `text` equals `lower` (given in lower case) with ASCII letters
// compared without case; other bytes compare exactly.
constexpr bool EqualsLowerAscii(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ToLowerAscii(text[i]) != lower[i]) return false;
    return true;
}

constexpr bool StartsWithLowerAscii(std::string_view text, std::string_view lower) {
    return EqualsLowerAscii(text.substr(0, lower.size()), lower);
}

constexpr bool EndsWithLowerAscii(std::string_view text, std::string_view lower) {
    return text.size() >= lower.size() &&
           EqualsLowerAscii(text.substr(text.size() - lower.size()), lower);
}

static_assert(HasClass('?', kPunct) && !HasClass('-', kPunct) && !HasClass('\xA3', kPunct));
static_assert(HasClass('\xA3', kEntity) && !HasClass('\xA3', kMarkup) && !HasClass('&', kMarkup));
static_assert(ToLowerAscii('W') == 'w' && ToLowerAscii('\xC3') == '\xC3');
static_assert(HexDigitValue('7') == 7 && HexDigitValue('b') == 11 && HexDigitValue('F') == 15 &&
              HexDigitValue('g') == -1 && HexDigitValue('\xB0') == -1);
static_assert(EqualsLowerAscii("Semi-Colon", "semi-colon") && !EqualsLowerAscii("tab ", "tab"));

}  // namespace qv
