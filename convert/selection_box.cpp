#include "convert/selection_box.h"

#include "convert/body_text.h"
#include "convert/line_end.h"
#include "text/entity_escaping.h"

namespace qv {

void AppendSelectionBoxOpening(std::string_view suffix, std::string& out) {
    out += "<FORM NAME=\"FN";
    out += suffix;
    AppendLine(out, "\">");
    out += "<SELECT NAME=\"SN";
    out += suffix;
    AppendLine(out, "\">");
}

void AppendSelectionBoxOption(std::string_view line, BodyText& body, std::string& out) {
    const std::string_view target = body.firstLinkTarget(line);
    if (target.empty()) return;
    out += "<OPTION VALUE=\"";
    // An anchor's HREF never holds a double quote; the guard keeps the
    // attribute closed whatever link recognition writes. Other bytes are
    // copied as they stand, so that the value reads as the anchor's address.
    for (std::size_t start = 0;;) {
        const std::size_t quote = target.find('"', start);
        out += target.substr(start, quote - start);
        if (quote == std::string_view::npos) break;
        out += "&quot;";
        start = quote + 1;
    }
    out += "\">";
    AppendEscaped(line, out);
    AppendLine(out, "</OPTION>");
}

void AppendSelectionBoxClosing(std::string_view suffix, std::string_view target, bool goButton,
                               std::string& out) {
    AppendLine(out, "</SELECT>");
    if (goButton) {
        AppendLine(out, "<INPUT TYPE=\"Button\" VALUE=\"Go\"");
        AppendLine(out, "\tonClick=\"");
        out += "\tvar LinkObj=document.FN";
        out += suffix;
        out += ".SN";
        out += suffix;
        AppendLine(out, ";");
        AppendLine(out, "\tvar Index=LinkObj.selectedIndex;");
        AppendLine(out, "\tvar link=LinkObj.options[Index].value;");
        out += "\twindow.open(link,'";
        out += target;
        AppendLine(out, "')\">");
    }
    AppendLine(out, "</FORM>");
}

std::string NameSuffixFrom(std::string_view suggested) {
    std::string suffix;
    for (const char c : suggested) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (keep) suffix += c;
    }
    return suffix;
}

}  // namespace qv
