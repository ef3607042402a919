// The "Links Selection Box" format: a drop-down list of the addresses in the
// text, with an optional Go button that opens the chosen one.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class BodyText;
struct PageTags;

// Appends the opening of the form "FN" + `suffix` and of its list
// "SN" + `suffix`, one line each.
void AppendSelectionBoxOpening(std::string_view suffix, const PageTags& tags, std::string& out);

// Appends the option of one input line, CR LF included, when the line holds
// an address that `body` would write as an anchor: its value is the first
// such address's link target exactly as the anchor carries it, its text the
// whole line escaped. A line without an address appends nothing.
void AppendSelectionBoxOption(std::string_view line, const BodyText& body, const PageTags& tags,
                              std::string& out);

// Appends the end of the list, the Go button when `goButton` is set (its
// script opens the chosen option's value in the window or frame named
// `target`), and the end of the form.
void AppendSelectionBoxClosing(std::string_view suffix, std::string_view target, bool goButton,
                               const PageTags& tags, std::string& out);

// `suggested` reduced to the letters, digits and underscores it holds: the
// suffix becomes part of names that the Go button's script spells out.
std::string NameSuffixFrom(std::string_view suggested);

}  // namespace qv
