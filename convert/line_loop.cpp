#include "convert/line_loop.h"

#include <algorithm>

#include "convert/conversion_options.h"
#include "io/input_reader.h"
#include "convert/line_end.h"
#include "convert/selection_box.h"

namespace qv {

LineLoop::LineLoop(const ConversionOptions& options)
    : options_(options),
      close_(std::string(options.RetainLinefeeds ? " <BR>" : " ") + std::string(kLineEnd)),
      emptyLine_(options.SmartFormat ? "<P>" + std::string(kLineEnd) : std::string()),
      form_{options.HtmlList ? "<LI>" : "", close_, emptyLine_},
      body_(options),
      table_(SeparatorFor(options.Separator)) {}

void LineLoop::appendBoxLine(std::string_view line, std::string& out) {
    if (line.empty() && options_.SmartFormat) {
        AppendLine(out, "<P>");
    } else if (options_.HtmlTable) {
        table_.appendRow(line, body_, out);
    } else {
        AppendSelectionBoxOption(line, body_, out);
    }
}

bool LineLoop::appendLines(std::string_view lines, bool crEndsLines, std::string& out,
                           LineListener* listener) {
    if (!options_.HtmlTable && !options_.SelectionBox)
        return body_.appendLines(lines, crEndsLines, form_, out, listener);
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t stop =
            std::min(lines.find(crEndsLines ? '\r' : '\n', start), lines.size());
        appendBoxLine(lines.substr(start, stop - start), out);
        const std::size_t next = NextLineStart(lines, stop, crEndsLines);
        if (listener != nullptr &&
            !listener->lineDone(NormalisedLength(lines, start, next, crEndsLines)))
            return false;
        start = next;
    }
    return true;
}

}  // namespace qv
