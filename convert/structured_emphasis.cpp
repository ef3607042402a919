#include "convert/structured_emphasis.h"

#include <algorithm>
#include <array>

#include "text/link_recognition.h"

namespace qv {
namespace {

constexpr bool IsMark(char c) { return c == '*' || c == '_' || c == '/'; }

constexpr std::array<bool, 256> kMarks = [] {
    std::array<bool, 256> t{};
    t['*'] = t['_'] = t['/'] = t['['] = true;
    return t;
}();

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}
constexpr bool OpensAfter(char c) {
    return IsBlank(c) || c == '(' || c == '[' || c == '"' || c == '\'';
}
constexpr bool ClosesBefore(char c) {
    return IsBlank(c) || c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' ||
           c == ')' || c == ']' || c == '"' || c == '\'';
}

}  // namespace

bool MayHoldEmphasis(std::string_view line) {
    for (const char c : line)
        if (kMarks[static_cast<unsigned char>(c)]) return true;
    return false;
}

EmphasisSpan FindEmphasis(std::string_view line, std::size_t from, const LinkSwitches& switches) {
    for (std::size_t at = from; at < line.size(); ++at) {
        const char mark = line[at];
        if (!IsMark(mark) || (at > 0 && !OpensAfter(line[at - 1]))) continue;
        // "**" marks as "*" does; "__" leads names ("__init__") and "//" an
        // address's path, so they mark nothing.
        const std::size_t marks =
            mark == '*' && at + 1 < line.size() && line[at + 1] == mark ? 2 : 1;
        const std::size_t inner = at + marks;
        if (inner >= line.size() || !IsWordByte(line[inner])) continue;
        // The marks inside an address are the address's: look past it.
        const std::size_t pieceEnd = std::min(line.find_first_of(" \t", at), line.size());
        const LinkSpans link = RecogniseLink(line.substr(at, pieceEnd - at), switches);
        const std::size_t past =
            link.kind == LinkKind::Anchor ? at + link.lead.size() + link.core.size() : inner;
        const std::size_t close = line.find(mark, past);
        if (close == std::string_view::npos) return {};
        const std::size_t after = close + marks;
        const bool closes =
            !IsBlank(line[close - 1]) && after <= line.size() &&
            line.substr(close, marks).find_first_not_of(mark) == std::string_view::npos &&
            (after == line.size() || ClosesBefore(line[after]));
        if (!closes) {
            at = close - 1;  // that mark may still open a run of its own
            continue;
        }
        return {mark == '*' ? EmphasisSpan::Kind::Strong : EmphasisSpan::Kind::Stress, at, close,
                marks};
    }
    return {};
}

MarkedLink FindMarkedLink(std::string_view line, std::size_t from, const LinkSwitches& switches) {
    for (std::size_t open = line.find('[', from); open != std::string_view::npos;
         open = line.find('[', open + 1)) {
        const std::size_t middle = line.find("](", open + 1);
        if (middle == std::string_view::npos) return {};
        const std::string_view text = line.substr(open + 1, middle - open - 1);
        if (text.empty() || text.find_first_of("[]") != std::string_view::npos) continue;
        const std::size_t close = line.find(')', middle + 2);
        if (close == std::string_view::npos) return {};
        const std::string_view address = line.substr(middle + 2, close - middle - 2);
        if (address.empty() || address.find_first_of(" \t") != std::string_view::npos) continue;
        const LinkSpans link = RecogniseLink(address, switches);
        if (link.kind != LinkKind::Anchor || !link.lead.empty() || !link.trail.empty()) continue;
        return {open, close + 1, text, link};
    }
    return {};
}

}  // namespace qv
