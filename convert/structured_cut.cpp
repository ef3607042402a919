#include "convert/structured_cut.h"

#include "convert/structured_lines.h"
#include "io/input_reader.h"

namespace qv {
namespace {

// A line that the writer, after a blank line, takes as at a document's start.
bool StartsAfresh(std::string_view line) {
    if (line.empty() || line.front() == ' ' || line.front() == '\t' || line.front() == '>')
        return false;
    return FindListMarker(line).kind == ListMarker::Kind::None && !IsRule(line);
}

}  // namespace

std::size_t FindStructuredCut(std::string_view lines, std::size_t from, bool crEndsLines) {
    const char lineEnd = crEndsLines ? '\r' : '\n';
    bool afterBlank = false;  // the line before the first is not looked at
    for (std::size_t start = LineStartFrom(lines, from, crEndsLines); start < lines.size();) {
        const std::size_t stop = std::min(lines.find(lineEnd, start), lines.size());
        const std::string_view line = lines.substr(start, stop - start);
        if (afterBlank && StartsAfresh(line)) return start;
        afterBlank = IsBlankText(line);
        start = NextLineStart(lines, stop, crEndsLines);
    }
    return std::string_view::npos;
}

}  // namespace qv
