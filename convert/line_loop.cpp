/*
 * Turns a run of input lines into body lines by one of two routes, fixed at construction. Where
 * the format supplies a line writer, the run is cut here and handed over line by line; otherwise
 * the whole run goes to the body text with the style's line form. After the last run, finish lets
 * the writer add what it held back.
 */
#include "convert/line_loop.h"

#include <algorithm>

#include "convert/conversion_options.h"
#include "convert/page_style.h"
#include "io/input_reader.h"

namespace qv {

LineLoop::LineLoop(const ConversionOptions& options)
    : m_form(TagsOf(options.Style).*TraitsOf(options.OutFormat).lineForm), m_body(options) {
    if (const MakeLineWriter make = TraitsOf(options.OutFormat).lineWriter)
        m_writer = make(options);
}

bool LineLoop::appendLines(std::string_view lines, bool crEndsLines, std::string& out,
                           LineListener* listener, LineCut cut) {
    if (m_writer == nullptr)
        return m_body.appendLines(lines, crEndsLines, m_form, out, listener, cut);
    return writeLines(lines, crEndsLines, out, listener);
}

void LineLoop::finish(std::string& out) {
    // The writer goes first because it is still handed m_body, whose lines are finished after it.
    if (m_writer != nullptr) m_writer->finish(m_body, out);
    m_body.finishLines();
}

bool LineLoop::writeLines(std::string_view lines, bool crEndsLines, std::string& out,
                          LineListener* listener) {
    for (std::size_t start = 0; start < lines.size();) {
        // Without a line end, find gives npos; the clamp makes the rest of the run the last line.
        const std::size_t stop =
            std::min(lines.find(crEndsLines ? '\r' : '\n', start), lines.size());
        m_writer->appendLine(lines.substr(start, stop - start), m_body, out);
        const std::size_t next = NextLineStart(lines, stop, crEndsLines);
        // The line is already in out when the listener is asked, so a stop takes effect after it.
        if (listener != nullptr &&
            !listener->lineDone(NormalisedLength(lines, start, next, crEndsLines)))
            return false;
        start = next;
    }
    return true;
}

}  // namespace qv
