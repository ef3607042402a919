// The option values that the conversion run and link recognition read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/format.h"
#include "convert/page_style.h"

namespace qv {

// One instance lives as long as the program; its owner passes it by reference.
struct ConversionOptions {
    // Kept between runs. The format selector sets it from the chosen entry's
    // text (FormatFromText).
    Format OutFormat = Format::None;
    std::string ListType = "Unordered";  // "unordered" or "ordered" in any case
    std::string Separator = "comma";     // "comma", "tab", "semi-colon" or typed text
    std::string Target = "_parent";      // frame the Go button opens the link in
    std::string ProgramName;             // set when the program starts

    // Copied from the window by ReadWindowOptions before every run.
    bool ChangeWWW = false;
    bool ChangeFTP = false;
    bool EmailCheck = false;
    std::string Footer;
    std::string BGColor;
    std::string BGImage;
    std::string TextColor;
    std::string CharSet;
    std::string FontFace;
    std::string FontSize;
    std::string FontColor;
    PageStyle Style = PageStyle::Classic;
    std::string Language;          // the page's language tag; empty: none declared
    bool TableHeader = false;      // the table's first row as header cells
    bool Credit = true;            // a free-standing page ends with the credit block
    bool TableOfContents = false;  // structured text: links to its headings after the heading
    // The addresses of the user's style sheets, separated by spaces, which an
    // HTML5 page links after its own rules.
    std::string StyleSheets;
    bool DefaultStyle = true;  // an HTML5 page carries its own rules for reading

    // Set by the run, not by the user: the cells of the table's widest row,
    // up to which every row is filled; 0 fills none.
    std::size_t TableWidth = 0;
};

// The field that holds `option`'s value (ListType, Separator or Target); null
// for FormatOption::None.
std::string* FormatOptionValue(ConversionOptions& options, FormatOption option);
const std::string* FormatOptionValue(const ConversionOptions& options, FormatOption option);

// The values ReadWindowOptions copies, as the window (or the settings store on
// the command-line road) holds them: check values 0 clear, 1 ticked, 2 greyed,
// and texts untrimmed.
struct WindowValues {
    int wwwCheck = 0;
    int ftpCheck = 0;
    int emailCheck = 0;
    std::string bgColor;
    std::string bgImage;
    std::string textColor;
    std::string charSet;
    std::string footer;
    std::string fontFace;
    std::string fontSize;
    std::string fontColor;
    int pageStyle = 0;  // 0 Classic, 1 HTML5
    std::string language;
    int tableHeader = 0;
    int credit = 1;
    int tableOfContents = 0;
    std::string styleSheets;
    int defaultStyle = 1;
};

// Copies `window` into the per-run fields of `options`: a link switch, the
// table header and the table of contents are on only at check value 1, the
// credit block and the default style unless clear; style sheet addresses are
// separated by any run of spaces and tabs; texts lose leading and trailing
// spaces (tabs stay).
void ReadWindowOptions(const WindowValues& window, ConversionOptions& options);

// `text` without leading and trailing space characters.
std::string_view TrimSpaces(std::string_view text);

}  // namespace qv
