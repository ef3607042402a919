// Rows of a table in plain text: cells between "|" bars, or columns lined up
// with runs of spaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv {

// The cells of a row of bars, "a | b" or "| a | b |": the text between the
// bars, outer bars left out, each cell trimmed. Empty when the row has no
// bar between two cells.
void SplitBarRow(std::string_view text, std::vector<std::string_view>& cells);

// A rule under a row of bars: cells of "-" (at least three) with ":" at
// their ends, "|---|:--:|".
bool IsBarRule(const std::vector<std::string_view>& cells);

// The columns where a cell of `text` starts after a gap of two or more
// blanks (tabs counting to the next multiple of eight), ascending: "Name
// Size" gives the column of "Size". Blanks at the line's end start nothing.
void FindColumnStarts(std::string_view text, std::vector<std::size_t>& starts);

// True when `text` (trimmed) holds two blanks in a row or a tab: the
// columns of a row are apart by such gaps. Sixteen bytes are looked at a
// time, as most lines hold none.
bool HasGap(std::string_view text);

// Keeps in `columns` those that `starts` also holds (both ascending).
void KeepSharedColumns(std::vector<std::size_t>& columns, const std::vector<std::size_t>& starts);

// A rule under the first row of lined-up columns: dashes or "=" in runs,
// each at least three long, "----  ------".
bool IsColumnRule(std::string_view text);

// The cells of `text` cut at `columns` (ascending, each one a start the row
// has), each trimmed.
void SplitAtColumns(std::string_view text, const std::vector<std::size_t>& columns,
                    std::vector<std::string_view>& cells);

}  // namespace qv
