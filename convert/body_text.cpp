#include "convert/body_text.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "convert/conversion_options.h"
#include "convert/page_style.h"
#include "io/input_reader.h"
#include "text/byte_class.h"
#include "text/byte_scan.h"
#include "text/entity_escaping.h"
#include "text/link_recognition.h"
#include "text/link_writer.h"
#include "text/string_utils.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {
namespace {

bool StartsLikeHost(std::string_view piece) {
    return StartsWithLowerAscii(piece, "www.") || StartsWithLowerAscii(piece, "ftp.");
}

// Marks the bytes that may change a piece, and the line end `LineEnd...` when
// there is one; text between them is written as it stands. The marks of an
// address are ':' of "://", '@', and the '.' of "www." or "ftp.";
// then there are the bytes that escaping replaces. Where it can, it looks at
// the bytes around each ':' and '.' at once: a ':' counts only before a '/',
// a '.' only three bytes after a 'w' or an 'f', which keeps most of the
// colons and full stops of ordinary text from stopping the scan.
template <char... LineEnd>
struct PieceMarks {
    static std::uint32_t in(std::string_view text, std::size_t at) {
#if defined(__SSE2__)
        const auto load = [](const char* from) {
            __m128i block;
            std::memcpy(&block, from, sizeof block);
            return block;
        };
        const char* data = text.data();
        const std::size_t left = text.size() - at;
        if (at >= 3 && left >= 17)
            return of(load(data + at - 3), load(data + at), load(data + at + 1));
        // The first block of a long text: nothing stands before it, and a '.'
        // in its first three bytes starts no host name.
        if (at == 0 && left >= 17) {
            const __m128i here = load(data);
            return of(_mm_slli_si128(here, 3), here, load(data + 1));
        }
        // The last block of a long text: the text's last sixteen bytes, their
        // marks moved down; a ':' in the last byte starts no "://".
        if (at >= 3 && text.size() >= 19) {
            const std::size_t from = text.size() - 16;
            const __m128i here = load(data + from);
            return of(load(data + from - 3), here, _mm_srli_si128(here, 1)) >> (at - from);
        }
        // Otherwise, in a short text, the block and the bytes around it are
        // copied into zeros, which mark nothing: a short field or line costs
        // one block, not a look at each byte.
        char edge[3 + 16 + 1] = {};
        const std::size_t before = at < 3 ? at : 3;
        std::memcpy(edge + 3 - before, data + at - before, before + (left < 17 ? left : 17));
        return of(load(edge), load(edge + 3), load(edge + 4));
#else
        return MatchBlock<':', '.', '@', '&', '<', '>', '"', '\x1B', '\xA3', LineEnd...>(text, at);
#endif
    }

#if defined(__SSE2__)
    // The marks of the block `here`, given the bytes three before it and one
    // after it.
    static std::uint32_t of(__m128i third, __m128i here, __m128i next) {
        const auto is = [](__m128i block, char c) {
            return _mm_cmpeq_epi8(block, _mm_set1_epi8(c));
        };
        __m128i marks = _mm_setzero_si128();
        for (const char c : {'@', '&', '<', '>', '"', '\x1B', '\xA3', LineEnd...})
            marks = _mm_or_si128(marks, is(here, c));
        marks = _mm_or_si128(marks, _mm_and_si128(is(here, ':'), is(next, '/')));
        third = _mm_or_si128(third, _mm_set1_epi8(0x20));  // ASCII lower case
        const __m128i host = _mm_or_si128(is(third, 'w'), is(third, 'f'));
        marks = _mm_or_si128(marks, _mm_and_si128(is(here, '.'), host));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(marks));
    }
#endif
};

template <char... LineEnd>
using PieceMarkScanner = BlockScanner<PieceMarks<LineEnd...>>;

// Whether the byte at `at`, one the scanner stops at, can change its piece:
// a ':' only as the start of "://", a '.' only as the fourth byte of "www."
// or "ftp."; '@' and the bytes escaping replaces always.
bool MayChangePiece(std::string_view text, std::size_t at, std::size_t lineStart) {
    switch (text[at]) {
        case ':':
            return text.size() - at > 2 && text[at + 1] == '/' && text[at + 2] == '/';
        case '.':
            // The host may stand after brackets, quotes or emphasis marks:
            // link recognition looks at the piece as a whole.
            return at - lineStart >= 3 && StartsLikeHost(text.substr(at - 3, 4));
        default:
            return true;
    }
}

