#include "convert/body_text.h"

#include <array>
#include <cstdint>

#include "convert/conversion_options.h"
#include "text/byte_class.h"
#include "text/entity_escaping.h"
#include "text/link_recognition.h"

namespace qv {
namespace {

constexpr std::uint8_t kPieceBreak = 1;
constexpr std::uint8_t kPieceMark = 2;

// Spaces and tabs end a piece. Every address link recognition takes holds a
// ':' (a scheme) or an '@' (e-mail) or starts with "www." or "ftp.", so a
// piece without those marks is plain text and needs no call.
inline constexpr std::array<std::uint8_t, 256> kPieceByte = [] {
    std::array<std::uint8_t, 256> t{};
    t[' '] = t['\t'] = kPieceBreak;
    t[':'] = t['@'] = kPieceMark;
    return t;
}();

bool StartsLikeHost(std::string_view piece) {
    if (piece.size() < 4 || piece[3] != '.') return false;
    const char a = ToLowerAscii(piece[0]), b = ToLowerAscii(piece[1]), c = ToLowerAscii(piece[2]);
    return (a == 'w' && b == 'w' && c == 'w') || (a == 'f' && b == 't' && c == 'p');
}

// The end of the piece that starts at `start`.
std::size_t PieceEnd(std::string_view text, std::size_t start) {
    while (start < text.size() && !(kPieceByte[static_cast<unsigned char>(text[start])] & kPieceBreak)) ++start;
    return start;
}

}  // namespace

bool MayBeAddress(std::string_view piece) {
    for (const char c : piece)
        if (kPieceByte[static_cast<unsigned char>(c)] & kPieceMark) return true;
    return StartsLikeHost(piece);
}

void BodyText::append(std::string_view text, std::string& out) {
    std::size_t unwritten = 0;  // start of the plain stretch not yet escaped
    std::size_t start = 0;
    std::uint8_t marks = 0;
    for (std::size_t i = 0;; ++i) {
        const std::uint8_t byte = i < text.size() ? kPieceByte[static_cast<unsigned char>(text[i])] : kPieceBreak;
        if (!(byte & kPieceBreak)) {
            marks |= byte;
            continue;
        }
        const std::string_view piece = text.substr(start, i - start);
        if (((marks & kPieceMark) || StartsLikeHost(piece)) &&
            AppendLinked(piece, options_, removePunctuation_, link_)) {
            AppendEscaped(text.substr(unwritten, start - unwritten), out);
            out += link_;
            link_.clear();
            unwritten = i;
        }
        if (i >= text.size()) break;
        start = i + 1;
        marks = 0;
    }
    AppendEscaped(text.substr(unwritten), out);
    out += ' ';
}

std::string_view BodyText::firstLinkTarget(std::string_view text) {
    static constexpr std::string_view kHref = "<A HREF=\"";
    for (std::size_t start = 0;; ++start) {
        const std::size_t end = PieceEnd(text, start);
        const std::string_view piece = text.substr(start, end - start);
        link_.clear();
        if (MayBeAddress(piece) && AppendLinked(piece, options_, removePunctuation_, link_)) {
            const std::size_t open = link_.find(kHref);
            if (open != std::string::npos) {
                const std::size_t value = open + kHref.size();
                const std::size_t close = link_.find('"', value);
                if (close != std::string::npos) return std::string_view(link_).substr(value, close - value);
            }
        }
        start = end;
        if (start == text.size()) return {};
    }
}

}  // namespace qv
