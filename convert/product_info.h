// Addresses of the project that the page credit and the window's links point to.
#pragma once

#include <string_view>

namespace qv {
// The project's home page. It ends in "/": the credit block links to it as is,
// and the About tab shows it without the final slash.
inline constexpr std::string_view HomePageAddress = "https://quorvel.example/";
inline constexpr std::string_view SupportMailAddress = "support@quorvel.example";
}  // namespace qv
