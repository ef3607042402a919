// Checks that a document holds no markup it did not mean to write: every "<"
// and ">" belongs to a well-formed tag of the program's own set, no attribute
// value breaks out of its quotes, and no link opens a script or data scheme.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::checks {

// Which of the two page styles a document is in: they use different tags.
enum class Markup { Classic, Html5 };

namespace detail {

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The tags the program writes and the attributes each may carry.
struct TagRule {
    std::string_view name;
    std::array<std::string_view, 4> attributes;
};

inline constexpr std::array<TagRule, 33> kTagRules = {{
    {"HTML", {}},
    {"HEAD", {}},
    {"TITLE", {}},
    {"META", {"HTTP-EQUIV", "CONTENT"}},
    {"BODY", {"BACKGROUND", "TEXT", "BGCOLOR"}},
    {"DIV", {"ALIGN"}},
    {"FONT", {"FACE", "SIZE", "COLOR"}},
    {"B", {}},
    {"I", {}},
    {"BR", {}},
    {"HR", {}},
    {"P", {}},
    {"H2", {"ID"}},
    {"H3", {"ID"}},
    {"H4", {"ID"}},
    {"H5", {"ID"}},
    {"H6", {"ID"}},
    {"STRONG", {}},
    {"EM", {}},
    {"BLOCKQUOTE", {}},
    {"PRE", {}},
    {"UL", {}},
    {"OL", {"TYPE", "START"}},
    {"LI", {}},
    {"TABLE", {"BORDER"}},
    {"TR", {}},
    {"TD", {}},
    {"TH", {}},
    {"FORM", {"NAME"}},
    {"SELECT", {"NAME"}},
    {"OPTION", {"VALUE"}},
    {"INPUT", {"TYPE", "VALUE", "onClick"}},
    {"A", {"HREF"}},
}};

// The tags an HTML5 page holds, and their attributes.
inline constexpr std::array<TagRule, 43> kHtml5TagRules = {{
    {"html", {"lang"}},
    {"head", {}},
    {"title", {}},
    {"meta", {"charset", "name", "content"}},
    {"link", {"rel", "href"}},
    {"style", {}},
    {"body", {}},
    {"h1", {"id"}},
    {"h2", {"id"}},
    {"h3", {"id"}},
    {"h4", {"id"}},
    {"h5", {"id"}},
    {"h6", {"id"}},
    {"p", {"class"}},
    {"br", {}},
    {"hr", {}},
    {"a", {"href"}},
    {"ul", {}},
    {"ol", {"type", "start"}},
    {"li", {}},
    {"table", {"border"}},
    {"thead", {}},
    {"tbody", {}},
    {"tr", {}},
    {"td", {}},
    {"th", {"scope"}},
    {"strong", {}},
    {"em", {}},
    {"b", {}},
    {"i", {}},
    {"blockquote", {}},
    {"pre", {"tabindex"}},
    {"code", {}},
    {"div", {"class", "style", "align", "tabindex"}},
    {"header", {}},
    {"main", {}},
    {"footer", {}},
    {"nav", {"aria-label"}},
    {"form", {"name"}},
    {"label", {}},
    {"select", {"name", "aria-label"}},
    {"option", {"value"}},
    {"input", {"type", "value", "onclick"}},
}};

inline const TagRule* FindTag(std::string_view name, Markup markup = Markup::Classic) {
    if (markup == Markup::Html5) {
        for (const TagRule& rule : kHtml5TagRules)
            if (rule.name == name) return &rule;
        return nullptr;
    }
    for (const TagRule& rule : kTagRules)
        if (rule.name == name) return &rule;
    return nullptr;
}

inline bool Allows(const TagRule& rule, std::string_view attribute) {
    for (const std::string_view known : rule.attributes)
        if (!known.empty() && known == attribute) return true;
    return false;
}

// The character reference at `at` as a browser decodes it in an attribute
// value: numeric ones (also without their ";") and the few named ones that
// matter here. Answers its length, or 0 when none starts there.
inline std::size_t DecodeReference(std::string_view text, std::size_t at, std::uint32_t& decoded) {
    static constexpr struct {
        std::string_view name;
        char value;
    } kNamed[] = {{"&colon;", ':'}, {"&tab;", '\t'}, {"&newline;", '\n'}, {"&quot;", '"'},
                  {"&amp;", '&'},   {"&lt;", '<'},   {"&gt;", '>'},       {"&apos;", '\''}};
    for (const auto& named : kNamed) {
        if (text.size() - at < named.name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < named.name.size(); ++k)
            same = same && Lower(text[at + k]) == named.name[k];
        if (same) {
            decoded = static_cast<unsigned char>(named.value);
            return named.name.size();
        }
    }
    if (text.size() - at < 3 || text[at + 1] != '#') return 0;
    std::size_t i = at + 2;
    const bool hex = text[i] == 'x' || text[i] == 'X';
    if (hex) ++i;
    const std::size_t first = i;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = Lower(text[i]);
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0) break;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (value > 0x10FFFF) value = 0x110000;
    }
    if (i == first) return 0;
    if (i < text.size() && text[i] == ';') ++i;
    decoded = value == 0 || value > 0x10FFFF ? 0xFFFD : static_cast<std::uint32_t>(value);
    return i - at;
}

