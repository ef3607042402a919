// Checks that a document holds no markup it did not mean to write: every "<"
// and ">" belongs to a well-formed tag of the program's own set, no attribute
// value breaks out of its quotes, and no link opens a script or data scheme.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv::checks {

namespace detail {

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The tags the program writes and the attributes each may carry.
struct TagRule {
    std::string_view name;
    std::array<std::string_view, 4> attributes;
};

inline constexpr std::array<TagRule, 25> kTagRules = {{
    {"HTML", {}}, {"HEAD", {}}, {"TITLE", {}}, {"META", {"HTTP-EQUIV", "CONTENT"}},
    {"BODY", {"BACKGROUND", "TEXT", "BGCOLOR"}}, {"DIV", {"ALIGN"}}, {"FONT", {"FACE", "SIZE", "COLOR"}},
    {"B", {}}, {"I", {}}, {"BR", {}}, {"HR", {}}, {"P", {}}, {"PRE", {}}, {"UL", {}}, {"OL", {}},
    {"LI", {}}, {"TABLE", {"BORDER"}}, {"TR", {}}, {"TD", {}}, {"TH", {}}, {"FORM", {"NAME"}},
    {"SELECT", {"NAME"}}, {"OPTION", {"VALUE"}}, {"INPUT", {"TYPE", "VALUE", "onClick"}},
    {"A", {"HREF"}},
}};

inline const TagRule* FindTag(std::string_view name) {
    for (const TagRule& rule : kTagRules)
        if (rule.name == name) return &rule;
    return nullptr;
}

inline bool Allows(const TagRule& rule, std::string_view attribute) {
    for (const std::string_view known : rule.attributes)
        if (!known.empty() && known == attribute) return true;
    return false;
}

inline int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The value as a browser takes it for a link: character references decoded
// (numeric ones also without their ";"), tabs and line ends dropped, leading
// controls and spaces skipped, letters in lower case.
inline std::string UrlAsBrowserSeesIt(std::string_view value) {
    std::string url;
    for (std::size_t i = 0; i < value.size();) {
        char c = value[i];
        if (c == '&' && i + 1 < value.size() && value[i + 1] == '#') {
            std::size_t j = i + 2;
            const bool hex = j < value.size() && Lower(value[j]) == 'x';
            if (hex) ++j;
            long code = 0;
            const std::size_t digits = j;
            while (j < value.size() && code < 0x110000) {
                const int d = hex ? HexValue(value[j]) : (value[j] >= '0' && value[j] <= '9' ? value[j] - '0' : -1);
                if (d < 0) break;
                code = code * (hex ? 16 : 10) + d;
                ++j;
            }
            if (j > digits) {
                if (j < value.size() && value[j] == ';') ++j;
                c = code < 128 ? static_cast<char>(code) : '?';
                i = j;
                if (c != '\t' && c != '\n' && c != '\r') url += Lower(c);
                continue;
            }
        }
        static constexpr std::array<std::pair<std::string_view, char>, 4> kNamed = {{
            {"&colon;", ':'}, {"&tab;", '\t'}, {"&newline;", '\n'}, {"&amp;", '&'}}};
        bool named = false;
        for (const auto& [entity, meaning] : kNamed) {
            if (value.size() - i >= entity.size()) {
                bool same = true;
                for (std::size_t k = 0; k < entity.size() && same; ++k)
                    same = Lower(value[i + k]) == entity[k];
                if (same) {
                    if (meaning != '\t' && meaning != '\n') url += meaning;
                    i += entity.size();
                    named = true;
                    break;
                }
            }
        }
        if (named) continue;
        if (c != '\t' && c != '\n' && c != '\r' &&
            !(url.empty() && static_cast<unsigned char>(c) <= 0x20))
            url += Lower(c);
        ++i;
    }
    return url;
}

inline bool OpensScript(std::string_view value) {
    const std::string url = UrlAsBrowserSeesIt(value);
    for (const std::string_view scheme : {"javascript:", "vbscript:", "data:"})
        if (url.compare(0, scheme.size(), scheme) == 0) return true;
    return false;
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

// Answers an empty text when `doc` is sound, else what is wrong and where.
inline std::string FindUnsoundMarkup(std::string_view doc) {
    using namespace detail;
    std::size_t i = 0;
    while ((i = doc.find_first_of("<>", i)) != std::string_view::npos) {
        if (doc[i] == '>') return Where(doc, i, "\">\" outside a tag");
        const std::size_t start = i++;
        if (i < doc.size() && doc[i] == '/') ++i;
        const std::size_t nameStart = i;
        while (i < doc.size() && IsLetter(doc[i])) ++i;
        const std::string_view name = doc.substr(nameStart, i - nameStart);
        const TagRule* rule = FindTag(name);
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
            if (closing || !Allows(*rule, attr)) return Where(doc, attrStart, "attribute the program never writes");
            std::string key(1, ' ');  // built by appends: g++ 12 misjudges " " + string at -O3
            key += attr;
            key += ' ';
            if (seen.find(key) != std::string::npos) return Where(doc, attrStart, "attribute written twice");
            seen += key;
            if (i >= doc.size() || doc[i] != '=') continue;  // an attribute without a value
            ++i;
            std::string_view value;
            if (i < doc.size() && (doc[i] == '"' || doc[i] == '\'')) {
                const std::size_t close = doc.find(doc[i], i + 1);
                if (close == std::string_view::npos) return Where(doc, i, "unterminated attribute value");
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
            const bool link = (name == "A" && attr == "HREF") || (name == "OPTION" && attr == "VALUE");
            if (link && OpensScript(value)) return Where(doc, attrStart, "link to a script or data scheme");
            if (i < doc.size() && !IsBlank(doc[i]) && doc[i] != '>')
                return Where(doc, i, "attribute value followed by stray text");
        }
        ++i;
    }
    return {};
}

}  // namespace qv::checks
