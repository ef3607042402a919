// Everything a document holds around its body lines: head, heading, centring,
// font tag, the opening and closing of each format, footer and credit block.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "convert/page_style.h"

namespace qv {

class ConversionHost;
struct ConversionOptions;
struct FormatTraits;
struct PageTags;

// The frame of one run. Everything it derives from the options (font tag,
// list tag) is derived once, when it is made; the window values it needs
// (web page box, title, Go button box, the clock) are read from the host at
// the moment each part is written. Texts are written unescaped: they are
// the page author's own markup and attribute values.
class PageFrame {
public:
    PageFrame(const ConversionOptions& options, bool centring, std::string nameSuffix);

    // Why the chosen format refuses these options ("HTML List" with a list
    // type other than ordered or unordered); empty when the run may go on.
    // A refused run writes nothing.
    std::string_view refusal() const;

    // The title an HTML5 page takes when the title field is unset (see
    // PageTitle); none by default.
    void setFallbackTitle(std::string title) { m_fallbackTitle = std::move(title); }

    // Appends the head and heading (free-standing page), the centring block's
    // start, the font tag and the format's opening, in the options' page
    // style.
    void appendStart(ConversionHost& host, std::string& out) const;

    // Appends the format's closing, the ends of the font tag and of the
    // centring block, and the footer, the credit block (unless switched off)
    // and the page's end (free-standing page).
    void appendEnd(ConversionHost& host, std::string& out) const;

private:
    void appendClassicHead(std::string_view title, std::string& out) const;
    void appendPageEnd(ConversionHost& host, std::string& out) const;
    void appendClassicCredit(std::string_view dateTime, std::string& out) const;

    const ConversionOptions& m_options;
    const FormatTraits& m_format;
    const PageTags& m_tags;
    bool m_centring;
    std::string m_nameSuffix;
    std::string m_fontTag;
    std::string m_fallbackTitle;
};

// The font size the font tag carries: in a format that enlarges the font
// ("Retain original format": the preformatted text is set smaller) a whole
// number grows by one, an empty size becomes "+1" when a face is named, and a
// size that is no whole number is kept as typed; in every other format the
// size as typed.
std::string EffectiveFontSize(const ConversionOptions& options);

// "<FONT FACE=... SIZE=... COLOR=...>" with the attributes that have a value,
// or empty when none has.
std::string FontTag(const ConversionOptions& options);

// The page style's "UL" for the list type "unordered", "OL" for "ordered",
// in any letter case; empty for any other text.
std::string_view ListTag(std::string_view listType, const PageTags& tags);
inline std::string_view ListTag(std::string_view listType) {
    return ListTag(listType, TagsOf(PageStyle::Classic));
}

// The footer as it goes into the page: without surrounding spaces and
// trailing line ends; empty when the field still holds one of its two
// placeholder texts.
std::string_view FooterText(std::string_view footer);

}  // namespace qv
