#include "text/link_recognition.h"

#include <algorithm>
#include <array>

#include "text/byte_class.h"
#include "text/byte_scan.h"
#include "text/link_writer.h"
#include "text/unsafe_scheme.h"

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

// True when "&quot;" (in any letter case) ends at `end` and begins no
// earlier than `from`.
bool QuotEntityEndsAt(std::string_view piece, std::size_t end, std::size_t from) {
    return end >= from + kQuotEntity.size() &&
           EqualsLowerAscii(piece.substr(end - kQuotEntity.size(), kQuotEntity.size()),
                            kQuotEntity);
}

// How long the run of openers that begins `piece` is: brackets, quotes (the
// entity among them) and emphasis marks, in any mix.
std::size_t OpenersLength(std::string_view piece) {
    std::size_t at = 0;
    while (at < piece.size()) {
        if (HasClass(piece[at], kOpener))
            ++at;
        else if (piece[at] == '&' && StartsWithLowerAscii(piece.substr(at), kQuotEntity))
            at += kQuotEntity.size();
        else
            break;
    }
    return at;
}

// Where the name of the scheme that ends at `schemeEnd` begins: just after
// the last opener before it ("**[HELP](https:" names "https"), else at the
// start of the piece.
std::size_t SchemeNameStart(std::string_view piece, std::size_t schemeEnd) {
    for (std::size_t at = schemeEnd; at > 0; --at) {
        const char c = piece[at - 1];
        if (HasClass(c, kOpener) || (c == ';' && QuotEntityEndsAt(piece, at, 0))) return at;
    }
    return 0;
}

// The brackets "(", "[" and "{" that `address` opens, less those it closes.
std::array<int, 3> OpenBrackets(std::string_view address) {
    std::array<int, 3> open{};
    for (const char c : address) {
        switch (c) {
            case '(':
                ++open[0];
                break;
            case ')':
                --open[0];
                break;
            case '[':
                ++open[1];
                break;
            case ']':
                --open[1];
                break;
            case '{':
                ++open[2];
                break;
            case '}':
                --open[2];
                break;
            default:
                break;
        }
    }
    return open;
}

// Where the address that begins at `begin` ends, no earlier than `floor`:
// the quotes, emphasis marks, angle brackets and punctuation marks that end
// the piece belong to the sentence around the address, in any mix, and so
// does a closing bracket that the address did not open. With `keepMark`, the
// one mark right after the address stays with it.
std::size_t AddressEnd(std::string_view piece, std::size_t begin, std::size_t floor,
                       bool keepMark) {
    static constexpr std::string_view kClosingBrackets = ")]}";
    std::size_t end = piece.size();
    std::array<int, 3> open{};
    bool counted = false;  // counted once, and only when a bracket ends what is left
    while (end > floor) {
        const char c = piece[end - 1];
        if (c == ';' && QuotEntityEndsAt(piece, end, floor)) {
            end -= kQuotEntity.size();
            continue;
        }
        if (HasClass(c, kCloser) || HasClass(c, kPunct)) {
            --end;
            continue;
        }
        const std::size_t bracket = kClosingBrackets.find(c);
        if (bracket == std::string_view::npos) break;
        if (!counted) {
            open = OpenBrackets(piece.substr(begin, end - begin));
            counted = true;
        }
        if (open[bracket] >= 0) break;  // the address opened it
        ++open[bracket];
        --end;
    }
    if (keepMark && end < piece.size() && HasClass(piece[end], kPunct)) ++end;
    return end;
}

inline LinkSpans AnchorSpans(std::string_view piece, std::size_t begin, std::size_t end,
                             std::string_view targetPrefix) {
    return {LinkKind::Anchor, piece.substr(0, begin), piece.substr(begin, end - begin),
            piece.substr(end), targetPrefix};
}

// The spans of a piece whose first "://" stands at `schemeEnd`: the address
// runs from its scheme's name to the closers of the sentence. Declined when
// the name holds a punctuation mark or would run script; None when there is
// no name at all, as for a piece that begins with "://".
LinkSpans SchemeSpans(std::string_view piece, std::size_t schemeEnd, bool removePunctuation) {
    const std::size_t begin = SchemeNameStart(piece, schemeEnd);
    if (begin == schemeEnd) return {};
    const std::string_view name = piece.substr(begin, schemeEnd - begin);
    if (std::any_of(name.begin(), name.end(), [](char c) { return HasClass(c, kPunct); }) ||
        IsUnsafeScheme(name))
        return {LinkKind::Declined, {}, piece, {}, {}};
    const std::size_t end =
        AddressEnd(piece, begin, schemeEnd + kSchemeMark.size(), !removePunctuation);
    return AnchorSpans(piece, begin, end, {});
}

