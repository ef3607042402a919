#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace qv {

namespace {

constexpr bool InRange(char c, unsigned low, unsigned high) {
    const unsigned u = static_cast<unsigned char>(c);
    return u >= low && u <= high;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const unsigned lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned secondLow = 0x80, secondHigh = 0xBF;  // the second byte is narrowed for some leads
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
        if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;   // no overlong forms
        if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() - at < length || !InRange(text[at + 1], secondLow, secondHigh)) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsUtf8Continuation(text[at + i])) return 0;
    return length;
}

std::size_t Utf8SequenceStart(std::string_view text, std::size_t at) {
    // A sequence is at most four bytes long, so its lead byte is the first
    // byte before `at` that is no continuation byte, at most three back.
    for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
        const std::size_t lead = at - back;
        if (IsUtf8Continuation(text[lead])) continue;
        return Utf8SequenceLength(text, lead) > back ? lead : std::string_view::npos;
    }
    return std::string_view::npos;
}

bool IsValidUtf8(std::string_view text) {
    // Most text is ASCII: eight bytes at a time until a byte with its high
    // bit set, then one character at a time.
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.size() - at >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                at += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace qv
