#include "convert/structured_emphasis.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/byte_scan.h"
#include "text/link_recognition.h"

namespace qv {
namespace {

// Only the sixteen-bytes look uses it; a build without SSE2 looks byte by byte.
[[maybe_unused]] constexpr bool IsMarkByte(char c) {
    return c == '*' || c == '_' || c == '/' || c == '[';
}
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// No address is looked for in a stretch longer than this: a line full of
// marks would have the rest of its piece looked at anew after each, in time
// that grows with the square of the line. Real addresses are far shorter.
constexpr std::size_t kLongestAddress = 2048;
constexpr bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}
constexpr bool OpensAfter(char c) {
    return IsBlank(c) || c == '(' || c == '[' || c == '"' || c == '\'';
}
constexpr bool ClosesBefore(char c) {
    return IsBlank(c) || c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' ||
           c == ')' || c == ']' || c == '"' || c == '\'';
}

// MatchBlock for the bytes that mark emphasis or a link, here where the
// compiler inlines it: every line of a paragraph is looked at this way.
[[gnu::always_inline]] inline std::uint32_t MarkupBlock(std::string_view line, std::size_t at) {
#if defined(__SSE2__)
    if (line.size() >= 16) {
        // Near the end, the last 16 bytes of the line, and their bits moved down.
        const std::size_t left = line.size() - at;
        __m128i block;
        std::memcpy(&block, line.data() + (left >= 16 ? at : line.size() - 16), sizeof block);
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('*')),
                                                       _mm_cmpeq_epi8(block, _mm_set1_epi8('_'))),
                                          _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('/')),
                                                       _mm_cmpeq_epi8(block, _mm_set1_epi8('['))));
        const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
        return left >= 16 ? mask : mask >> (16 - left);
    }
#endif
    return MatchBlock<'*', '_', '/', '['>(line, at);
}

// The next byte at or after `from` that may open a marked run or link: a
// mark at a word's start, or "[". Sixteen bytes are looked at a time: most
// lines hold none.
std::size_t NextMarkup(std::string_view line, std::size_t from) {
    for (std::size_t block = from; block < line.size(); block += 16) {
        for (std::uint32_t mask = MarkupBlock(line, block); mask != 0; mask &= mask - 1) {
            const std::size_t at = block + LowestBit(mask);
            if (line[at] == '[' || at == 0 || OpensAfter(line[at - 1])) return at;
        }
    }
    return std::string_view::npos;
}

// Whether `line` holds a byte that NextMarkup would stop at.
bool HoldsMarkup(std::string_view line) {
#if defined(__SSE2__)
    // Whether a mark follows a blank, a bracket or a quote, or a "[" stands
    // anywhere, sixteen bytes at a time. Every block is looked at whole and
    // their findings joined: a test for each block, going either way on real
    // text, costs more than the look.
    if (line.size() > 16) {
        const auto is = [](__m128i block, char c) {
            return _mm_cmpeq_epi8(block, _mm_set1_epi8(c));
        };
        const auto look = [&](std::size_t at) {
            __m128i block, before;
            std::memcpy(&block, line.data() + at, sizeof block);
            std::memcpy(&before, line.data() + at - 1, sizeof before);
            const __m128i marks =
                _mm_or_si128(_mm_or_si128(is(block, '*'), is(block, '_')), is(block, '/'));
            const __m128i opens =
                _mm_or_si128(_mm_or_si128(_mm_or_si128(is(before, ' '), is(before, '\t')),
                                          _mm_or_si128(is(before, '('), is(before, '['))),
                             _mm_or_si128(is(before, '"'), is(before, '\'')));
            return _mm_or_si128(_mm_and_si128(marks, opens), is(block, '['));
        };
        __m128i found = look(line.size() - 16);
        for (std::size_t at = 1; at + 16 <= line.size(); at += 16)
            found = _mm_or_si128(found, look(at));
        return IsMarkByte(line[0]) || _mm_movemask_epi8(found) != 0;
    }
#endif
    return NextMarkup(line, 0) != std::string_view::npos;
}

// Whether a like mark after the one at `open` may close its run: one that
// follows no blank and ends a word, or is doubled.
bool MayClose(std::string_view line, std::size_t open, char mark) {
    for (std::size_t close = line.find(mark, open + 1); close != std::string_view::npos;
         close = line.find(mark, close + 1)) {
        const std::size_t after = close + 1;
        if (!IsBlank(line[close - 1]) &&
            (after == line.size() || line[after] == mark || ClosesBefore(line[after])))
            return true;
    }
    return false;
}

