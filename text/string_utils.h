// Cutting text into pieces, and lists of names.
#pragma once

#include <algorithm>
#include <string>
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

// Makes room in `out` for `more` bytes after what it holds. Growing to at
// least twice the room keeps a buffer that takes many small appends linear:
// a library may otherwise give exactly what reserve asks, and copy the whole
// buffer at every call.
inline void ReserveMore(std::string& out, std::size_t more) {
    const std::size_t needed = out.size() + more;
    if (needed > out.capacity()) out.reserve(std::max(needed, 2 * out.capacity()));
}

// `text` with its ASCII capitals in lower case; other bytes stay as they are.
std::string LowerAscii(std::string_view text);

// The names lower-cased and separated by ", ", as a message lists the values
// an option takes.
template <typename Names>
std::string JoinNames(const Names& names) {
    std::string text;
    for (const auto& name : names) {
        if (!text.empty()) text += ", ";
        text += LowerAscii(name);
    }
    return text;
}

}  // namespace qv
