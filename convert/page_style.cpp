#include "convert/page_style.h"

namespace qv {
namespace {

// As typed: the classic page has always handed the target over unchanged.
void AppendRawTarget(std::string_view target, std::string& out) { out += target; }

// The target stands in a single-quoted script string inside a double-quoted
// attribute: every byte that could end either, or start a character
// reference or an escape, is written as a \xHH escape, which neither the
// attribute nor the script reads as markup. Bytes from 0x80 up are kept: they
// are parts of characters and end nothing.
void AppendScriptTarget(std::string_view target, std::string& out) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    for (const char c : target) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (plain) {
            out += c;
            continue;
        }
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
}

// clang-format off
constexpr PageTags kClassic{
    .smartLines = {"", " \r\n", "<P>\r\n"},
    .linefeedLines = {"", " <BR>\r\n", ""},
    .wordLines = {"", " \r\n", ""},
    .listLines = {"<LI>", " \r\n", ""},
    .anchor = kUpperCaseAnchor,
    .centreLine = "<DIV ALIGN='center'>\r\n", .centreFragmentLine = "<DIV ALIGN='center'>\r\n",
    .centreEndLine = "</DIV>\r\n",
    .fontEndLine = "</FONT>\r\n",
    .preLine = "<PRE>\r\n", .preEndLine = "</PRE>\r\n",
    .unorderedTag = "UL", .orderedTag = "OL",
    .tableLine = "<TABLE BORDER=\"1\">\r\n", .tableFragmentLine = "<TABLE BORDER=\"1\">\r\n",
    .tableEndLine = "</TABLE>\r\n", .tableFragmentEndLine = "</TABLE>\r\n",
    .rowOpen = "<TR>", .rowEndLine = "</TR>\r\n",
    .cellOpen = "<TD>", .cellClose = "</TD>", .headerCellOpen = "<TH>", .headerCellClose = "</TH>",
    .formOpen = "<FORM NAME=\"FN", .selectOpen = "<SELECT NAME=\"SN",
    .selectEndLine = "</SELECT>\r\n",
    .optionOpen = "<OPTION VALUE=\"", .optionValueEnd = "\">", .optionClose = "</OPTION>",
    .buttonLine = "<INPUT TYPE=\"Button\" VALUE=\"Go\"\r\n", .buttonClickLine = "\tonClick=\"\r\n",
    .formEndLine = "</FORM>\r\n",
    .appendTarget = AppendRawTarget,
};

// The list gets its accessible name from the label around it, which adds no
// text of its own: the page reads as the classic page does. Empty lines make
// no empty elements: a run of them opens one paragraph before the text that
// follows, and in a list they are left out. A page's table scrolls in a box
// of its own, so that a wide one does not widen the page, and like
// preformatted text it takes the focus, so that it scrolls from the
// keyboard too; its header cells head their columns.
constexpr PageTags kHtml5{
    .smartLines = {"", " \r\n", "<p>\r\n", true},
    .linefeedLines = {"", " <br>\r\n", ""},
    .wordLines = {"", " \r\n", ""},
    .listLines = {"<li>", " \r\n", "\r\n"},
    .anchor = kLowerCaseAnchor,
    .centreLine = "<div class=\"centre\">\r\n",
    .centreFragmentLine = "<div style=\"text-align:center\">\r\n", .centreEndLine = "</div>\r\n",
    .fontEndLine = "</div>\r\n",
    .preLine = "<pre tabindex=\"0\">\r\n", .preEndLine = "</pre>\r\n",
    .unorderedTag = "ul", .orderedTag = "ol",
    .tableLine = "<div class=\"table\" tabindex=\"0\"><table>\r\n",
    .tableFragmentLine = "<table border=\"1\">\r\n",
    .tableEndLine = "</table></div>\r\n", .tableFragmentEndLine = "</table>\r\n",
    .rowOpen = "<tr>", .rowEndLine = "</tr>\r\n",
    .cellOpen = "<td>", .cellClose = "</td>", .headerCellOpen = "<th scope=\"col\">",
    .headerCellClose = "</th>",
    .formOpen = "<form name=\"FN", .selectOpen = "<label><select aria-label=\"Links\" name=\"SN",
    .selectEndLine = "</select></label>\r\n",
    .optionOpen = "<option value=\"", .optionValueEnd = "\">", .optionClose = "</option>",
    .buttonLine = "<input type=\"button\" value=\"Go\"\r\n", .buttonClickLine = "\tonclick=\"\r\n",
    .formEndLine = "</form>\r\n",
    .appendTarget = AppendScriptTarget,
};
// clang-format on

}  // namespace

const PageTags& TagsOf(PageStyle style) { return style == PageStyle::Html5 ? kHtml5 : kClassic; }

}  // namespace qv
