// Looking for a few byte values in a text sixteen bytes at a time: most text
// holds none of the bytes the converter acts on, so finding the next one is
// the work it does on almost every byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

// The positions of the bytes among `Bytes` in one block of 16: bit k stands
// for text[at + k]. Past the end of `text` the bits are clear.
template <char... Bytes>
std::uint32_t MatchBlock(std::string_view text, std::size_t at) {
    const std::size_t left = text.size() - at;
#if defined(__SSE2__)
    if (left >= 16 || text.size() >= 16) {
        // Near the end, the last 16 bytes of the text, and their bits moved down.
        const std::size_t from = left >= 16 ? at : text.size() - 16;
        __m128i block;
        std::memcpy(&block, text.data() + from, sizeof block);
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
        const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
        return left >= 16 ? mask : mask >> (16 - left);
    }
#endif
    std::uint32_t mask = 0;
    const std::size_t end = left < 16 ? left : 16;
    for (std::size_t k = 0; k < end; ++k)
        if (((text[at + k] == Bytes) || ...)) mask |= std::uint32_t{1} << k;
    return mask;
}

inline std::size_t LowestBit(std::uint32_t mask) {
    return static_cast<std::size_t>(__builtin_ctz(mask));
}

// Hands out, in order, the positions in `text` that `Marks::in(text, at)`
// marks in each block of 16 (as MatchBlock does). A block's marks are kept as
// a bit mask, so the positions of one block cost a bit scan each rather than
// a new look at the bytes.
template <class Marks>
class BlockScanner {
public:
    explicit BlockScanner(std::string_view text) : m_text(text) { load(0); }

    // The next position, or the size of the text when none is left.
    std::size_t next() {
        while (m_mask == 0) {
            if (m_block + 16 >= m_text.size()) return m_text.size();
            load(m_block + 16);
        }
        const std::size_t at = m_block + LowestBit(m_mask);
        m_mask &= m_mask - 1;
        return at;
    }

    // Forgets the positions before `at`.
    void skipTo(std::size_t at) {
        if (at >= m_block + 16) {
            load(at);
        } else if (at > m_block) {
            m_mask &= ~((std::uint32_t{1} << (at - m_block)) - 1);
        }
    }

private:
    void load(std::size_t at) {
        m_block = at;
        m_mask = at < m_text.size() ? Marks::in(m_text, at) : 0;
    }

    std::string_view m_text;
    std::size_t m_block = 0;
    std::uint32_t m_mask = 0;
};

template <char... Bytes>
struct MatchBytes {
    static std::uint32_t in(std::string_view text, std::size_t at) {
        return MatchBlock<Bytes...>(text, at);
    }
};

// The positions of the bytes among `Bytes`, in order.
template <char... Bytes>
using ByteScanner = BlockScanner<MatchBytes<Bytes...>>;

// Where the last `byte` of `text` stands, or npos. string_view::rfind looks
// at one byte at a time, and a reader looks back over all of a long line.
inline std::size_t FindLast(std::string_view text, char byte) {
    if (text.empty()) return std::string_view::npos;  // its data may be null
    const void* const at = ::memrchr(text.data(), byte, text.size());
    return at == nullptr ? std::string_view::npos
                         : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

// How many bytes of `text` equal `byte`.
inline std::size_t CountByte(std::string_view text, char byte) {
    std::size_t count = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    while (text.size() - i >= 16) {
        // Up to 255 blocks add their matches into byte-wide lanes before the
        // lanes are summed.
        __m128i lanes = _mm_setzero_si128();
        for (int round = 0; round < 255 && text.size() - i >= 16; ++round, i += 16) {
            __m128i block;
            std::memcpy(&block, text.data() + i, sizeof block);
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(block, wanted));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
    for (; i < text.size(); ++i) count += text[i] == byte ? 1u : 0u;
    return count;
}

}  // namespace qv
