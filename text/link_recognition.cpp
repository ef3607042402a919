#include "text/link_recognition.h"

#include <algorithm>

#include "text/byte_class.h"
#include "text/byte_scan.h"
#include "text/link_writer.h"
#include "text/unsafe_scheme.h"
#include "text/utf8.h"

namespace qv {

namespace {

constexpr std::string_view kSchemeMark = "://";
constexpr std::string_view kQuotEntity = "&quot;";
constexpr std::size_t kShortestAddress = 4;  // "x://", "www.", "ftp."; an e-mail needs 6

// The bracket pair around `core`, cut off it; both empty when there is none.
void CutBrackets(std::string_view& core, std::string_view& opening, std::string_view& closing) {
    opening = closing = {};
    if (core.size() < 2) return;
    const char first = core.front();
    const char last = core.back();
    if ((first == '(' && last == ')') || (first == '[' && last == ']') ||
        (first == '{' && last == '}')) {
        opening = core.substr(0, 1);
        closing = core.substr(core.size() - 1);
        core = core.substr(1, core.size() - 2);
    }
}

// The quote around `core`, cut off both ends; empty when there is none.
std::string_view CutQuote(std::string_view& core) {
    std::string_view quote;
    if (core.empty()) return quote;
    if (core.front() == '&') {
        if (core.size() >= 2 * kQuotEntity.size() && StartsWithLowerAscii(core, kQuotEntity) &&
            EndsWithLowerAscii(core, kQuotEntity))
            quote = kQuotEntity;
    } else if ((core.front() == '\'' || core.front() == '"') && core.size() >= 2 &&
               core.back() == core.front()) {
        quote = core.substr(0, 1);
    }
    if (!quote.empty()) core = core.substr(quote.size(), core.size() - 2 * quote.size());
    return quote;
}

// The spans of a piece with a scheme: the trailing mark, brackets and quotes
// stand outside the anchor. Declined when the address is no link to write.
LinkSpans SchemeSpans(std::string_view piece, bool removePunctuation) {
    std::string_view core = piece;
    std::string_view mark;
    if (removePunctuation && !EndsWithLowerAscii(piece, kQuotEntity) && !core.empty() &&
        HasClass(core.back(), kPunct)) {
        mark = core.substr(core.size() - 1);
        core.remove_suffix(1);
    }
    std::string_view opening, closing;
    CutBrackets(core, opening, closing);
    const std::string_view quote = CutQuote(core);

    const std::size_t schemeEnd = core.find(kSchemeMark);
    const std::string_view scheme = core.substr(0, schemeEnd);
    if (schemeEnd == std::string_view::npos ||
        std::any_of(scheme.begin(), scheme.end(), [](char c) { return HasClass(c, kPunct); }) ||
        IsUnsafeScheme(scheme))
        return {LinkKind::Declined, {}, {}, {}, piece};

    // The closing bracket and the mark end the piece side by side.
    const std::string_view end = piece.substr(piece.size() - closing.size() - mark.size());
    return {LinkKind::Anchor, {opening, quote}, {quote, end}, {}, core};
}

bool IsEmailAddress(std::string_view piece) {
    const std::size_t at = piece.find('@');
    const std::size_t dot = piece.find('.');
    return piece.size() >= 6 && at != std::string_view::npos && at >= 1 &&
           dot != std::string_view::npos && dot >= 1;
}

// An e-mail address, with a bracket or quote before it written outside the
// anchor, and the piece's last character as its counterpart after it.
LinkSpans EmailSpans(std::string_view piece) {
    static constexpr std::string_view kMailto = "mailto:";
    std::string_view lead;
    bool quoteTrail = false;
    switch (piece.front()) {
        case '(':
        case '[':
        case '{':
        case '\'':
            lead = piece.substr(0, 1);
            break;
        case '"':
            lead = kQuotEntity;
            quoteTrail = true;
            break;
        case '<':
            lead = "&lt;";
            break;
        default:
            return {LinkKind::Anchor, {}, {}, kMailto, piece};
    }
    // The trail is whatever character ends the piece, kept whole: it is
    // written after the anchor, never dropped, and never as markup.
    const std::size_t trailLength = LastCharacterLength(piece);
    std::string_view trail = piece.substr(piece.size() - trailLength);
    if (trail == "<")
        trail = "&lt;";
    else if (trail == ">")
        trail = "&gt;";
    else if (quoteTrail && trail == "\"")
        trail = kQuotEntity;
    return {LinkKind::Anchor,
            {lead, {}},
            {trail, {}},
            kMailto,
            piece.substr(1, piece.size() - 1 - trailLength)};
}

// "http://" for a piece that starts with "www.", "ftp://" for one that starts
// with "ftp." (in any letter case, while its switch is on), else empty.
std::string_view HostTargetPrefix(std::string_view piece, const LinkSwitches& switches) {
    if (switches.ChangeWWW && StartsWithLowerAscii(piece, "www.")) return "http://";
    if (switches.ChangeFTP && StartsWithLowerAscii(piece, "ftp.")) return "ftp://";
    return {};
}

// The byte classes that occur in `piece`, from one look at each byte.
unsigned ClassesIn(std::string_view piece) {
    unsigned seen = 0;
    for (const char c : piece) seen |= kByteClass[static_cast<unsigned char>(c)];
    return seen;
}

// False for nearly every word of a text: an address starts with "www." or
// "ftp." or holds ":" or "@", and no address is shorter than four bytes.
bool MayBeAddress(std::string_view piece, const LinkSwitches& switches) {
    return piece.size() >= kShortestAddress &&
           ((ClassesIn(piece) & kAddressMark) != 0 || !HostTargetPrefix(piece, switches).empty());
}

// The piece may be an address: the kinds in their order. Kept out of line so
// that the test for a plain word stays small.
[[gnu::noinline]] LinkSpans AddressSpans(std::string_view piece, const LinkSwitches& switches) {
    const std::size_t scheme = piece.find(kSchemeMark);
    if (scheme != std::string_view::npos && scheme >= 1)
        return SchemeSpans(piece, switches.RemovePunctuation);
    const std::string_view hostTarget = HostTargetPrefix(piece, switches);
    if (!hostTarget.empty())  // nothing is split off a host name
        return {LinkKind::Anchor, {}, {}, hostTarget, piece};
    if (switches.EmailCheck && IsEmailAddress(piece)) return EmailSpans(piece);
    return {};
}

// Whether the dot at `dot` ends a "www." or "ftp." that opens its piece,
// with that prefix's switch on.
bool OpensHostPrefix(std::string_view text, std::size_t dot, const LinkSwitches& switches) {
    if (dot < 3 || (dot > 3 && !IsSpaceOrTab(text[dot - 4]))) return false;
    const std::string_view name = text.substr(dot - 3, 3);
    return (switches.ChangeWWW && EqualsLowerAscii(name, "www")) ||
           (switches.ChangeFTP && EqualsLowerAscii(name, "ftp"));
}

}  // namespace

LinkSpans RecogniseLink(std::string_view piece, const LinkSwitches& switches) {
    return MayBeAddress(piece, switches) ? AddressSpans(piece, switches) : LinkSpans{};
}

LinkSpans FirstLink(std::string_view text, const LinkSwitches& switches) {
    // Only a piece that holds ":" or "@", or starts with "www." or "ftp.",
    // may be an address: the pieces of the other words are never looked at.
    ByteScanner<':', '@', '.'> scan(text);
    for (std::size_t at = scan.next(); at < text.size(); at = scan.next()) {
        // Most dots end a sentence or sit inside a name: only the fourth byte
        // of "www." or "ftp." opening a piece makes one worth a look, and a
        // ":" or "@" later in the same piece is found by the scan as it is.
        if (text[at] == '.' && !OpensHostPrefix(text, at, switches)) continue;
        std::size_t start = at;
        while (start > 0 && !IsSpaceOrTab(text[start - 1])) --start;
        std::size_t end = at + 1;
        while (end < text.size() && !IsSpaceOrTab(text[end])) ++end;
        const LinkSpans link = RecogniseLink(text.substr(start, end - start), switches);
        if (link.kind == LinkKind::Anchor) return link;
        scan.skipTo(end);
    }
    return {};
}

bool AppendLinked(std::string_view piece, const LinkSwitches& switches, std::string& out) {
    const LinkSpans link = RecogniseLink(piece, switches);
    AppendLink(link, out);
    return link.kind != LinkKind::None;
}

bool MarkLinks(std::string& piece, const LinkSwitches& switches) {
    const LinkSpans link = RecogniseLink(piece, switches);
    if (link.kind == LinkKind::None) return false;
    std::string linked;
    AppendLink(link, linked);
    piece.swap(linked);
    return true;
}

void MarkSchemeLink(std::string& piece, bool removePunctuation) {
    const LinkSpans link = SchemeSpans(piece, removePunctuation);
    if (link.kind != LinkKind::Anchor) return;
    std::string anchor;
    AppendLink(link, anchor);
    piece.swap(anchor);
}

bool IsPunctuation(std::string_view s) { return s.size() == 1 && HasClass(s.front(), kPunct); }

void SplitBrackets(std::string& piece, std::string& opening, std::string& closing) {
    std::string_view core = piece;
    std::string_view open, close;
    CutBrackets(core, open, close);
    opening = open;
    closing = close;
    if (!open.empty()) piece = std::string(core);
}

void SplitQuotes(std::string& piece, std::string& quote) {
    std::string_view core = piece;
    quote = CutQuote(core);
    if (!quote.empty()) piece = std::string(core);
}

}  // namespace qv