// Appends the body text of the line that starts at `lineStart`, without its
// closing space, and answers where the line ends: at its line end or at the
// end of `text`. `scan` stands at the line's start.
template <char... LineEnd>
std::size_t AppendLineText(std::string_view text, std::size_t lineStart,
                           PieceMarkScanner<LineEnd...>& scan, const LinkSwitches& switches,
                           const AnchorSpelling& anchor, std::string& out, OutputDrain* drain) {
    const auto endsLine = [](char c) { return ((c == LineEnd) || ...); };
    std::size_t written =
        lineStart;  // the text before it is in `out`; a piece never starts before it
    for (;;) {
        const std::size_t at = scan.next();
        if (at == text.size() || endsLine(text[at])) {
            out.append(text.data() + written, at - written);
            return at;
        }
        if (!MayChangePiece(text, at, lineStart)) continue;
        std::size_t start = at;
        while (start > written && !IsSpaceOrTab(text[start - 1])) --start;
        std::size_t end = at + 1;
        while (end < text.size() && !IsSpaceOrTab(text[end]) && !endsLine(text[end])) ++end;
        out.append(text.data() + written, start - written);
        const std::string_view piece = text.substr(start, end - start);
        const LinkSpans link = RecogniseLink(piece, switches);
        if (link.kind == LinkKind::None)
            AppendEscaped(piece, out, drain);
        else
            AppendLink(link, out, anchor);
        written = end;
        scan.skipTo(end);
    }
}

}  // namespace

BodyText::BodyText(const ConversionOptions& options)
    : m_options(options), m_anchor(TagsOf(options.Style).anchor) {}

void BodyText::append(std::string_view text, std::string& out) {
    PieceMarkScanner<> scan(text);
    AppendLineText(text, 0, scan, linkSwitches(), m_anchor, out, m_drain);
    out += ' ';
}

void BodyText::appendPart(std::string_view text, std::string& out) {
    PieceMarkScanner<> scan(text);
    AppendLineText(text, 0, scan, linkSwitches(), m_anchor, out, m_drain);
}

template <char Separator>
std::size_t BodyText::appendFieldEndingAt(std::string_view line, std::size_t start,
                                          std::string& out) {
    PieceMarkScanner<Separator> scan(line);
    scan.skipTo(start);
    return AppendLineText(line, start, scan, linkSwitches(), m_anchor, out, m_drain);
}

std::size_t BodyText::appendField(std::string_view line, std::size_t start, char separator,
                                  std::string& out) {
    switch (separator) {
        case ',':
            return appendFieldEndingAt<','>(line, start, out);
        case ';':
            return appendFieldEndingAt<';'>(line, start, out);
        default:
            return appendFieldEndingAt<'\t'>(line, start, out);
    }
}

template <char LineEnd>
bool BodyText::appendLinesEndingAt(std::string_view lines, const LineForm& form, std::string& out,
                                   LineListener* listener, LineCut cut) {
    PieceMarkScanner<LineEnd> scan(lines);
    LinkSwitches switches = linkSwitches();
    // A part always follows a space or a tab, so its pieces start where it
    // does, as they would in the whole line.
    bool continuing = cut.continuesLine;
    for (std::size_t lineStart = 0; lineStart < lines.size();) {
        std::size_t stop = lineStart;
        if (!continuing && !form.emptyLine.empty() && lines[lineStart] == LineEnd) {
            if (form.emptyLineOpensText)
                m_emptyLineWaits = true;
            else
                out += form.emptyLine;
            scan.skipTo(lineStart + 1);
        } else {
            if (std::exchange(m_emptyLineWaits, false)) out += form.emptyLine;
            if (!continuing && !form.before.empty()) out += form.before;
            stop = AppendLineText(lines, lineStart, scan, switches, m_anchor, out, m_drain);
            if (stop == lines.size() && cut.lineGoesOn) {
                m_partsLength += stop - lineStart;
                return true;
            }
            out += form.close;
        }
        continuing = false;
        const std::size_t next = NextLineStart(lines, stop, LineEnd == '\r');
        const std::uint64_t length = NormalisedLength(lines, lineStart, next, LineEnd == '\r') +
                                     std::exchange(m_partsLength, 0);
        if (listener != nullptr) {
            if (!listener->lineDone(length)) return false;
            // Events may have run: the next line takes the box as it stands now.
            switches = linkSwitches();
        }
        lineStart = next;
    }
    return true;
}

bool BodyText::appendLines(std::string_view lines, bool crEndsLines, const LineForm& form,
                           std::string& out, LineListener* listener, LineCut cut) {
    // The document grows by little more than the text in most runs; room for
    // that at once spares a long line the copies of a growing buffer.
    ReserveMore(out, lines.size() + lines.size() / 8 + 64);
    return crEndsLines ? appendLinesEndingAt<'\r'>(lines, form, out, listener, cut)
                       : appendLinesEndingAt<'\n'>(lines, form, out, listener, cut);
}

LinkSwitches BodyText::linkSwitches() const {
    return {m_options.ChangeWWW, m_options.ChangeFTP, m_options.EmailCheck, m_removePunctuation};
}

}  // namespace qv