// "http://" for a text that starts with "www.", "ftp://" for one that starts
// with "ftp." (in any letter case, while its switch is on), else empty.
std::string_view HostTargetPrefix(std::string_view text, const LinkSwitches& switches) {
    if (switches.ChangeWWW && StartsWithLowerAscii(text, "www.")) return "http://";
    if (switches.ChangeFTP && StartsWithLowerAscii(text, "ftp.")) return "ftp://";
    return {};
}

// A web or ftp host written from "www." or "ftp." after the piece's openers.
LinkSpans HostSpans(std::string_view piece, const LinkSwitches& switches) {
    if (!switches.ChangeWWW && !switches.ChangeFTP) return {};
    const std::size_t begin = OpenersLength(piece);
    const std::string_view prefix = HostTargetPrefix(piece.substr(begin), switches);
    if (prefix.empty()) return {};
    return AnchorSpans(piece, begin,
                       AddressEnd(piece, begin, begin + 4, !switches.RemovePunctuation), prefix);
}

// What rules a piece out as an e-mail address before it is looked at
// closely: shorter than six bytes, or no "@" and no "." but at its start.
bool MayBeEmail(std::string_view piece) {
    const std::size_t at = piece.find('@');
    const std::size_t dot = piece.find('.');
    return piece.size() >= 6 && at != std::string_view::npos && at >= 1 &&
           dot != std::string_view::npos && dot >= 1;
}

// An e-mail address after the piece's openers. It never ends in a
// punctuation mark, whatever the switch says: no address does.
LinkSpans EmailSpans(std::string_view piece) {
    static constexpr std::string_view kMailto = "mailto:";
    const std::size_t begin = OpenersLength(piece);
    const std::size_t at = piece.find('@', begin);
    if (at == std::string_view::npos || at == begin) return {};
    const std::size_t end = AddressEnd(piece, begin, at + 1, false);
    const std::size_t dot = piece.substr(begin, end - begin).find('.');
    if (end == at + 1 || dot == std::string_view::npos || dot == 0) return {};
    // An address written with its scheme already is its own target: a second
    // "mailto:" in front would make a link no mail program can follow.
    const bool hasScheme = StartsWithLowerAscii(piece.substr(begin), kMailto);
    return AnchorSpans(piece, begin, end, hasScheme ? std::string_view{} : kMailto);
}

// The byte classes that occur in `piece`, from one look at each byte.
unsigned ClassesIn(std::string_view piece) {
    unsigned seen = 0;
    for (const char c : piece) seen |= kByteClass[static_cast<unsigned char>(c)];
    return seen;
}

// The piece holds ":" or "@": the kinds in their order. Kept out of line so
// that the test for a plain word stays small.
[[gnu::noinline]] LinkSpans AddressSpans(std::string_view piece, const LinkSwitches& switches) {
    const std::size_t scheme = piece.find(kSchemeMark);
    if (scheme != std::string_view::npos && scheme >= 1) {
        const LinkSpans link = SchemeSpans(piece, scheme, switches.RemovePunctuation);
        if (link.kind != LinkKind::None) return link;
    }
    const LinkSpans host = HostSpans(piece, switches);
    if (host.kind != LinkKind::None) return host;
    if (switches.EmailCheck && MayBeEmail(piece)) return EmailSpans(piece);
    return {};
}

// Whether the dot at `dot` ends a "www." or "ftp." whose switch is on: the
// piece around it may then hold a host, written after its openers.
bool EndsHostPrefix(std::string_view text, std::size_t dot, const LinkSwitches& switches) {
    if (dot < 3) return false;
    const std::string_view name = text.substr(dot - 3, 3);
    return (switches.ChangeWWW && EqualsLowerAscii(name, "www")) ||
           (switches.ChangeFTP && EqualsLowerAscii(name, "ftp"));
}

}  // namespace

LinkSpans RecogniseLink(std::string_view piece, const LinkSwitches& switches) {
    if (piece.size() < kShortestAddress) return {};
    // An address holds ":" or "@", or is a host after the piece's openers;
    // nearly every word of a text is neither.
    if ((ClassesIn(piece) & kAddressMark) != 0) return AddressSpans(piece, switches);
    return HostSpans(piece, switches);
}

LinkSpans FirstLink(std::string_view text, const LinkSwitches& switches) {
    // Only a piece that holds ":" or "@", or "www." or "ftp.", may be an
    // address: the pieces of the other words are never looked at.
    ByteScanner<':', '@', '.'> scan(text);
    for (std::size_t at = scan.next(); at < text.size(); at = scan.next()) {
        // Most dots end a sentence or sit inside a name: only the fourth byte
        // of "www." or "ftp." makes one worth a look, and a ":" or "@" later
        // in the same piece is found by the scan as it is.
        if (text[at] == '.' && !EndsHostPrefix(text, at, switches)) continue;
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
    const std::size_t scheme = piece.find(kSchemeMark);
    if (scheme == std::string::npos) return;
    const LinkSpans link = SchemeSpans(piece, scheme, removePunctuation);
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
