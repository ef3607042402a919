/*
 * Appends a drop-down list of links to a page in three steps that must run in order: the opening,
 * an option for each input line that holds an address, and the closing. Opening and closing need
 * the same suffix, because the button's script finds the form and its list by the names that end
 * in it.
 */
#include "convert/selection_box.h"

#include "convert/body_text.h"
#include "convert/line_end.h"
#include "convert/page_style.h"
#include "text/entity_escaping.h"
#include "text/link_recognition.h"
#include "text/link_writer.h"

namespace qv {

void AppendSelectionBoxOpening(std::string_view suffix, const PageTags& tags, std::string& out) {
    out += tags.formOpen;
    out += suffix;
    AppendLine(out, "\">");
    out += tags.selectOpen;
    out += suffix;
    AppendLine(out, "\">");
}

void AppendSelectionBoxOption(std::string_view line, const BodyText& body, const PageTags& tags,
                              std::string& out) {
    const LinkSpans link = FirstLink(line, body.linkSwitches());
    if (link.kind != LinkKind::Anchor) return;
    out += tags.optionOpen;
    // Written as the anchor's target is, so that the browser reads the same
    // address from it; that writer never lets a double quote close the value.
    AppendLinkTarget(link, out);
    out += tags.optionValueEnd;
    AppendEscaped(line, out, body.drain());
    AppendLine(out, tags.optionClose);
}

void AppendSelectionBoxClosing(std::string_view suffix, std::string_view target, bool goButton,
                               const PageTags& tags, std::string& out) {
    out += tags.selectEndLine;
    if (goButton) {
        out += tags.buttonLine;
        out += tags.buttonClickLine;
        // The script reaches the list by name: suffix "a1" gives "document.FNa1.SNa1". A space or
        // hyphen in the suffix would break that expression.
        out += "\tvar LinkObj=document.FN";
        out += suffix;
        out += ".SN";
        out += suffix;
        AppendLine(out, ";");
        AppendLine(out, "\tvar Index=LinkObj.selectedIndex;");
        AppendLine(out, "\tvar link=LinkObj.options[Index].value;");
        out += "\twindow.open(link,'";
        tags.appendTarget(target, out);
        AppendLine(out, "')\">");
    }
    out += tags.formEndLine;
}

// Other bytes are dropped, not replaced, so "my-list 2" gives "mylist2". The result may be empty
// or start with a digit, as the names still begin with FN and SN.
std::string NameSuffixFrom(std::string_view suggested) {
    std::string suffix;
    for (const char c : suggested) {
        const bool keep =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (keep) suffix += c;
    }
    return suffix;
}

}  // namespace qv
