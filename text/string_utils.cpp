#include "text/string_utils.h"

namespace qv {

int SplitText(std::string_view text, std::string_view delimiter,
              std::vector<std::string_view>& pieces) {
    if (delimiter.empty()) return -1;
    pieces.clear();
    std::size_t start = 0;
    for (std::size_t at = text.find(delimiter); at != std::string_view::npos;
         at = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return static_cast<int>(pieces.size());
}

}  // namespace qv
