// Schemes that must never become a link target.
#pragma once

#include <string_view>

namespace qv {

// True when `scheme`, the text before "://" of an address, would put script
// or foreign content into the page: "javascript", "vbscript" or "data" in any
// letter case, read as a browser reads an HREF value, so numeric character
// references are decoded and spaces and control bytes do not count.
bool IsUnsafeScheme(std::string_view scheme);

}  // namespace qv
