#include "convert/structured_lines.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {
namespace {

constexpr std::string_view kBullet = "\xE2\x80\xA2";  // U+2022 in UTF-8
constexpr std::size_t kMostDigits = 9;                // keeps the number within 32 bits
constexpr std::size_t kLongestHeading = 60;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr std::size_t NextTabStop(std::size_t column) { return (column / 8 + 1) * 8; }

// Where the first byte other than a space or a tab stands; the size when
// there is none. A plain loop: a set of two for find_first_not_of costs a
// library call per byte.
std::size_t FirstNonBlank(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpaceOrTab(text[at])) ++at;
    return at;
}

// The marker's end once its own bytes are known: a space must follow, and
// up to three more count with it (more would start preformatted text).
ListMarker Finish(ListMarker marker, std::string_view text, std::size_t bytes,
                  std::size_t columns) {
    if (bytes >= text.size() || text[bytes] != ' ') return {};
    std::size_t spaces = 1;
    while (spaces < 4 && bytes + spaces < text.size() && text[bytes + spaces] == ' ') ++spaces;
    marker.bytes = bytes + spaces;
    marker.columns = columns + spaces;
    return marker;
}

}  // namespace

Outdented Outdent(std::string_view text, std::size_t columns) {
    std::size_t at = 0, column = 0;
    while (column < columns && at < text.size() && IsSpaceOrTab(text[at])) {
        column = text[at] == '\t' ? NextTabStop(column) : column + 1;
        ++at;
    }
    return {column > columns ? column - columns : 0, text.substr(at)};
}

ListMarker FindListMarker(std::string_view text) {
    if (text.empty()) return {};
    const char first = text[0];
    if (first == '*' || first == '-' || first == '+')
        return Finish({ListMarker::Kind::Bullet}, text, 1, 1);
    if (first == 'o' && text.size() > 1 && text[1] == ' ') {
        ListMarker bullet{ListMarker::Kind::Bullet};
        bullet.letterO = true;
        return Finish(bullet, text, 1, 1);
    }
    if (text.starts_with(kBullet))
        return Finish({ListMarker::Kind::Bullet}, text, kBullet.size(), 1);
    std::size_t digits = 0;
    std::uint32_t number = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        if (++digits > kMostDigits) return {};
        number = number * 10 + static_cast<std::uint32_t>(text[digits - 1] - '0');
    }
    ListMarker marker;
    if (digits > 0) {
        marker = {ListMarker::Kind::Number, number};
    } else if (IsUpper(first) || IsLower(first)) {
        const char lower = IsUpper(first) ? static_cast<char>(first + 32) : first;
        marker = {ListMarker::Kind::Letter, static_cast<std::uint32_t>(lower - 'a' + 1),
                  IsUpper(first)};
        digits = 1;
    } else {
        return {};
    }
    if (digits >= text.size() || (text[digits] != '.' && text[digits] != ')')) return {};
    return Finish(marker, text, digits + 1, digits + 1);
}

bool IsLineOf(std::string_view text, char mark) {
    const std::size_t first = FirstNonBlank(text);
    if (first == text.size() || text[first] != mark) return false;
    std::size_t end = first;
    while (end < text.size() && text[end] == mark) ++end;
    return end - first >= 3 && FirstNonBlank(text.substr(end)) == text.size() - end;
}

bool IsRule(std::string_view text) {
    const std::size_t first = FirstNonBlank(text);
    if (first == text.size()) return false;
    const char mark = text[first];
    return (mark == '-' || mark == '*' || mark == '_') && IsLineOf(text, mark);
}

bool LooksLikeCapitalHeading(std::string_view text) {
    std::size_t characters = 0;
    bool letter = false;
    for (const char c : text) {
        if (IsLower(c)) return false;
        letter = letter || IsUpper(c);
        // A UTF-8 sequence counts once: its continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > kLongestHeading)
            return false;
    }
    return letter;
}

bool LooksCentred(std::size_t column, std::string_view text) {
    if (column < 8 || text.empty() || !IsUpper(text.front()) || HasClass(text.back(), kPunct))
        return false;
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters > kLongestHeading) return false;
    const std::size_t twiceMiddle = 2 * column + characters;
    return twiceMiddle >= 60 && twiceMiddle <= 84;
}

