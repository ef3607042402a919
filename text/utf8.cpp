#include "text/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace qv {

namespace {

constexpr bool InRange(char c, unsigned low, unsigned high) {
    const unsigned u = static_cast<unsigned char>(c);
    return u >= low && u <= high;
}

// The UTF-8 bytes of the Windows-1252 characters 0x80 to 0xFF, three bytes a
// character, the unused ones zero.
constexpr auto kWindows1252 = [] {
    constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    struct Encoded {
        char bytes[3];
        unsigned char size;
    };
    std::array<Encoded, 128> table{};
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        const unsigned code = byte < 0xA0 ? kHigh[byte - 0x80] : byte;
        Encoded& e = table[byte - 0x80];
        if (code < 0x800) {
            e.bytes[0] = static_cast<char>(0xC0 | (code >> 6));
            e.bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
            e.size = 2;
        } else {
            e.bytes[0] = static_cast<char>(0xE0 | (code >> 12));
            e.bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            e.bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
            e.size = 3;
        }
    }
    return table;
}();

// Where the well-formed text from `at` ends: at the first byte that is part
// of no sequence, or at the end.
std::size_t WellFormedEnd(std::string_view text, std::size_t at) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    while (at < text.size()) {
        // Four words at once: one test per 32 bytes of plain ASCII.
        if (text.size() - at >= 32) {
            std::uint64_t words[4];
            std::memcpy(words, text.data() + at, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) == 0) {
                at += 32;
                continue;
            }
        }
        if (text.size() - at >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            if ((word & kHighBits) == 0) {
                at += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) return at;
        at += length;
    }
    return at;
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

// Most text is ASCII: many bytes at a time until a byte with its high bit
// set, then one character at a time.
bool IsValidUtf8(std::string_view text) { return WellFormedEnd(text, 0) == text.size(); }

namespace {

template <typename Put>
void EachUtf8Piece(std::string_view text, Put put) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = WellFormedEnd(text, at);
        put(text.data() + at, end - at);
        if (end == text.size()) return;
        const auto& encoded = kWindows1252[static_cast<unsigned char>(text[end]) - 0x80];
        put(encoded.bytes, encoded.size);
        at = end + 1;
    }
}

}  // namespace

void AppendAsUtf8(std::string_view text, std::string& out) {
    EachUtf8Piece(text, [&out](const char* piece, std::size_t size) { out.append(piece, size); });
}

std::size_t CopyAsUtf8(std::string_view text, char* out) {
    std::size_t written = 0;
    EachUtf8Piece(text, [out, &written](const char* piece, std::size_t size) {
        if (size == 0) return;
        std::memcpy(out + written, piece, size);
        written += size;
    });
    return written;
}

}  // namespace qv
