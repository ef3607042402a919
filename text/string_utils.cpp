/*
 * Cuts text into views and lowers ASCII letters. SplitText turns away an empty delimiter, empties
 * the caller's vector, then sends a one-byte delimiter to a plain loop and a longer one to a
 * library search.
 */
#include "text/string_utils.h"

#include "text/byte_class.h"

namespace qv {

namespace {

// A line has many short words: a plain loop beats a library search per word.
void SplitAtByte(std::string_view text, char delimiter, std::vector<std::string_view>& pieces) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != delimiter) continue;
        pieces.emplace_back(text.data() + start, i - start);
        start = i + 1;
    }
    // Runs even after a final delimiter, so "a," gives "a" and an empty piece.
    pieces.emplace_back(text.data() + start, text.size() - start);
}

void SplitAtText(std::string_view text, std::string_view delimiter,
                 std::vector<std::string_view>& pieces) {
    std::size_t start = 0;
    for (std::size_t at = text.find(delimiter); at != std::string_view::npos;
         at = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, at - start));
        // Resuming after the whole match prevents overlap: "aaa" cut at "aa" gives an empty piece
        // and "a".
        start = at + delimiter.size();
    }
    pieces.push_back(text.substr(start));
}

}  // namespace

int SplitText(std::string_view text, std::string_view delimiter,
              std::vector<std::string_view>& pieces) {
    // An empty delimiter would match at every start, and SplitAtText would never advance.
    if (delimiter.empty()) return -1;
    pieces.clear();
    if (delimiter.size() == 1)
        SplitAtByte(text, delimiter.front(), pieces);
    else
        SplitAtText(text, delimiter, pieces);
    return static_cast<int>(pieces.size());
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerAscii);
    return lower;
}

}  // namespace qv
