/*
 * Steps through the lines one at a time, keeping only whether the last one held text.
 */
#include "convert/paragraph_cut.h"

#include "io/input_reader.h"

namespace qv {

std::size_t FindCutAfterText(std::string_view lines, std::size_t from, bool crEndsLines) {
    const char lineEnd = crEndsLines ? '\r' : '\n';
    bool afterText = false;  // the line before the first is not looked at
    for (std::size_t start = LineStartFrom(lines, from, crEndsLines); start < lines.size();) {
        if (afterText) return start;
        const std::size_t stop = lines.find(lineEnd, start);
        // A last line without an end has no line after it to cut at.
        if (stop == std::string_view::npos) break;
        // In "a\n\nb\n" from 0, "a" stops at 1, so the cut is 2, the empty line's start.
        afterText = stop > start;
        start = NextLineStart(lines, stop, crEndsLines);
    }
    return std::string_view::npos;
}

}  // namespace qv
