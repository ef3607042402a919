// Cutting text into pieces.
#pragma once

#include <string_view>
#include <vector>

namespace qv {

// Cuts `text` at every occurrence of `delimiter` (left to right, without
// overlap) and puts the stretches between them into `pieces`, replacing what
// it held. Answers the number of pieces, the number of occurrences plus 1; an
// empty text gives one empty piece. An empty delimiter answers -1 and leaves
// `pieces` untouched. The pieces borrow from `text`.
int SplitText(std::string_view text, std::string_view delimiter,
              std::vector<std::string_view>& pieces);

}  // namespace qv
