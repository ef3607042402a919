/*
 * Cuts lines of plain text into table cells, either at "|" bars or at the columns where text
 * resumes after a gap. For lined-up columns, the starts found in one row are narrowed by those of
 * further rows, and what remains says where to cut each row. Nothing is kept between calls:
 * results go into the caller's vectors, and the splitters clear theirs first. The cells are views
 * into the given text, so they last only as long as its bytes do.
 */
#include "convert/structured_table.h"

#include <algorithm>

#include "text/byte_class.h"
#include "text/byte_scan.h"

namespace qv {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpaceOrTab(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpaceOrTab(text.back())) text.remove_suffix(1);
    return text;
}

constexpr std::size_t NextColumn(std::size_t column, char c) {
    return c == '\t' ? (column / 8 + 1) * 8 : column + 1;
}

// The byte of `text` at which `column` starts, or its size.
std::size_t ByteAtColumn(std::string_view text, std::size_t column) {
    std::size_t at = 0;
    // A tab that spans the column is passed whole, so the byte after it is returned.
    for (std::size_t reached = 0; at < text.size() && reached < column; ++at)
        reached = NextColumn(reached, text[at]);
    return at;
}

}  // namespace

void SplitBarRow(std::string_view text, std::vector<std::string_view>& cells) {
    cells.clear();
    if (text.find('|') == std::string_view::npos) return;
    text = Trimmed(text);
    // The bar found above survives the trimming, so there is a first byte; a lone "|" leaves
    // nothing for the next line, hence its check.
    if (text.front() == '|') text.remove_prefix(1);
    if (!text.empty() && text.back() == '|') text.remove_suffix(1);
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        // For the last cell `bar` is npos, and the oversized count makes substr stop at the text's
        // end.
        cells.push_back(Trimmed(text.substr(start, bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (cells.size() < 2) cells.clear();
}

bool IsBarRule(const std::vector<std::string_view>& cells) {
    if (cells.empty()) return false;
    for (std::string_view cell : cells) {
        if (!cell.empty() && cell.front() == ':') cell.remove_prefix(1);
        if (!cell.empty() && cell.back() == ':') cell.remove_suffix(1);
        // Colons do not count towards the three: ":--:" leaves "--" and fails.
        if (cell.size() < 3 || cell.find_first_not_of('-') != std::string_view::npos) return false;
    }
    return true;
}

void FindColumnStarts(std::string_view text, std::vector<std::size_t>& starts) {
    starts.clear();
    std::size_t column = 0, blanks = 0;
    bool seenText = false;
    for (const char c : text) {
        if (IsSpaceOrTab(c)) {
            blanks += c == '\t' ? 2 : 1;  // a tab is a gap of its own
        } else {
            // In "ab  cd" the "c" stands at column 4 after two blanks, so 4 is kept.
            if (seenText && blanks >= 2) starts.push_back(column);
            seenText = true;
            blanks = 0;
        }
        column = NextColumn(column, c);
    }
}

bool HasGap(std::string_view text) {
    for (std::size_t block = 0; block < text.size(); block += 16) {
        if (MatchBlock<'\t'>(text, block) != 0) return true;
        const std::uint32_t spaces = MatchBlock<' '>(text, block);
        // A bit survives the shift only where two neighbouring bytes are both spaces.
        if ((spaces & (spaces >> 1)) != 0) return true;
        // A pair across the blocks' edge.
        if ((spaces & 0x8000U) != 0 && block + 16 < text.size() && text[block + 16] == ' ')
            return true;
    }
    return false;
}

void KeepSharedColumns(std::vector<std::size_t>& columns, const std::vector<std::size_t>& starts) {
    // The binary search needs `starts` ascending; the removal keeps the order of `columns`.
    const auto end = std::remove_if(columns.begin(), columns.end(), [&starts](std::size_t column) {
        return !std::binary_search(starts.begin(), starts.end(), column);
    });
    columns.erase(end, columns.end());
}

bool IsColumnRule(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || (text.front() != '-' && text.front() != '=')) return false;
    std::size_t run = 0;
    for (const char c : text) {
        if (c == '-' || c == '=') {
            ++run;
        } else if (IsSpaceOrTab(c)) {
            // A run of zero is just a further blank in the same gap.
            if (run != 0 && run < 3) return false;
            run = 0;
        } else {
            return false;
        }
    }
    return run == 0 || run >= 3;
}

void SplitAtColumns(std::string_view text, const std::vector<std::size_t>& columns,
                    std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t from = 0;
    for (const std::size_t column : columns) {
        // Ascending columns keep `at` from falling behind `from`; a column past the row's end
        // yields empty cells.
        const std::size_t at = ByteAtColumn(text, column);
        cells.push_back(Trimmed(text.substr(from, at - from)));
        from = at;
    }
    cells.push_back(Trimmed(text.substr(std::min(from, text.size()))));
}

}  // namespace qv
