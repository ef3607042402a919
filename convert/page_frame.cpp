/*
 * Writes what surrounds the body lines, in two halves that the caller places before and after
 * them. appendStart nests page head, centring block, font tag and format opening; appendEnd closes
 * them in reverse order and adds footer and credit when a whole page is wanted. Both halves test
 * the same stored centring flag and font tag, so what one opens the other closes. The free
 * functions above the class's methods work out the font size, font tag, list tag and footer text
 * from the options.
 */
#include "convert/page_frame.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/format.h"
#include "convert/html5_page.h"
#include "convert/line_end.h"
#include "convert/page_title.h"
#include "convert/product_info.h"
#include "convert/version.h"
#include "text/byte_class.h"

namespace qv {
namespace {

// `text` as a whole number with an optional sign, or nothing.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    // An unsigned from_chars takes no sign and skips no spaces, so the sign is removed beforehand
    // and "+-5" or " 3" is no number. The test on end also rejects trailing text, as in "3pt".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // The largest magnitude let through is one below the int64 maximum, so EffectiveFontSize can
    // add one without overflow, and negating the value is in range too.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - 1)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
    if (value.empty()) return;
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

// The footer may come from a multi-line field with any line-end convention;
// every line the page holds ends with CR LF.
void AppendFooterLines(std::string& out, std::string_view footer) {
    // For "a", CR LF, "b" the first stop is 1, start moves to 3, and "b" goes out as the tail. A
    // lone CR or LF moves start by one, so two LFs in a row keep the blank line between them.
    std::size_t start = 0;
    while (start <= footer.size()) {
        const std::size_t stop = footer.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            AppendLine(out, footer.substr(start));
            return;
        }
        AppendLine(out, footer.substr(start, stop - start));
        start = stop + (footer.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
    }
}

}  // namespace

std::string EffectiveFontSize(const ConversionOptions& options) {
    if (!TraitsOf(options.OutFormat).enlargesFont) return options.FontSize;
    if (options.FontSize.empty())
        return options.FontFace.empty() ? std::string() : std::string("+1");
    const auto size = WholeNumber(options.FontSize);
    // A typed "3" comes out as "4", while a text such as "large" gives no number and is kept.
    return size ? std::to_string(*size + 1) : options.FontSize;
}

std::string FontTag(const ConversionOptions& options) {
    const std::string size = EffectiveFontSize(options);
    // The size tested is the effective one: in a format that enlarges the font, a face alone also
    // brings a SIZE of "+1". An empty result tells PageFrame to write neither the font's start nor
    // its end.
    if (options.FontFace.empty() && size.empty() && options.FontColor.empty()) return {};
    std::string tag = "<FONT";
    AppendAttribute(tag, "FACE", options.FontFace);
    AppendAttribute(tag, "SIZE", size);
    AppendAttribute(tag, "COLOR", options.FontColor);
    tag += '>';
    return tag;
}

std::string_view ListTag(std::string_view listType, const PageTags& tags) {
    if (EqualsLowerAscii(listType, "unordered")) return tags.unorderedTag;
    if (EqualsLowerAscii(listType, "ordered")) return tags.orderedTag;
    return {};
}

std::string_view FooterText(std::string_view footer) {
    // Line ends are trimmed at the end but not at the front, so a footer that starts with one
    // keeps its blank first line. Trimming comes before the placeholder test, which therefore also
    // matches a placeholder with spaces around it. The result is a view into the caller's text.
    const std::size_t last = footer.find_last_not_of(" \r\n");
    if (last == std::string_view::npos) return {};
    footer = footer.substr(0, last + 1);
    footer.remove_prefix(footer.find_first_not_of(' '));  // found: footer[last] is no space
    if (footer == "Enter your footer here" ||
        footer == "Enter your footer here icluding any html tags.")
        return {};
    return footer;
}

// The options are kept by reference and read again while the start and end are written, so they
// must outlive the frame. The font tag is built here once, from the options as they stand now.
PageFrame::PageFrame(const ConversionOptions& options, bool centring, std::string nameSuffix)
    : m_options(options),
      m_format(TraitsOf(options.OutFormat)),
      m_tags(TagsOf(options.Style)),
      m_centring(centring),
      m_nameSuffix(std::move(nameSuffix)),
      m_fontTag(options.Style == PageStyle::Html5 ? Html5FontOpening(options) : FontTag(options)) {}

std::string_view PageFrame::refusal() const {
    return m_format.refusal != nullptr ? m_format.refusal(m_options) : std::string_view();
}

void PageFrame::appendStart(ConversionHost& host, std::string& out) const {
    // The host is asked again in appendEnd; head and page end match only if its answer is the same
    // both times.
    const bool page = host.webPageValue() != 0;
    if (page) {
        const std::string title = host.titleText();
        if (m_options.Style == PageStyle::Html5)
            AppendHtml5Head(m_options, Html5Head{PageTitle(title, m_fallbackTitle), m_centring},
                            out);
        else
            appendClassicHead(title, out);
    }
    if (m_centring) out += page ? m_tags.centreLine : m_tags.centreFragmentLine;
    // The stored tag decides whether there is a font opening at all. An HTML5 fragment then gets
    // one built anew with its style inline, since it is written without the head; a classic
    // fragment uses the stored tag unchanged.
    if (!m_fontTag.empty())
        AppendLine(out, page || m_options.Style == PageStyle::Classic
                            ? m_fontTag
                            : Html5FontOpening(m_options, /*inlineStyle=*/true));
    if (m_format.opening != nullptr)
        m_format.opening(FormatFrame{m_options, m_tags, host, m_nameSuffix}, out);
}

// The title is written twice, in the head and as the visible heading. It is the host's text as it
// comes: the fallback title plays no part here.
void PageFrame::appendClassicHead(std::string_view title, std::string& out) const {
    AppendLine(out, "<HTML>");
    AppendLine(out, "<HEAD>");
    out += "<TITLE>";
    out += title;
    AppendLine(out, "</TITLE>");
    if (!m_options.CharSet.empty()) {
        out += "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=";
        out += m_options.CharSet;
        AppendLine(out, "\">");
    }
    AppendLine(out, "</HEAD>");
    out += "<BODY";
    AppendAttribute(out, "BACKGROUND", m_options.BGImage);
    AppendAttribute(out, "TEXT", m_options.TextColor);
    AppendAttribute(out, "BGCOLOR", m_options.BGColor);
    AppendLine(out, ">");
    out += "<DIV ALIGN='center'><FONT SIZE=\"+2\"><B>";
    out += title;
    AppendLine(out, "</B></FONT></DIV><BR>");
}

void PageFrame::appendEnd(ConversionHost& host, std::string& out) const {
    if (m_format.closing != nullptr)
        m_format.closing(FormatFrame{m_options, m_tags, host, m_nameSuffix}, out);
    // These end texts already carry their CR LF, so they are appended without AppendLine.
    if (!m_fontTag.empty()) out += m_tags.fontEndLine;
    if (m_centring) out += m_tags.centreEndLine;
    if (host.webPageValue() != 0) appendPageEnd(host, out);
}

// The footer holds the user's own markup: it is written as typed, in both
// styles.
void PageFrame::appendPageEnd(ConversionHost& host, std::string& out) const {
    const std::string_view footer = FooterText(m_options.Footer);
    const bool html5 = m_options.Style == PageStyle::Html5;
    // The footer element is written only when it has something to hold: with an empty footer and
    // the credit switched off, both of its tags are left out.
    const bool footerLandmark = html5 && (!footer.empty() || m_options.Credit);
    if (html5) AppendLine(out, "</main>");
    if (footerLandmark) AppendLine(out, "<footer>");
    if (!footer.empty()) AppendFooterLines(out, footer);
    if (m_options.Credit) {
        std::string dateTime = host.longDateText();
        dateTime += ' ';
        dateTime += host.mediumTimeText();
        if (html5)
            AppendHtml5Credit(m_options, dateTime, out);
        else
            appendClassicCredit(dateTime, out);
    }
    if (footerLandmark) AppendLine(out, "</footer>");
    if (html5)
        AppendHtml5PageEnd(out);
    else
        AppendLine(out, "</BODY></HTML>");
}

void PageFrame::appendClassicCredit(std::string_view dateTime, std::string& out) const {
    AppendLine(out, "<BR><HR>");
    out += "<DIV ALIGN='center'>Web Page created with ";
    out += m_options.ProgramName;
    out += " v";
    out += kVersionText;
    AppendLine(out, "<BR>");
    out += "<A HREF=\"";
    out += HomePageAddress;
    out += "\">";
    out += HomePageAddress;
    AppendLine(out, "</A><BR>");
    out += dateTime;
    AppendLine(out, "</DIV><BR><BR>");
}

}  // namespace qv