// The scheme of a link as a browser finds it, lower-cased; empty when the
// value has none (a relative address). References are decoded, tabs and line
// breaks dropped anywhere, spaces and controls at the front.
inline std::string BrowserScheme(std::string_view href) {
    std::string url;
    for (std::size_t i = 0; i < href.size();) {
        std::uint32_t c = static_cast<unsigned char>(href[i]);
        const std::size_t used = href[i] == '&' ? DecodeReference(href, i, c) : 0;
        i += used > 0 ? used : 1;
        if (c == '\t' || c == '\n' || c == '\r') continue;
        if (url.empty() && c <= 0x20) continue;
        url.push_back(c < 0x80 ? Lower(static_cast<char>(c)) : '\x80');
    }
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !(url[0] >= 'a' && url[0] <= 'z')) return {};
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))
            return {};
    }
    return url.substr(0, colon);
}

inline std::string Where(std::string_view doc, std::size_t at, std::string_view what) {
    const std::size_t from = at < 40 ? 0 : at - 40;
    std::string text(what);
    text += " at byte " + std::to_string(at) + ": \"";
    for (char c : doc.substr(from, 80)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7f) {
            text += c;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            text += "\\x";
            text += kHex[b >> 4];
            text += kHex[b & 15];
        }
    }
    return text + "\"";
}

}  // namespace detail

// True when a browser would open the link `href` as script or data.
inline bool OpensScript(std::string_view href) {
    const std::string scheme = detail::BrowserScheme(href);
    return scheme == "javascript" || scheme == "vbscript" || scheme == "data";
}

// Answers an empty text when `doc` is sound, else what is wrong and where.
// An HTML5 page may start with its doctype, and its style sheet (a <style>
// element's text, which is the program's own) is not markup.
inline std::string FindUnsoundMarkup(std::string_view doc, Markup markup = Markup::Classic) {
    using namespace detail;
    constexpr std::string_view kDoctype = "<!DOCTYPE html>";
    // ESC switches a stateful decoder into a mode where our quotes and
    // brackets read as other characters: no byte-wise check holds after it.
    if (const std::size_t escape = doc.find('\x1B'); escape != std::string_view::npos)
        return Where(doc, escape, "the escape byte 1B");
    std::size_t i = markup == Markup::Html5 && doc.starts_with(kDoctype) ? kDoctype.size() : 0;
    while ((i = doc.find_first_of("<>", i)) != std::string_view::npos) {
        if (doc[i] == '>') return Where(doc, i, "\">\" outside a tag");
        const std::size_t start = i++;
        if (i < doc.size() && doc[i] == '/') ++i;
        const std::size_t nameStart = i;
        while (i < doc.size() && (IsLetter(doc[i]) || (i > nameStart && IsDigit(doc[i])))) ++i;
        const std::string_view name = doc.substr(nameStart, i - nameStart);
        const TagRule* rule = FindTag(name, markup);
        if (rule == nullptr) return Where(doc, start, "\"<\" that starts no tag of the program");
        const bool closing = doc[nameStart - 1] == '/';
        std::string seen = " ";  // attributes met so far, each followed by a space
        while (true) {
            while (i < doc.size() && IsBlank(doc[i])) ++i;
            if (i >= doc.size()) return Where(doc, start, "unterminated tag");
            if (doc[i] == '>') break;
            const std::size_t attrStart = i;
            while (i < doc.size() && (IsLetter(doc[i]) || doc[i] == '-')) ++i;
            if (i == attrStart) return Where(doc, i, "malformed tag");
            const std::string_view attr = doc.substr(attrStart, i - attrStart);
            if (closing || !Allows(*rule, attr))
                return Where(doc, attrStart, "attribute the program never writes");
            std::string key(1, ' ');  // built by appends: g++ 12 misjudges " " + string at -O3
            key += attr;
            key += ' ';
            if (seen.find(key) != std::string::npos)
                return Where(doc, attrStart, "attribute written twice");
            seen += key;
            if (i >= doc.size() || doc[i] != '=') continue;  // an attribute without a value
            ++i;
            std::string_view value;
            if (i < doc.size() && (doc[i] == '"' || doc[i] == '\'')) {
                const std::size_t close = doc.find(doc[i], i + 1);
                if (close == std::string_view::npos)
                    return Where(doc, i, "unterminated attribute value");
                value = doc.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < doc.size() && !IsBlank(doc[i]) && doc[i] != '>' && doc[i] != '<' &&
                       doc[i] != '"' && doc[i] != '\'' && doc[i] != '=' && doc[i] != '`')
                    ++i;
                if (i == valueStart) return Where(doc, i, "malformed attribute value");
                value = doc.substr(valueStart, i - valueStart);
            }
            if (value.find_first_of("<>") != std::string_view::npos)
                return Where(doc, attrStart, "markup inside an attribute value");
            const bool link =
                (name == "A" && attr == "HREF") || (name == "OPTION" && attr == "VALUE") ||
                (name == "a" && attr == "href") || (name == "option" && attr == "value");
            if (link && OpensScript(value))
                return Where(doc, attrStart, "link to a script or data scheme");
            if (i < doc.size() && !IsBlank(doc[i]) && doc[i] != '>')
                return Where(doc, i, "attribute value followed by stray text");
        }
        ++i;
        if (markup == Markup::Html5 && name == "style" && !closing) {
            const std::size_t end = doc.find("</style>", i);
            if (end == std::string_view::npos) return Where(doc, start, "unterminated style sheet");
            i = end;
        }
    }
    return {};
}

}  // namespace qv::checks
