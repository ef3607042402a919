#include "convert/table_format.h"

#include <utility>

#include "convert/body_text.h"
#include "convert/page_style.h"
#include "text/byte_class.h"

namespace qv {

std::string SeparatorFor(std::string_view separatorText) {
    if (EqualsLowerAscii(separatorText, "comma")) return ",";
    if (EqualsLowerAscii(separatorText, "tab")) return "\t";
    if (EqualsLowerAscii(separatorText, "semi-colon")) return ";";
    return std::string(separatorText);
}

std::size_t TableFormat::fieldEnd(std::string_view line, std::size_t start) const {
    if (m_separator.empty()) return line.size();
    const std::size_t found = line.find(m_separator, start);
    return found == std::string_view::npos ? line.size() : found;
}

void TableFormat::appendRow(std::string_view line, BodyText& body, std::string& out) {
    const bool header = std::exchange(m_headerRow, false);
    const std::string_view cellOpen = header ? m_tags.headerCellOpen : m_tags.cellOpen;
    const std::string_view cellClose = header ? m_tags.headerCellClose : m_tags.cellClose;
    // Room for the row at once: its tags and a little escaping beside the text.
    out.reserve(out.size() + line.size() + line.size() / 8 + 64);
    out += m_tags.rowOpen;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = 0;
        out += cellOpen;
        if (!m_separator.empty() && start < line.size() && line[start] == '"') {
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
            end = fieldEnd(line, at);
            m_unquoted.append(line.substr(at, end - at));
            body.append(m_unquoted, out);
        } else if (m_scansFields) {
            end = body.appendField(line, start, m_separator[0], out);
        } else {
            end = fieldEnd(line, start);
            body.append(line.substr(start, end - start), out);
        }
        out += cellClose;
        if (end == line.size()) break;
        start = end + m_separator.size();
    }
    out += m_tags.rowEndLine;
}

}  // namespace qv
