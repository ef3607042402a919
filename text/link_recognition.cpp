#include "text/link_recognition.h"

#include <algorithm>

#include "convert/conversion_options.h"
#include "text/byte_class.h"
#include "text/entity_escaping.h"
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

// <A HREF="prefix address">address</A>; the address cannot break out of the
// attribute or open a tag of its own.
void AppendAnchor(std::string_view targetPrefix, std::string_view address, std::string& out) {
    out.append("<A HREF=\"");
    out.append(targetPrefix);
    AppendMarkupEscaped(address, out);
    out.append("\">");
    AppendMarkupEscaped(address, out);
    out.append("</A>");
}

// The anchor form of a piece with a scheme, the trailing mark, brackets and
// quotes written outside the anchor. Answers false and appends nothing when
// the address is declined.
bool AppendSchemeAnchor(std::string_view piece, bool removePunctuation, std::string& out) {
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
    if (schemeEnd == std::string_view::npos) return false;
    const std::string_view scheme = core.substr(0, schemeEnd);
    if (std::any_of(scheme.begin(), scheme.end(), [](char c) { return HasClass(c, kPunct); }) ||
        IsUnsafeScheme(scheme))
        return false;

    out.append(opening);
    out.append(quote);
    AppendAnchor({}, core, out);
    out.append(quote);
    out.append(closing);
    out.append(mark);
    return true;
}

bool IsEmailAddress(std::string_view piece) {
    const std::size_t at = piece.find('@');
    const std::size_t dot = piece.find('.');
    return piece.size() >= 6 && at != std::string_view::npos && at >= 1 &&
           dot != std::string_view::npos && dot >= 1;
}

// An e-mail address, with a bracket or quote before it written outside the
// anchor, and the piece's last character as its counterpart after it.
void AppendEmailAnchor(std::string_view piece, std::string& out) {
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
            AppendAnchor("mailto:", piece, out);
            return;
    }
    // The trail is whatever character ends the piece, kept whole: it is
    // written after the anchor, never dropped.
    const std::size_t trailLength = LastCharacterLength(piece);
    const std::string_view trail = piece.substr(piece.size() - trailLength);
    out.append(lead);
    AppendAnchor("mailto:", piece.substr(1, piece.size() - 1 - trailLength), out);
    if (trail == "<" || trail == ">" || (quoteTrail && trail == "\""))
        AppendMarkupEscaped(trail, out);
    else
        out.append(trail);
}

// "http://" for a piece that starts with "www.", "ftp://" for one that starts
// with "ftp." (in any letter case, while its switch is on), else empty.
std::string_view HostTargetPrefix(std::string_view piece, const ConversionOptions& options) {
    if (options.ChangeWWW && StartsWithLowerAscii(piece, "www.")) return "http://";
    if (options.ChangeFTP && StartsWithLowerAscii(piece, "ftp.")) return "ftp://";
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
bool MayBeAddress(std::string_view piece, unsigned classes, const ConversionOptions& options) {
    return piece.size() >= kShortestAddress &&
           ((classes & kAddressMark) != 0 || !HostTargetPrefix(piece, options).empty());
}

// The piece may be an address: the kinds in their order. Kept out of line so
// that the test for a plain word stays small.
[[gnu::noinline]] bool AppendAddress(std::string_view piece, const ConversionOptions& options,
                                     bool removePunctuation, std::string& out) {
    const std::size_t scheme = piece.find(kSchemeMark);
    if (scheme != std::string_view::npos && scheme >= 1) {
        if (!AppendSchemeAnchor(piece, removePunctuation, out)) AppendEscaped(piece, out);
        return true;
    }
    const std::string_view hostTarget = HostTargetPrefix(piece, options);
    if (!hostTarget.empty()) {
        AppendAnchor(hostTarget, piece, out);  // nothing is split off a host name
        return true;
    }
    if (options.EmailCheck && IsEmailAddress(piece)) {
        AppendEmailAnchor(piece, out);
        return true;
    }
    return false;
}

}  // namespace

bool AppendLinked(std::string_view piece, const ConversionOptions& options, bool removePunctuation,
                  std::string& out) {
    return MayBeAddress(piece, ClassesIn(piece), options) &&
           AppendAddress(piece, options, removePunctuation, out);
}

bool MarkLinks(std::string& piece, const ConversionOptions& options, bool removePunctuation) {
    std::string linked;
    if (!AppendLinked(piece, options, removePunctuation, linked)) return false;
    piece.swap(linked);
    return true;
}

void MarkSchemeLink(std::string& piece, bool removePunctuation) {
    std::string anchor;
    if (AppendSchemeAnchor(piece, removePunctuation, anchor)) piece.swap(anchor);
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
