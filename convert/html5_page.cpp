#include "convert/html5_page.h"

#include <algorithm>

#include "convert/conversion_options.h"
#include "convert/css_values.h"
#include "convert/line_end.h"
#include "convert/page_frame.h"
#include "convert/product_info.h"
#include "convert/version.h"
#include "text/entity_escaping.h"
#include "text/utf8.h"

namespace qv {
namespace {

void AppendAttributeValue(std::string_view value, std::string& out) {
    out += '"';
    AppendMarkupEscaped(value, out);
    out += '"';
}

void AppendColourDeclaration(std::string_view property, std::string_view colour,
                             std::string& rule) {
    if (const auto value = CssColour(colour)) {
        rule += property;
        rule += ':';
        rule += *value;
        rule += ';';
    }
}

// Appends "selector{declarations}" CR LF when there are declarations.
void AppendRule(std::string_view selector, std::string_view declarations, std::string& out) {
    if (declarations.empty()) return;
    out += selector;
    out += '{';
    out += declarations;
    AppendLine(out, "}");
}

std::string BodyDeclarations(const ConversionOptions& options) {
    std::string declarations;
    AppendColourDeclaration("color", options.TextColor, declarations);
    AppendColourDeclaration("background-color", options.BGColor, declarations);
    if (!options.BGImage.empty()) {
        declarations += "background-image:url(";
        AppendCssString(options.BGImage, declarations);
        declarations += ");";
    }
    return declarations;
}

std::string FontDeclarations(const ConversionOptions& options) {
    std::string declarations;
    if (const std::string family = CssFontFamily(options.FontFace); !family.empty())
        declarations += "font-family:" + family + ';';
    if (const std::string_view size = CssFontSize(EffectiveFontSize(options)); !size.empty()) {
        declarations += "font-size:";
        declarations += size;
        declarations += ';';
    }
    AppendColourDeclaration("color", options.FontColor, declarations);
    return declarations;
}

// Fonts every desktop and phone has, for the text of a page whose font
// face is not set.
constexpr std::string_view kSystemFonts =
    "system-ui,-apple-system,\"Segoe UI\",Roboto,\"Noto Sans\",\"Liberation Sans\","
    "sans-serif";

// A page whose colours were chosen keeps them under a dark desktop too.
bool SetsColours(const ConversionOptions& options) {
    return !options.TextColor.empty() || !options.BGColor.empty() || !options.FontColor.empty() ||
           !options.BGImage.empty();
}

// The page's own rules, before the user's: a measure of about 40 characters
// times two, centred, with room at the sides on a phone; a comfortable line
// height; long words and addresses that wrap instead of widening the page;
// preformatted text, tables and the links list kept within the page, a
// block that is wider scrolling in its own box.
void AppendDefaultRules(const ConversionOptions& options, std::string& out) {
    std::string body =
        "max-width:40em;margin:0 auto;padding:0 1em;line-height:1.5;"
        "overflow-wrap:anywhere;font-family:";
    const std::string family = CssFontFamily(options.FontFace);
    body += family.empty() ? std::string(kSystemFonts) : family;
    body += ';';
    AppendRule("body", body, out);
    AppendRule("h1", "line-height:1.2;", out);
    AppendRule("pre, .table", "overflow-x:auto;", out);
    AppendRule("pre", "line-height:1.3;", out);
    AppendRule("th, td", "padding:0.2em 0.5em;", out);
    AppendRule("select", "max-width:100%;", out);
    // Light text on a dark ground when the desktop asks for it, with links
    // that read on it; the browser's own controls follow.
    if (!SetsColours(options)) {
        AppendRule(":root", "color-scheme:light dark;", out);
        AppendLine(out, "@media (prefers-color-scheme: dark) {");
        AppendRule("body", "color:#e8e8e8;background-color:#121212;", out);
        AppendRule("a", "color:#8ab4f8;", out);
        AppendRule("a:visited", "color:#c58af9;", out);
        AppendLine(out, "}");
    }
}

// On paper: the whole width, no ground and dark text whatever the screen
// had, and links as the words they are, followed by nothing.
void AppendPrintRules(std::string& out) {
    AppendLine(out, "@media print {");
    AppendRule("body", "max-width:none;padding:0;color:#000;background:none;", out);
    AppendRule(".font, a", "color:inherit;", out);
    AppendLine(out, "}");
}

void AppendStyleSheet(const ConversionOptions& options, bool centring, std::string& out) {
    AppendLine(out, "<style>");
    if (options.DefaultStyle) AppendDefaultRules(options, out);
    AppendRule("body", BodyDeclarations(options), out);
    AppendRule("h1, .credit", "text-align:center;", out);
    if (centring) AppendRule(".centre", "text-align:center;", out);
    AppendRule(".font", FontDeclarations(options), out);
    if (options.OutFormat == Format::HtmlTable)
        AppendRule("table, th, td", "border:1px solid;border-collapse:collapse;", out);
    if (options.DefaultStyle) AppendPrintRules(out);
    AppendLine(out, "</style>");
}

// The user's own style sheets come after the page's rules, so that theirs win.
void AppendStyleSheetLinks(std::string_view addresses, std::string& out) {
    for (std::size_t start = 0; start < addresses.size();) {
        const std::size_t stop = std::min(addresses.find(' ', start), addresses.size());
        if (stop > start) {
            out += "<link rel=\"stylesheet\" href=";
            AppendAttributeValue(addresses.substr(start, stop - start), out);
            AppendLine(out, ">");
        }
        start = stop + 1;
    }
}

}  // namespace

void AppendHtml5Head(const ConversionOptions& options, const Html5Head& head, std::string& out) {
    AppendLine(out, "<!DOCTYPE html>");
    out += "<html";
    if (!options.Language.empty()) {
        out += " lang=";
        AppendAttributeValue(options.Language, out);
    }
    AppendLine(out, ">");
    AppendLine(out, "<head>");
    // The run hands the body on in UTF-8, whatever the input was.
    AppendLine(out, "<meta charset=\"utf-8\">");
    AppendLine(out, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    std::string title;
    AppendAsUtf8(head.title, title);  // a title typed on the command line may be any bytes
    out += "<title>";
    AppendEscaped(title, out);
    AppendLine(out, "</title>");
    AppendStyleSheet(options, head.centring, out);
    AppendStyleSheetLinks(options.StyleSheets, out);
    AppendLine(out, "</head>");
    AppendLine(out, "<body>");
    // Landmarks let a screen reader's user jump past the heading to the text
    // and on to the credit.
    AppendLine(out, "<header>");
    out += "<h1>";
    AppendEscaped(title, out);
    AppendLine(out, "</h1>");
    AppendLine(out, "</header>");
    AppendLine(out, "<main>");
}

std::string Html5FontOpening(const ConversionOptions& options, bool inlineStyle) {
    const std::string declarations = FontDeclarations(options);
    if (declarations.empty()) return {};
    if (!inlineStyle) return "<div class=\"font\">";
    std::string opening = "<div style=";
    AppendAttributeValue(declarations, opening);
    opening += '>';
    return opening;
}

void AppendHtml5Credit(const ConversionOptions& options, std::string_view dateTime,
                       std::string& out) {
    AppendLine(out, "<hr>");
    out += "<p class=\"credit\">Web Page created with ";
    AppendEscaped(options.ProgramName, out);
    out += " v";
    out += kVersionText;
    AppendLine(out, "<br>");
    out += "<a href=";
    AppendAttributeValue(HomePageAddress, out);
    out += '>';
    AppendEscaped(HomePageAddress, out);
    AppendLine(out, "</a><br>");
    AppendEscaped(dateTime, out);
    AppendLine(out, "</p>");
}

void AppendHtml5PageEnd(std::string& out) {
    AppendLine(out, "</body>");
    AppendLine(out, "</html>");
}

}  // namespace qv
