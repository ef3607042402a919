// Schemes that must never become a link target.
#pragma once

#include <string_view>

namespace qv {

// True when `scheme`, the text before "://" of an address, would put script
// or foreign content into the page: "javascript", "vbscript" or "data" in any
// letter case, read as a browser reads an HREF value: numeric character
// references are decoded (one may be the colon that ends the scheme), and
// spaces and control bytes do not count.
bool IsUnsafeScheme(std::string_view scheme);

}  // namespace qv
