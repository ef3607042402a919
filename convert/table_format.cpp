/*
 * Splits each input line into fields at a separator and writes it as one table row, with quoted
 * fields unwrapped on the way. A first pass over the input can measure the largest cell count, and
 * a formatter given that figure as its width pads shorter rows to it. Measuring and writing find
 * field ends separately, so a change to the quoting rule has to be made in both or rows get the
 * wrong number of cells. Writing a row uses up the header flag, so rows must be given in document
 * order.
 */
#include "convert/table_format.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "convert/body_text.h"
#include "convert/page_style.h"
#include "io/input_reader.h"
#include "text/byte_class.h"
#include "text/string_utils.h"

namespace qv {

std::string SeparatorFor(std::string_view separatorText) {
    if (EqualsLowerAscii(separatorText, "comma")) return ",";
    if (EqualsLowerAscii(separatorText, "tab")) return "\t";
    if (EqualsLowerAscii(separatorText, "semi-colon")) return ";";
    return std::string(separatorText);
}

std::size_t TableFormat::fieldEnd(std::string_view line, std::size_t start) const {
    // Searching for an empty separator would succeed at `start` itself and the callers' loops
    // would never move on, so the whole line is one field.
    if (m_separator.empty()) return line.size();
    const std::size_t found = line.find(m_separator, start);
    return found == std::string_view::npos ? line.size() : found;
}

namespace {

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) joined.append(part);
    return joined;
}

}  // namespace

TableFormat::RowTags TableFormat::RowTagsOf(const PageTags& tags, bool header) {
    const std::string_view cellOpen = header ? tags.headerCellOpen : tags.cellOpen;
    const std::string_view cellClose = header ? tags.headerCellClose : tags.cellClose;
    // The values are positional and must follow the order in which RowTags declares its members.
    // The filler takes the data cell's tags even for the header row.
    return {Joined({tags.rowOpen, cellOpen}), Joined({" ", cellClose, cellOpen}),
            Joined({" ", cellClose, tags.rowEndLine}), Joined({" ", cellClose}),
            Joined({tags.cellOpen, " ", tags.cellClose})};
}

// Members are initialised in declaration order, so m_separator is already filled when
// m_scansFields reads it; the parameter has been moved from by then.
TableFormat::TableFormat(std::string separator, const PageTags& tags, bool headerRow,
                         std::size_t width)
    : m_separator(std::move(separator)),
      m_rows{RowTagsOf(tags, false), RowTagsOf(tags, true)},
      m_headerRow(headerRow),
      m_scansFields(m_separator.size() == 1 && BodyText::CutsFieldsAt(m_separator[0])),
      m_width(width),
      m_rowEnd(tags.rowEndLine),
      m_emptyHeader(Joined({tags.headerCellOpen, " ", tags.headerCellClose})) {}

std::size_t TableFormat::quotedEnd(std::string_view line, std::size_t start) const {
    std::size_t at = start + 1;
    for (;;) {
        const std::size_t quote = line.find('"', at);
        if (quote == std::string_view::npos) return line.size();
        // Two quotes in a row stand for one inside the field, so the search resumes after both. In
        // "a""b",c the pair at 2 and 3 is skipped, the quote at 5 closes the field, and the answer
        // is 6, the separator.
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            at = quote + 2;
            continue;
        }
        return fieldEnd(line, quote + 1);
    }
}

// Fields are found as appendRow() finds them.
std::size_t TableFormat::cellCount(std::string_view line) const {
    std::size_t cells = 1;
    for (std::size_t start = 0;; ++cells) {
        const bool quoted = !m_separator.empty() && start < line.size() && line[start] == '"';
        const std::size_t end = quoted ? quotedEnd(line, start) : fieldEnd(line, start);
        // A separator that ends the line leaves one more, empty field: for a, with a comma the
        // first end is 1, the next start is 2, which is the line's length, and the count is 2.
        if (end == line.size()) return cells;
        start = end + m_separator.size();
    }
}

std::size_t TableFormat::appendQuoted(std::string_view line, std::size_t start, BodyText& body,
                                      std::string& out) {
    m_unquoted.clear();
    std::size_t at = start + 1;
    for (;;) {
        const std::size_t quote = line.find('"', at);
        if (quote == std::string_view::npos) {  // unclosed: the rest of the line
            m_unquoted.append(line.substr(at));
            at = line.size();
            break;
        }
        m_unquoted.append(line.substr(at, quote - at));
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            m_unquoted += '"';
            at = quote + 2;
            continue;
        }
        at = quote + 1;
        break;
    }
    // After an unclosed quote `at` is the line's length, so this adds nothing and the field ends
    // with the line.
    const std::size_t end = fieldEnd(line, at);
    m_unquoted.append(line.substr(at, end - at));
    body.append(m_unquoted, out);
    return end;
}

void TableFormat::appendRow(std::string_view line, BodyText& body, std::string& out) {
    // Reads the flag and clears it in one step, so just the first row after construction can be a
    // header.
    const bool header = std::exchange(m_headerRow, false);
    const RowTags& row = m_rows[header ? 1 : 0];
    // Room for the row at once: its tags and a little escaping beside the text.
    ReserveMore(out, line.size() + line.size() / 8 + 64);
    const std::size_t rowStart = out.size();
    out += row.start;
    std::size_t cells = 0;
    for (std::size_t start = 0;;) {
        std::size_t end = 0;
        bool spaced = true;  // the field's closing space is written
        if (!m_separator.empty() && start < line.size() && line[start] == '"') {
            end = appendQuoted(line, start, body, out);
        } else if (m_scansFields) {
            end = body.appendField(line, start, m_separator[0], out);
            spaced = false;
        } else {
            end = fieldEnd(line, start);
            body.append(line.substr(start, end - start), out);
        }
        ++cells;
        // With a width of 4, the line a,b reaches its end at 2 cells, closes the second and adds
        // two fillers. A width of 0 never pads.
        if (end == line.size() && cells < m_width) {
            // An empty cell is written as an empty field is: its space alone.
            out += spaced ? std::string_view(row.cellEnd).substr(1) : row.cellEnd;
            for (; cells < m_width; ++cells) out += row.fill;
            out += m_rowEnd;
            break;
        }
        const std::string_view close = end == line.size() ? row.end : row.between;
        // The closing tags begin with a space; it is dropped where the field's text has already
        // brought its own.
        out += spaced ? close.substr(1) : close;
        if (end == line.size()) break;
        start = end + m_separator.size();
    }
    // A header cell with no text heads nothing: it is an empty data cell.
    // The header row is short, so nothing of it has been drained yet.
    if (header && line.size() < OutputDrain::kDrainFrom / 2) {
        for (std::size_t at = out.find(m_emptyHeader, rowStart); at != std::string::npos;
             at = out.find(m_emptyHeader, at))
            out.replace(at, m_emptyHeader.size(), row.fill);
    }
}

std::optional<FileError> WidestRow(const std::string& separator, InputReader& input,
                                   std::size_t& width) {
    // Just the cell count is asked of this formatter, so the choice of page style has no effect on
    // the result.
    const TableFormat table(separator, TagsOf(PageStyle::Html5));
    for (;;) {
        // Reset for each pass, or a wider count from an abandoned reading would survive in the
        // maximum.
        width = 0;
        ForEachLine(input,
                    [&](std::string_view line) { width = std::max(width, table.cellCount(line)); });
        if (!input.crFoundLate() || input.error()) break;
        if (auto error = input.rewind()) return error;
    }
    return input.error();
}

}  // namespace qv
