// The head, heading and credit block of a free-standing page in the HTML5
// style: a doctype, UTF-8, a viewport and a short style sheet in place of
// presentational attributes.
#pragma once

#include <string>
#include <string_view>

namespace qv {

struct ConversionOptions;

// What the head is written from besides the options.
struct Html5Head {
    std::string_view title;  // never empty: written in UTF-8 and escaped
    bool centring;           // the body stands in the centring block
};

// Appends the doctype, <html>, the head with its style sheet, <body>, the
// heading in its <header> and the opening of <main>.
void AppendHtml5Head(const ConversionOptions& options, const Html5Head& head, std::string& out);

// The line that opens the block carrying the font's face, size and colour,
// or empty when none of them has a value: for a page, its class in the style
// sheet; for a fragment, which has no sheet, the same declarations inline.
std::string Html5FontOpening(const ConversionOptions& options, bool inlineStyle = false);

// Appends the credit block, which the page's <footer> holds; `dateTime` is the date, a space and
// the time.
void AppendHtml5Credit(const ConversionOptions& options, std::string_view dateTime,
                       std::string& out);

// Appends the end of the body and of the page.
void AppendHtml5PageEnd(std::string& out);

}  // namespace qv