// Whether a mark that NextMarkup stops at may start a marked link or run: a
// "[" with a "](" after it, or a mark before a word byte with a like mark
// after it that may close it. Brackets around names and the slashes of paths
// mostly are neither, and their lines are spared the full search.
bool MayMarkARun(std::string_view line) {
    bool bracketsLeft = true;
    bool looked[3] = {};  // at the first opening "*", "_" and "/"
    for (std::size_t at = NextMarkup(line, 0); at != std::string_view::npos;
         at = NextMarkup(line, at + 1)) {
        const char mark = line[at];
        if (mark == '[') {
            if (bracketsLeft && line.find("](", at + 1) != std::string_view::npos) return true;
            bracketsLeft = false;  // nor after any later "["
            continue;
        }
        bool& seen = looked[mark == '*' ? 0 : mark == '_' ? 1 : 2];
        const std::size_t marks =
            mark == '*' && at + 1 < line.size() && line[at + 1] == mark ? 2 : 1;
        if (seen || at + marks >= line.size() || !IsWordByte(line[at + marks])) continue;
        // A later opening mark's closing marks are among this one's.
        seen = true;
        if (MayClose(line, at, mark)) return true;
    }
    return false;
}

}  // namespace

bool MayHoldEmphasis(std::string_view line) { return HoldsMarkup(line) && MayMarkARun(line); }

EmphasisSpan FindEmphasis(std::string_view line, std::size_t from, const LinkSwitches& switches) {
    constexpr std::size_t none = std::string_view::npos;
    // Where the piece at a mark ends: blanks are looked for once along the
    // line, not again from every mark, and no further than an address reaches.
    std::size_t blank = none;  // a blank at or after the last mark looked at
    std::size_t clear = 0;     // none stands between that mark and here
    const auto pieceEnd = [&](std::size_t at) {
        const std::size_t reach = std::min(line.size(), at + kLongestAddress + 1);
        if (blank == none || blank < at) {
            blank = none;
            const std::size_t start = std::max(clear, at);
            if (start < reach) {
                const std::size_t found = line.substr(start, reach - start).find_first_of(" \t");
                if (found != none) blank = start + found;
            }
            clear = blank != none ? blank : std::max(clear, reach);
        }
        if (blank != none) return blank;
        return reach == line.size() ? reach : none;  // none: too long for an address
    };
    for (std::size_t at = NextMarkup(line, from); at != std::string_view::npos;
         at = NextMarkup(line, at + 1)) {
        const char mark = line[at];
        if (mark == '[') continue;
        // "**" marks as "*" does; "__" leads names ("__init__") and "//" an
        // address's path, so they mark nothing.
        const std::size_t marks =
            mark == '*' && at + 1 < line.size() && line[at + 1] == mark ? 2 : 1;
        const std::size_t inner = at + marks;
        if (inner >= line.size() || !IsWordByte(line[inner])) continue;
        // The marks inside an address are the address's: look past it.
        std::size_t past = inner;
        if (const std::size_t end = pieceEnd(at); end != none) {
            const LinkSpans link = RecogniseLink(line.substr(at, end - at), switches);
            if (link.kind == LinkKind::Anchor) past = at + link.lead.size() + link.core.size();
        }
        const std::size_t close = line.find(mark, past);
        if (close == std::string_view::npos) return {};
        const std::size_t after = close + marks;
        const bool closes =
            !IsBlank(line[close - 1]) && after <= line.size() &&
            line.substr(close, marks).find_first_not_of(mark) == std::string_view::npos &&
            (after == line.size() || ClosesBefore(line[after]));
        if (!closes) {
            at = close - 1;  // that mark may still open a run of its own
            continue;
        }
        return {mark == '*' ? EmphasisSpan::Kind::Strong : EmphasisSpan::Kind::Stress, at, close,
                marks};
    }
    return {};
}

MarkedLink FindMarkedLink(std::string_view line, std::size_t from, const LinkSwitches& switches) {
    constexpr std::size_t none = std::string_view::npos;
    std::size_t close = 0;  // the first ")" after the last "](" looked at
    for (std::size_t open = line.find('[', from); open != none;) {
        // The text may hold no bracket: only a "[" whose first bracket after
        // it is the "]" of a "](" opens a link, and no stretch of the line is
        // looked at twice.
        const std::size_t middle = line.find_first_of("[]", open + 1);
        if (middle == none) return {};
        if (line[middle] == '[') {
            open = middle;
            continue;
        }
        if (middle > open + 1 && middle + 1 < line.size() && line[middle + 1] == '(') {
            if (close < middle + 2) close = line.find(')', middle + 2);
            if (close == none) return {};
            const std::string_view address = line.substr(middle + 2, close - middle - 2);
            // An address holds no other link's "](": each "](" before one ")"
            // would have the rest looked at again.
            if (!address.empty() && address.size() <= kLongestAddress &&
                address.find("](") == none && address.find_first_of(" \t") == none) {
                const LinkSpans link = RecogniseLink(address, switches);
                if (link.kind == LinkKind::Anchor && link.lead.empty() && link.trail.empty())
                    return {open, close + 1, line.substr(open + 1, middle - open - 1), link};
            }
        }
        open = line.find('[', middle + 1);
    }
    return {};
}

}  // namespace qv
