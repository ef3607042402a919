// The table of contents of a structured-text page: the headings of the text,
// found in a reading of their own before the page is written, as nested
// lists of links to their ids.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "convert/page_style.h"
#include "io/file_utils.h"

namespace qv {

class InputReader;
struct ConversionOptions;

// One heading as the body writes it: its level (2 to 6), its text as the
// line holds it, and its id.
struct ContentsEntry {
    int level = 2;
    std::string text;
    std::string id;
};

// True when a run with these options writes a table of contents.
bool WritesContents(const ConversionOptions& options);

// Reads `input` (just opened, nothing handed out yet) to its end and sets
// `entries` to the headings structured text finds in it, with the ids the
// body will give them. The reader is then spent: the body is read by a
// reader of its own. The error of a failed reading.
std::optional<FileError> CollectContents(const ConversionOptions& options, InputReader& input,
                                         std::vector<ContentsEntry>& entries);

// Appends the table of contents of `entries`: nothing when there are none,
// else a list with an item per heading, a deeper heading's item in a list of
// its own inside the item before it. The HTML5 style labels it a navigation
// landmark. Texts escaped; never clears `out`.
void AppendContents(std::span<const ContentsEntry> entries, PageStyle style, std::string& out);

}  // namespace qv
