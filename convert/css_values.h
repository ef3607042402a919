// Option values made safe for a style sheet: a value typed into a field (or
// passed by a script) can hold anything, and the style block must neither end
// early nor carry a declaration the user did not write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The colour as a style sheet writes it: "#" and 3, 4, 6 or 8 hex digits, the
// same digits without the "#" (which old pages wrote and browsers took), or a
// colour name of letters alone. Nothing for anything else.
std::optional<std::string> CssColour(std::string_view colour);

// Appends `text` as a double-quoted style sheet string: the quote, the
// backslash, "<" (which could end the style block), ">" and control
// characters as hex escapes.
void AppendCssString(std::string_view text, std::string& out);

// The font-family value of a comma-separated list of faces: each face a
// quoted string, the generic families ("serif", "monospace" ...) as keywords.
// Empty when the list names no face.
std::string CssFontFamily(std::string_view faces);

// The font-size keyword of a font tag's size: 1 to 7, or a signed step from
// the normal size 3, kept within 1 to 7. Empty for a size that is no number.
std::string_view CssFontSize(std::string_view size);

}  // namespace qv
