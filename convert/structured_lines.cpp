#include "convert/structured_lines.h"

#include <array>

namespace qv {
namespace {

constexpr std::string_view kBullet = "\xE2\x80\xA2";  // U+2022 in UTF-8
constexpr std::size_t kMostDigits = 9;                // keeps the number within 32 bits
constexpr std::size_t kLongestHeading = 60;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr std::size_t NextTabStop(std::size_t column) { return (column / 8 + 1) * 8; }

// Where the first byte other than a space or a tab stands; the size when
// there is none. A plain loop: a set of two for find_first_not_of costs a
// library call per byte.
std::size_t FirstNonBlank(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpaceOrTab(text[at])) ++at;
    return at;
}

// The marker's end once its own bytes are known: a space must follow, and
// up to three more count with it (more would start preformatted text).
ListMarker Finish(ListMarker marker, std::string_view text, std::size_t bytes,
                  std::size_t columns) {
    if (bytes >= text.size() || text[bytes] != ' ') return {};
    std::size_t spaces = 1;
    while (spaces < 4 && bytes + spaces < text.size() && text[bytes + spaces] == ' ') ++spaces;
    marker.bytes = bytes + spaces;
    marker.columns = columns + spaces;
    return marker;
}

}  // namespace

Outdented Outdent(std::string_view text, std::size_t columns) {
    std::size_t at = 0, column = 0;
    while (column < columns && at < text.size() && IsSpaceOrTab(text[at])) {
        column = text[at] == '\t' ? NextTabStop(column) : column + 1;
        ++at;
    }
    return {column > columns ? column - columns : 0, text.substr(at)};
}

ListMarker FindListMarker(std::string_view text) {
    if (text.empty()) return {};
    const char first = text[0];
    if (first == '*' || first == '-' || first == '+')
        return Finish({ListMarker::Kind::Bullet}, text, 1, 1);
    if (first == 'o' && text.size() > 1 && text[1] == ' ') {
        ListMarker bullet{ListMarker::Kind::Bullet};
        bullet.letterO = true;
        return Finish(bullet, text, 1, 1);
    }
    if (text.starts_with(kBullet))
        return Finish({ListMarker::Kind::Bullet}, text, kBullet.size(), 1);
    std::size_t digits = 0;
    std::uint32_t number = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        if (++digits > kMostDigits) return {};
        number = number * 10 + static_cast<std::uint32_t>(text[digits - 1] - '0');
    }
    ListMarker marker;
    if (digits > 0) {
        marker = {ListMarker::Kind::Number, number};
    } else if (IsUpper(first) || IsLower(first)) {
        const char lower = IsUpper(first) ? static_cast<char>(first + 32) : first;
        marker = {ListMarker::Kind::Letter, static_cast<std::uint32_t>(lower - 'a' + 1),
                  IsUpper(first)};
        digits = 1;
    } else {
        return {};
    }
    if (digits >= text.size() || (text[digits] != '.' && text[digits] != ')')) return {};
    return Finish(marker, text, digits + 1, digits + 1);
}

bool IsLineOf(std::string_view text, char mark) {
    const std::size_t first = FirstNonBlank(text);
    if (first == text.size() || text[first] != mark) return false;
    std::size_t end = first;
    while (end < text.size() && text[end] == mark) ++end;
    return end - first >= 3 && FirstNonBlank(text.substr(end)) == text.size() - end;
}

bool IsRule(std::string_view text) {
    const std::size_t first = FirstNonBlank(text);
    if (first == text.size()) return false;
    const char mark = text[first];
    return (mark == '-' || mark == '*' || mark == '_') && IsLineOf(text, mark);
}

bool LooksLikeCapitalHeading(std::string_view text) {
    std::size_t characters = 0;
    bool letter = false;
    for (const char c : text) {
        if (IsLower(c)) return false;
        letter = letter || IsUpper(c);
        // A UTF-8 sequence counts once: its continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > kLongestHeading)
            return false;
    }
    return letter;
}

bool LooksCentred(std::size_t column, std::string_view text) {
    if (column < 8 || text.empty() || !IsUpper(text.front()) || HasClass(text.back(), kPunct))
        return false;
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters > kLongestHeading) return false;
    const std::size_t twiceMiddle = 2 * column + characters;
    return twiceMiddle >= 60 && twiceMiddle <= 84;
}

int ProseScore(std::string_view text) {
    while (!text.empty() && IsSpaceOrTab(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;
    // One table look per byte: what a byte is to the score.
    enum : std::uint8_t { kOther, kLetter, kBlank, kCode };
    static constexpr std::array<std::uint8_t, 256> kKinds = [] {
        std::array<std::uint8_t, 256> kinds{};
        for (std::size_t c = 'a'; c <= 'z'; ++c) kinds[c] = kinds[c - 32] = kLetter;
        for (std::size_t c = 0x80; c < 256; ++c) kinds[c] = kLetter;  // most likely a letter
        kinds[' '] = kinds['\t'] = kBlank;
        for (const char c : std::string_view("{}<>=$|\\`~#&"))
            kinds[static_cast<unsigned char>(c)] = kCode;
        return kinds;
    }();
    std::size_t words = 1, letters = 0, others = 0, blanks = 0;
    bool codeByte = false, gap = false;
    for (const char c : text) {
        const std::uint8_t kind = kKinds[static_cast<unsigned char>(c)];
        if (kind == kBlank) {
            ++blanks;
            gap = gap || blanks == 2;
            continue;
        }
        words += blanks > 0 ? 1 : 0;
        blanks = 0;
        letters += kind == kLetter ? 1 : 0;
        others += kind == kLetter ? 0 : 1;
        codeByte = codeByte || kind == kCode;
    }
    int score = IsUpper(text.front()) ? 1 : 0;  // commands mostly start in lower case
    if (words >= 4) ++score;
    if (letters >= 4 * others) ++score;
    const char last = text.back();
    if (HasClass(last, kPunct) || last == ')') ++score;
    if (codeByte) score -= 4;
    if (gap) score -= 4;
    return score;
}

}  // namespace qv
