// UTF-16 text turned into UTF-8 as it streams in, one block of bytes at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

// Keeps what a block ends in the middle of (an odd byte, the first half of a
// surrogate pair) for the next block. A lone surrogate becomes U+FFFD.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : m_bigEndian(bigEndian) {}

    // The most bytes decode() writes for `rawSize` bytes, finish() included.
    static constexpr std::size_t MostOutput(std::size_t rawSize) {
        return 3 * ((rawSize + 1) / 2) + 6;
    }

    // Writes the UTF-8 form of `raw`, after what the last block held back, to
    // `out` (room for MostOutput(raw.size()) bytes); answers the bytes written.
    std::size_t decode(std::string_view raw, char* out);

    // At the end of the input: writes U+FFFD for what is still held back.
    std::size_t finish(char* out);

    void reset() { m_hasByte = false, m_high = 0; }

private:
    bool m_bigEndian;
    bool m_hasByte = false;
    unsigned char m_byte = 0;
    unsigned m_high = 0;  // a first half of a surrogate pair, waiting for its second
};

}  // namespace qv
