#include "convert/html5_page.h"

#include "convert/conversion_options.h"
#include "convert/css_values.h"
#include "convert/line_end.h"
#include "convert/page_frame.h"
#include "convert/product_info.h"
#include "convert/version.h"
#include "text/entity_escaping.h"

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

void AppendStyleSheet(const ConversionOptions& options, bool centring, std::string& out) {
    AppendLine(out, "<style>");
    AppendRule("body", BodyDeclarations(options), out);
    AppendRule("h1, .credit", "text-align:center;", out);
    if (centring) AppendRule(".centre", "text-align:center;", out);
    AppendRule(".font", FontDeclarations(options), out);
    if (options.OutFormat == Format::HtmlTable)
        AppendRule("table, th, td", "border:1px solid;border-collapse:collapse;", out);
    AppendLine(out, "</style>");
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
    out += "<title>";
    AppendEscaped(head.title, out);
    AppendLine(out, "</title>");
    AppendStyleSheet(options, head.centring, out);
    AppendLine(out, "</head>");
    AppendLine(out, "<body>");
    out += "<h1>";
    AppendEscaped(head.title, out);
    AppendLine(out, "</h1>");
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
    AppendLine(out, "<footer>");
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
    AppendLine(out, "</footer>");
}

void AppendHtml5PageEnd(std::string& out) {
    AppendLine(out, "</body>");
    AppendLine(out, "</html>");
}

}  // namespace qv
