// Where a body whose empty lines open the paragraph of the text after them
// may be cut into parts that writers of their own convert.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

// The start of the first line in `lines` (whole lines as InputReader hands
// them out) that starts at or after `from` and follows a line of text: a
// writer that has taken that line owes nothing, so the body of the text
// before the cut and the body from it, each written by a writer of its own,
// joined, are the body of the whole. npos when there is none.
std::size_t FindCutAfterText(std::string_view lines, std::size_t from, bool crEndsLines);

}  // namespace qv
