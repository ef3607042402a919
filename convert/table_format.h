// The "HTML Table" format: every input line one table row.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "convert/body_text.h"
#include "io/file_utils.h"

namespace qv {

class InputReader;
struct PageTags;

// Sets `width` to the cells of the widest row of what `input` holds, cut
// into fields by `separator`; a CR found late reads the input again. Answers
// the read failure, if any.
std::optional<FileError> WidestRow(const std::string& separator, InputReader& input,
                                   std::size_t& width);

// The field separator that a `Separator` text names: "comma", "tab" and
// "semi-colon" (in any letter case) name ",", a tab and ";"; any other text
// is the separator itself. An empty text names none: a line is one field.
std::string SeparatorFor(std::string_view separatorText);

// Cuts lines into fields and writes them as rows. A field that starts with a
// double quote runs to the next lone double quote, may hold the separator,
// and holds a doubled quote as one quote, as spreadsheets write them; text
// after the closing quote up to the separator is kept, and an unclosed quote
// runs to the end of the line.
class TableFormat {
public:
    // With `headerRow`, the first row's cells are header cells. A row with
    // fewer cells than `width` gets empty cells up to it, so that every
    // column has a cell in every row.
    TableFormat(std::string separator, const PageTags& tags, bool headerRow = false,
                std::size_t width = 0);

    // The number of cells the row of `line` has.
    std::size_t cellCount(std::string_view line) const;

    // Appends the row of one input line, CR LF included: one cell per field,
    // each written as body text, so an empty field still shows its cell and
    // an empty line gives a row with one empty cell.
    void appendRow(std::string_view line, BodyText& body, std::string& out);

private:
    // The tags around a row's fields, each run of them written at once: the
    // row's start, what stands between two fields and the row's end. The last
    // two start with the space that closes a field's body text.
    struct RowTags {
        std::string start;
        std::string between;
        std::string end;
        std::string cellEnd;  // the closing space and the cell's end tag
        std::string fill;     // what follows the last cell of a short row: empty data
                              // cells (header cells that head nothing would be empty)
    };
    static RowTags RowTagsOf(const PageTags& tags, bool header);

    // Writes the quoted field that starts at `start`, followed by its closing
    // space, and answers where the field ends.
    std::size_t appendQuoted(std::string_view line, std::size_t start, BodyText& body,
                             std::string& out);

    // The end of the quoted field that starts at `start`.
    std::size_t quotedEnd(std::string_view line, std::size_t start) const;

    // The end of the field starting at `start`: the separator's position, or
    // the line's length.
    std::size_t fieldEnd(std::string_view line, std::size_t start) const;

    std::string m_separator;
    RowTags m_rows[2];    // of an ordinary row and of the header row
    bool m_headerRow;     // the next row is the header row
    bool m_scansFields;   // body text finds the separator as it writes a field
    std::size_t m_width;  // the cells of the widest row
    std::string_view m_rowEnd;
    std::string m_emptyHeader;  // a header cell as an empty field writes it
    std::string m_unquoted;     // a quoted field's text, reused
};

}  // namespace qv
