#include "convert/line_loop.h"

#include "convert/conversion_options.h"
#include "convert/line_end.h"
#include "convert/selection_box.h"

namespace qv {

LineLoop::LineLoop(const ConversionOptions& options)
    : options_(options), body_(options), table_(SeparatorFor(options.Separator)) {}

void LineLoop::appendLine(std::string_view line, std::string& out) {
    if (line.empty() && options_.SmartFormat) {
        AppendLine(out, "<P>");
    } else if (options_.HtmlTable) {
        table_.appendRow(line, body_, out);
    } else if (options_.SelectionBox) {
        AppendSelectionBoxOption(line, body_, out);
    } else {
        if (options_.HtmlList) out += "<LI>";
        body_.append(line, out);
        if (options_.RetainLinefeeds) out += "<BR>";
        out += kLineEnd;
    }
}

}  // namespace qv
