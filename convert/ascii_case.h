// Comparing option texts without regard to ASCII letter case.
#pragma once

#include <string_view>

#include "text/byte_class.h"

namespace qv {

// True when `text` equals `lowerKeyword` (given in lower case) with ASCII
// letters compared without case; other bytes compare exactly.
constexpr bool EqualsIgnoringCase(std::string_view text, std::string_view lowerKeyword) {
    if (text.size() != lowerKeyword.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ToLowerAscii(text[i]) != lowerKeyword[i]) return false;
    return true;
}

static_assert(EqualsIgnoringCase("Semi-Colon", "semi-colon") && !EqualsIgnoringCase("tab ", "tab"));

}  // namespace qv
