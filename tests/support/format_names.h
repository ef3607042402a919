// The listed formats' command-line names, joined as the program lists them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "convert/format.h"

namespace qv::test {

// In the list's order, `between` each two ("smart, linefeeds, ...").
inline std::string ListedFormatNames(std::string_view between) {
    std::string names;
    for (const FormatTraits& row : ListedFormats()) {
        if (!names.empty()) names += between;
        names += row.name;
    }
    return names;
}

// In alphabetical order, each followed by a space, as completion offers them.
inline std::string SortedFormatNames() {
    std::vector<std::string_view> names;
    for (const FormatTraits& row : ListedFormats()) names.push_back(row.name);
    std::sort(names.begin(), names.end());
    std::string out;
    for (std::string_view name : names) (out += name) += ' ';
    return out;
}

}  // namespace qv::test
