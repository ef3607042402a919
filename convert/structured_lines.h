// What one line of plain text looks like to "Structured text": its quote
// prefix, its indentation, and whether it is a list marker, a rule or an
// underline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/byte_class.h"

namespace qv {

// A line without its mail quote marks: ">" at the line's start, then each
// further ">" after at most one space, as "> > " and ">>" nest.
struct QuotedLine {
    std::size_t depth = 0;
    std::string_view content;  // after the last mark and one space following it
};
// Inline, as the ones below: every line is looked at this way.
inline QuotedLine StripQuoteMarks(std::string_view line) {
    QuotedLine quoted{0, line};
    std::size_t at = 0;
    while (at < line.size() && line[at] == '>') {
        ++quoted.depth;
        ++at;
        if (at < line.size() && line[at] == ' ') ++at;
    }
    quoted.content = line.substr(at);
    return quoted;
}

// The leading spaces and tabs of `text`: how many bytes, and the column they
// reach, a tab reaching the next multiple of eight.
struct Indentation {
    std::size_t bytes = 0;
    std::size_t columns = 0;
};
inline Indentation IndentationOf(std::string_view text) {
    Indentation indent;
#if defined(__SSE2__)
    // The leading spaces of a line long enough are counted at once: a loop
    // that stops where each line's own indentation ends goes wrong on most
    // lines. A tab after them, or more than sixteen, go on below.
    if (text.size() >= 16) {
        __m128i block;
        std::memcpy(&block, text.data(), sizeof block);
        const auto spaces = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(' '))));
        const auto run = static_cast<std::size_t>(__builtin_ctz(~spaces));  // at most 16
        indent = {run, run};
        if (run < 16 && text[run] != '\t') return indent;
    }
#endif
    for (; indent.bytes < text.size(); ++indent.bytes) {
        const char c = text[indent.bytes];
        if (c == ' ')
            ++indent.columns;
        else if (c == '\t')
            indent.columns = (indent.columns / 8 + 1) * 8;
        else
            break;
    }
    return indent;
}

// True when `text` holds nothing but spaces and tabs.
inline bool IsBlankText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpaceOrTab(text[at])) ++at;
    return at == text.size();
}

// `text` (whose first byte stands at column `column`) after its first
// `columns` columns of leading white space, a tab that reaches past them
// leaving spaces for the columns it still covers: `spaces` of them.
struct Outdented {
    std::size_t spaces = 0;
    std::string_view rest;
};
Outdented Outdent(std::string_view text, std::size_t columns);

// A list item's marker at the start of `text` (which starts with no white
// space): "*", "-", "+", "•" or "o", or up to nine digits or one letter
// followed by "." or ")", then a space.
struct ListMarker {
    enum class Kind : std::uint8_t { None, Bullet, Number, Letter };
    Kind kind = Kind::None;
    std::uint32_t number = 0;  // the item's number; a letter's place in the alphabet
    bool upperCase = false;    // a letter marker in capitals
    bool letterO = false;      // the bullet is the letter "o"
    std::size_t bytes = 0;     // the marker and the spaces after it
    std::size_t columns = 0;   // the columns they take
    bool ordered() const { return kind == Kind::Number || kind == Kind::Letter; }
    // A marker that starts a list even in the middle of a paragraph: a wrapped
    // sentence may well start with "1984." or "A.", hardly with "1.". An "o"
    // may be a word (it is "or" in several languages).
    bool startsListAnywhere() const {
        return (kind == Kind::Bullet && !letterO) || (kind == Kind::Number && number == 1);
    }
};
ListMarker FindListMarker(std::string_view text);

// True when `text` is three or more of `mark` and nothing else but white
// space around them.
bool IsLineOf(std::string_view text, char mark);

// A horizontal rule: three or more "-", "*" or "_" alone.
bool IsRule(std::string_view text);

// A line that is a heading by its look alone: at most 60 characters (UTF-8
// sequences counted once), at least one letter and no lower-case one.
bool LooksLikeCapitalHeading(std::string_view text);

// A title centred in the usual 72 columns, as licences and old manuals set
// them: `text` (trimmed) starts at `column`, eight or more, its middle within
// six columns of the 36th; it starts with a capital letter, ends with no
// punctuation and is at most 60 characters long.
bool LooksCentred(std::size_t column, std::string_view text);

// How much an indented line (`text`, from its first non-blank byte) reads
// as a line of prose rather than code, a table or art. One point each for:
// it starts with a capital letter; it holds four or more words; four in five of its
// other bytes are letters; it ends with . , : ; ? ! or ")". Minus four each
// for: a byte that code uses and prose hardly does ({ } < > = $ | \ ` ~ # &);
// a gap of two or more blanks inside it (columns or art).
int ProseScore(std::string_view text);

// The least score of a line that reads as prose: a short command ("make
// install") lacks the words and the ending, a wrapped sentence has both.
inline constexpr int kProseScore = 3;

}  // namespace qv
