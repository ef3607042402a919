// The page styles: how a document spells its tags. Every writer of the page
// frame and of the formats reads its spellings from the style's row, so a
// style is one row, not a branch in every writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/body_text.h"
#include "text/link_writer.h"

namespace qv {

enum class PageStyle : std::uint8_t {
    Classic,  // upper-case tags and presentational attributes, as pages always were
    Html5,    // a doctype, lower-case tags and a style sheet
};

// The spellings a page style gives the parts of a document. A text named
// "...Line" is a whole line, its CR LF included.
struct PageTags {
    // The line forms of the formats written as body text.
    LineForm smartLines;     // "<P>" for an empty line
    LineForm linefeedLines;  // "<BR>" after every line
    LineForm wordLines;      // the words alone
    LineForm listLines;      // "<LI>" ahead of every line
    AnchorSpelling anchor;   // around an address
    std::string_view centreLine;
    std::string_view centreFragmentLine;  // a fragment has no style sheet of its own
    std::string_view centreEndLine;
    std::string_view fontEndLine;
    std::string_view preLine;
    std::string_view preEndLine;
    std::string_view unorderedTag;
    std::string_view orderedTag;
    std::string_view tableLine;
    std::string_view tableFragmentLine;
    std::string_view tableEndLine;
    std::string_view tableFragmentEndLine;
    std::string_view rowOpen;
    std::string_view rowEndLine;
    std::string_view cellOpen;
    std::string_view cellClose;
    std::string_view headerCellOpen;
    std::string_view headerCellClose;
    // The selection box: the form and list names end with the name suffix.
    std::string_view formOpen;       // then the suffix, then "\">" CR LF
    std::string_view selectOpen;     // then the suffix, then "\">" CR LF
    std::string_view selectEndLine;  // the list's end, and the label's
    std::string_view optionOpen;     // then the value
    std::string_view optionValueEnd;
    std::string_view optionClose;  // then CR LF
    std::string_view buttonLine;
    std::string_view buttonClickLine;
    std::string_view formEndLine;
    // Appends the Go button's target inside window.open(link,'...') in the
    // button's attribute.
    void (*appendTarget)(std::string_view target, std::string& out);
};

// The row of `style`.
const PageTags& TagsOf(PageStyle style);

// The page style a stored number gives: 1 is HTML5, anything else Classic.
constexpr PageStyle PageStyleFromNumber(int number) {
    return number == 1 ? PageStyle::Html5 : PageStyle::Classic;
}

}  // namespace qv
