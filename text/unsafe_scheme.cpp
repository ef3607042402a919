#include "text/unsafe_scheme.h"

#include <array>
#include <cstddef>

#include "text/byte_class.h"

namespace qv {

namespace {

constexpr char32_t kNotAscii = 0x80;  // stands for every character above ASCII

// Decodes the numeric character reference ("&#106;", "&#x6A", with or without
// the semicolon) at `at`. Answers its length, or 0 when none starts there.
std::size_t DecodeReference(std::string_view text, std::size_t at, char32_t& decoded) {
    std::size_t i = at + 2;
    if (i > text.size() || text[at] != '&' || text[at + 1] != '#') return 0;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    const std::size_t digits = i;
    const int base = hex ? 16 : 10;
    char32_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0 || digit >= base) break;
        if (value < kNotAscii)  // big values stay big
            value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    }
    if (i == digits) return 0;
    if (i < text.size() && text[i] == ';') ++i;
    decoded = value == 0 || value >= kNotAscii ? kNotAscii : value;  // NUL reads as U+FFFD
    return i - at;
}

}  // namespace

bool IsUnsafeScheme(std::string_view scheme) {
    std::array<char, 10> name{};  // "javascript" is the longest unsafe name
    std::size_t length = 0;
    for (std::size_t i = 0; i < scheme.size();) {
        char32_t c = static_cast<unsigned char>(scheme[i]);
        const std::size_t reference = DecodeReference(scheme, i, c);
        i += reference > 0 ? reference : 1;
        // Browsers drop leading spaces and controls and every tab and line
        // break; any other control breaks the scheme, so dropping all is safe.
        if (c <= 0x20) continue;
        if (c == ':') break;  // a decoded colon ends the scheme a browser sees
        if (length == name.size()) return false;
        name[length++] = c < kNotAscii ? ToLowerAscii(static_cast<char>(c)) : '\x80';
    }
    const std::string_view lowered(name.data(), length);
    return lowered == "javascript" || lowered == "vbscript" || lowered == "data";
}

}  // namespace qv