namespace {

// What ProseScore counts over a line.
struct ProseCounts {
    std::size_t words = 1, letters = 0, others = 0;
    bool codeByte = false, gap = false;
};

// Bytes that code uses and prose hardly does.
constexpr std::string_view kCodeBytes = "{}<>=$|\\`~#&";

// One table look per byte: what a byte is to the score.
enum : std::uint8_t { kOther, kLetter, kBlank, kCode };
constexpr std::array<std::uint8_t, 256> kProseKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (std::size_t c = 'a'; c <= 'z'; ++c) kinds[c] = kinds[c - 32] = kLetter;
    for (std::size_t c = 0x80; c < 256; ++c) kinds[c] = kLetter;  // most likely a letter
    kinds[' '] = kinds['\t'] = kBlank;
    for (const char c : kCodeBytes) kinds[static_cast<unsigned char>(c)] = kCode;
    return kinds;
}();

ProseCounts CountByteByByte(std::string_view text) {
    ProseCounts counts;
    std::size_t blanks = 0;
    for (const char c : text) {
        const std::uint8_t kind = kProseKinds[static_cast<unsigned char>(c)];
        if (kind == kBlank) {
            ++blanks;
            counts.gap = counts.gap || blanks == 2;
            continue;
        }
        counts.words += blanks > 0 ? 1 : 0;
        blanks = 0;
        counts.letters += kind == kLetter ? 1 : 0;
        counts.others += kind == kLetter ? 0 : 1;
        counts.codeByte = counts.codeByte || kind == kCode;
    }
    return counts;
}

#if defined(__SSE2__)
// The same counts sixteen bytes at a time, for a text of sixteen or more:
// each kind of byte is a bit mask, and the counts are the masks' bits.
ProseCounts CountByBlocks(std::string_view text) {
    const auto is = [](__m128i block, char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); };
    const auto bits = [](__m128i hits) {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
    };
    ProseCounts counts;
    std::uint32_t code = 0, gaps = 0;
    for (std::size_t at = 0; at < text.size(); at += 16) {
        // The last block is the text's last sixteen bytes; what it shares
        // with the block before counts once.
        const std::size_t from = std::min(at, text.size() - 16);
        const std::uint32_t fresh = (0xFFFFU << (at - from)) & 0xFFFFU;
        __m128i block;
        std::memcpy(&block, text.data() + from, sizeof block);
        const std::uint32_t blank = bits(_mm_or_si128(is(block, ' '), is(block, '\t')));
        const std::uint32_t blankBefore =
            ((blank << 1) | (from > 0 && IsSpaceOrTab(text[from - 1]) ? 1U : 0U)) & 0xFFFFU;
        // A letter: a to z in either case, or a byte of a UTF-8 sequence.
        const __m128i folded =
            _mm_sub_epi8(_mm_or_si128(block, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
        const std::uint32_t letter =
            bits(_mm_cmpeq_epi8(_mm_min_epu8(folded, _mm_set1_epi8(25)), folded)) | bits(block);
        __m128i codes = _mm_setzero_si128();
        for (const char c : kCodeBytes) codes = _mm_or_si128(codes, is(block, c));
        const std::uint32_t nonBlank = ~blank & fresh;
        counts.words += static_cast<std::size_t>(__builtin_popcount(nonBlank & blankBefore));
        counts.letters += static_cast<std::size_t>(__builtin_popcount(nonBlank & letter));
        counts.others += static_cast<std::size_t>(__builtin_popcount(nonBlank & ~letter));
        gaps |= blank & blankBefore & fresh;
        code |= bits(codes) & fresh;
    }
    counts.codeByte = code != 0;
    counts.gap = gaps != 0;
    return counts;
}
#endif

}  // namespace

int ProseScore(std::string_view text) {
    while (!text.empty() && IsSpaceOrTab(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;
#if defined(__SSE2__)
    const ProseCounts counts = text.size() >= 16 ? CountByBlocks(text) : CountByteByByte(text);
#else
    const ProseCounts counts = CountByteByByte(text);
#endif
    int score = IsUpper(text.front()) ? 1 : 0;  // commands mostly start in lower case
    if (counts.words >= 4) ++score;
    if (counts.letters >= 4 * counts.others) ++score;
    const char last = text.back();
    if (HasClass(last, kPunct) || last == ')') ++score;
    if (counts.codeByte) score -= 4;
    if (counts.gap) score -= 4;
    return score;
}

}  // namespace qv
