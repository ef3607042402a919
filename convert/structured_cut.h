// Where a structured-text body may be cut into parts that writers of their
// own convert, one after the other or at once.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

// The start of the first line in `lines` (whole lines as InputReader hands
// them out) that follows a blank line starting at or after `from` and stands at the
// margin as plain text: not indented, not quoted, no list item, no rule. A
// writer that has taken the blank line holds nothing back and closes every
// block there, exactly as finishing closes them, and takes that line as a
// writer at a document's start does: so the body of the text before it and
// the body of the text from it, each written and finished by a writer of its
// own, joined, are the body of the whole. npos when there is none.
std::size_t FindStructuredCut(std::string_view lines, std::size_t from, bool crEndsLines);

}  // namespace qv
