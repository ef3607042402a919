// The one line end the program writes.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Every line of a document ends with CR LF, on every platform, because the
// documents are meant to be byte-identical wherever they are made.
inline constexpr std::string_view kLineEnd = "\r\n";

// Appends `text` and the line end to `out`.
inline void AppendLine(std::string& out, std::string_view text) {
    out += text;
    out += kLineEnd;
}

}  // namespace qv
