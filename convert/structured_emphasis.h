// Emphasis marked in plain text: *strong*, _stressed_ and /stressed/ words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/link_spans.h"

namespace qv {

// One marked run of a line: its marks at `open` and `close` (each `marks`
// bytes long) and the text between them.
struct EmphasisSpan {
    enum class Kind : std::uint8_t { None, Strong, Stress };
    Kind kind = Kind::None;
    std::size_t open = 0;   // where the opening mark starts
    std::size_t close = 0;  // where the closing mark starts
    std::size_t marks = 0;
    std::string_view inner(std::string_view line) const {
        return line.substr(open + marks, close - open - marks);
    }
};

// The first marked run of `line` at or after `from`. "*" or "**" marks
// strong text, "_" or "/" stressed text. A mark opens only at the
// start of a word (after a space, a tab or an opening bracket or quote) and
// before a letter or digit; the next like mark closes it, but only where it
// ends a word (before a space, a tab, punctuation or the line's end) and
// follows no blank: otherwise the run has no emphasis at all. So a mark
// inside a word, an identifier, an address or a path ("snake_case",
// "2*3", "/usr/bin/") never opens or closes. A mark that leads an address
// (as link recognition with `switches` finds it) is closed only after the
// address, so "_http://example.org/a_b_" stresses the whole address. Kind::None
// when there is none.
EmphasisSpan FindEmphasis(std::string_view line, std::size_t from, const LinkSwitches& switches);

// A link written as "[text](address)": the address as link recognition
// takes it (with nothing before or after it), the text non-empty and
// without brackets.
struct MarkedLink {
    std::size_t open = std::string_view::npos;  // the "["; npos when there is none
    std::size_t end = 0;                        // past the ")"
    std::string_view text;
    LinkSpans link;
};

// The first marked link of `line` at or after `from`.
MarkedLink FindMarkedLink(std::string_view line, std::size_t from, const LinkSwitches& switches);

// False when `line` surely holds no marked run or link: lines without a
// mark cost one quick pass, and most others a short look at their marks.
bool MayHoldEmphasis(std::string_view line);

}  // namespace qv
