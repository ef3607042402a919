/*
 * Recognises headings by the look of a single line and fits them into a document. The three
 * finders return level 0 for a line that is no heading, and otherwise a view into the caller's
 * text, which must outlive the result. HeadingIds carries state from one heading to the next, so
 * its levels and numbers come out right only when headings arrive in document order.
 */
#include "convert/structured_headings.h"

#include <algorithm>
#include <charconv>

#include "text/byte_class.h"

namespace qv {
namespace {

constexpr std::size_t kLongestTitle = 60;
constexpr int kDeepestLevel = 6;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && IsSpaceOrTab(text.back())) text.remove_suffix(1);
    return text;
}

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so a two-byte "é"
// counts once and accented titles get the same limit as plain ones.
std::size_t Characters(std::string_view text) {
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters;
}

// Every word of four or more letters starts with a capital.
bool IsTitleCase(std::string_view title) {
    std::size_t at = 0;
    while (at < title.size()) {
        while (at < title.size() && !IsLetter(title[at])) ++at;
        const std::size_t start = at;
        while (at < title.size() && IsLetter(title[at])) ++at;
        if (at - start >= 4 && !IsUpper(title[start])) return false;
    }
    return true;
}

}  // namespace

HeadingLine FindHashHeading(std::string_view text) {
    std::size_t hashes = 0;
    while (hashes < text.size() && text[hashes] == '#') ++hashes;
    if (hashes == 0 || hashes > 6 || hashes >= text.size() || !IsSpaceOrTab(text[hashes]))
        return {};
    std::string_view title = TrimEnd(text.substr(hashes));
    while (!title.empty() && IsSpaceOrTab(title.front())) title.remove_prefix(1);
    // "## Options ##": the closing hashes are the line's frame, not its title.
    std::string_view open = title;
    while (!open.empty() && open.back() == '#') open.remove_suffix(1);
    // Hashes joined to a word belong to the title: "# C#" keeps "C#". A title of hashes alone, as
    // in "## ##", becomes empty here and is refused below.
    if (open.size() < title.size() && (open.empty() || IsSpaceOrTab(open.back())))
        title = TrimEnd(open);
    if (title.empty()) return {};
    return {std::min(static_cast<int>(hashes) + 1, kDeepestLevel), title};
}

HeadingLine FindStarHeading(std::string_view text) {
    std::size_t stars = 0;
    while (stars < text.size() && text[stars] == '*') ++stars;
    if (stars < 2 || stars > 6 || stars >= text.size() || text[stars] != ' ') return {};
    const std::string_view title = TrimEnd(text.substr(stars + 1));
    if (title.empty() || title.front() == ' ' || title.find('*') != std::string_view::npos)
        return {};
    return {std::min(static_cast<int>(stars) + 1, kDeepestLevel), title};
}

HeadingLine FindNumberedHeading(std::string_view text) {
    text = TrimEnd(text);
    if (text.empty() || !IsDigit(text.front()) || Characters(text) > kLongestTitle) return {};
    int numbers = 0;
    std::size_t at = 0;
    bool endsWithDot = false;
    // Each pass takes one number and the dot after it. "2.3 Options" leaves two numbers and no
    // final dot, hence level 3, while "1.Intro" stops at a letter and is refused below.
    while (at < text.size() && IsDigit(text[at])) {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        if (at - start > 3) return {};  // a year or a quantity, not a section
        ++numbers;
        endsWithDot = at < text.size() && text[at] == '.';
        if (endsWithDot) ++at;
    }
    if (at >= text.size() || !IsSpaceOrTab(text[at])) return {};
    if (numbers == 1 && !endsWithDot) return {};  // "3 apples"
    while (at < text.size() && IsSpaceOrTab(text[at])) ++at;
    const std::string_view title = text.substr(at);
    if (title.empty() || !IsUpper(title.front()) || HasClass(title.back(), kPunct)) return {};
    if (numbers == 1 && !IsTitleCase(title)) return {};
    return {numbers + 1 > kDeepestLevel ? kDeepestLevel : numbers + 1, text};
}

void HeadingIds::Slug(std::string_view text, std::string& id) {
    id.clear();
    bool gap = false;
    for (const char c : text) {
        if (IsLetter(c) || IsDigit(c)) {
            // The hyphen waits for the next kept byte, so none leads or trails: "What's new?"
            // gives "what-s-new".
            if (gap && !id.empty()) id += '-';
            gap = false;
            id += ToLowerAscii(c);
        } else {
            gap = true;
        }
    }
    // "2.3 Options" becomes "section-2-3-options", and a text with no ASCII letter or digit just
    // "section".
    if (id.empty() || !IsLetter(id.front())) id.insert(0, id.empty() ? "section" : "section-");
}

void HeadingIds::appendNumber(std::string_view slug, std::string& out) {
    // A slug holds no "_": a number after one keeps the ids apart, and can
    // be no other heading's slug.
    m_key.assign(slug);
    // A new slug starts at 0, so its first heading counts 1 and stays bare. From here on only the
    // copied key is read: `slug` may be a view of `out` itself, whose bytes can move when it
    // grows.
    const unsigned given = ++m_given[m_key];
    if (given == 1) return;
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, given).ptr;
    (out += '_').append(digits, end);
}

// Headings shown as deep or deeper are closed first, so the last one left is the parent. Shown
// levels 2, 4, 4, 3 are placed at 2, 3, 3, 3.
int HeadingIds::place(int level) {
    while (!m_open.empty() && m_open.back().shown >= level) m_open.pop_back();
    const int placed = m_open.empty() ? 2 : m_open.back().placed + 1;
    m_open.push_back({level, placed});
    return placed;
}

}  // namespace qv
