#include "convert/line_loop.h"

#include <algorithm>

#include "convert/conversion_options.h"
#include "convert/page_style.h"
#include "io/input_reader.h"

namespace qv {

LineLoop::LineLoop(const ConversionOptions& options)
    : form_(TagsOf(options.Style).*TraitsOf(options.OutFormat).lineForm), body_(options) {
    if (const MakeLineWriter make = TraitsOf(options.OutFormat).lineWriter) writer_ = make(options);
}

bool LineLoop::appendLines(std::string_view lines, bool crEndsLines, std::string& out,
                           LineListener* listener, LineCut cut) {
    if (writer_ == nullptr) return body_.appendLines(lines, crEndsLines, form_, out, listener, cut);
    return writeLines(lines, crEndsLines, out, listener);
}

void LineLoop::finish(std::string& out) {
    if (writer_ != nullptr) writer_->finish(body_, out);
}

bool LineLoop::writeLines(std::string_view lines, bool crEndsLines, std::string& out,
                          LineListener* listener) {
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t stop =
            std::min(lines.find(crEndsLines ? '\r' : '\n', start), lines.size());
        writer_->appendLine(lines.substr(start, stop - start), body_, out);
        const std::size_t next = NextLineStart(lines, stop, crEndsLines);
        if (listener != nullptr &&
            !listener->lineDone(NormalisedLength(lines, start, next, crEndsLines)))
            return false;
        start = next;
    }
    return true;
}

}  // namespace qv
