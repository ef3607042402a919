/*
 * Turns a stream of UTF-16 bytes into UTF-8, block by block. decode() pairs bytes into 16-bit
 * units, joins surrogate halves and hands each finished character to PutUtf8. What a block leaves
 * open stays in the members, so blocks must arrive in input order, with finish() once after the
 * last.
 */
#include "io/utf16_decoder.h"

namespace qv {
namespace {

// Does not check for surrogates itself; the callers put U+FFFD in their place first. Writes 1 to 4
// bytes and no terminating NUL.
std::size_t PutUtf8(unsigned code, char* out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

constexpr unsigned kReplacement = 0xFFFD;

bool IsHigh(unsigned unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLow(unsigned unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::size_t Utf16Decoder::decode(std::string_view raw, char* out) {
    std::size_t written = 0;
    std::size_t i = 0;
    const auto byteAt = [&raw](std::size_t at) { return static_cast<unsigned char>(raw[at]); };
    while (i < raw.size()) {
        unsigned first, second;
        // True on the first pass at most, since the flag is set just before the loop ends. The
        // held byte came earlier in the input, so it is the unit's first byte.
        if (m_hasByte) {
            first = m_byte;
            second = byteAt(i++);
            m_hasByte = false;
        } else if (i + 1 < raw.size()) {
            first = byteAt(i);
            second = byteAt(i + 1);
            i += 2;
        } else {
            m_byte = byteAt(i++);
            m_hasByte = true;
            break;
        }
        const unsigned unit = m_bigEndian ? (first << 8 | second) : (second << 8 | first);
        // Zero can mean "none waiting" because a high half is at least 0xD800.
        if (m_high != 0) {
            if (IsLow(unit)) {
                // D83D then DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                written +=
                    PutUtf8(0x10000 + ((m_high - 0xD800) << 10) + (unit - 0xDC00), out + written);
                m_high = 0;
                continue;
            }
            // Only the waiting half is replaced; the current unit goes on below, as it may be a
            // character or a new high half.
            written += PutUtf8(kReplacement, out + written);
            m_high = 0;
        }
        if (IsHigh(unit))
            m_high = unit;
        else
            written += PutUtf8(IsLow(unit) ? kReplacement : unit, out + written);
    }
    return written;
}

std::size_t Utf16Decoder::finish(char* out) {
    std::size_t written = 0;
    // The high half was read before the odd byte, so its replacement goes first; with both held,
    // two U+FFFD (6 bytes) come out.
    if (m_high != 0) written += PutUtf8(kReplacement, out);
    if (m_hasByte) written += PutUtf8(kReplacement, out + written);
    reset();
    return written;
}

}  // namespace qv
