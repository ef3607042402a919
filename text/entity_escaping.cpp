#include "text/entity_escaping.h"

#include "text/byte_class.h"
#include "text/byte_scan.h"
#include "text/utf8.h"

namespace qv {

namespace {

// A byte A3 is a pound sign when it ends the UTF-8 pair C2 A3 (the pair is
// replaced) or when it belongs to no well-formed UTF-8 character, as in a
// Windows-1252 file; inside another character ("ã" is C3 A3) it is data.
bool FindPound(std::string_view piece, std::size_t at, std::size_t& begin) {
    const std::size_t start = Utf8SequenceStart(piece, at);
    if (start == std::string_view::npos) return true;
    if (start + 1 == at && piece[start] == '\xC2') {
        begin = start;
        return true;
    }
    return false;
}

// ESC switches a stateful decoder (ISO-2022-JP) into a mode that reads the
// bytes after it, our own quotes and brackets among them, as other
// characters: no byte-wise escaping holds after it. A character reference
// cannot switch anything; the replacement character shows where the byte was,
// which a reference to U+001B (a parse error, and invisible) would not.
constexpr std::string_view kEscapeReplacement = "&#65533;";

// The entity for the byte at `at`, of class kEntity, or empty when the byte
// stays; `begin` moves back when the entity replaces earlier bytes too.
std::string_view TextEntityAt(std::string_view piece, std::size_t at, std::size_t& begin) {
    switch (piece[at]) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\x1B':
            return kEscapeReplacement;
        default:
            return FindPound(piece, at, begin) ? "&pound;" : "";
    }
}

std::string_view MarkupEntityAt(std::string_view text, std::size_t at, std::size_t&) {
    switch (text[at]) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        default:
            return kEscapeReplacement;
    }
}

// Appends `plain` to `out`, handing `out` to `drain` (when given) whenever
// it reaches kDrainFrom bytes. A drain that keeps the bytes (a document held
// in memory) gets the rest at once.
void AppendPlain(std::string_view plain, std::string& out, OutputDrain* drain) {
    while (drain != nullptr && out.size() + plain.size() >= OutputDrain::kDrainFrom) {
        const std::size_t now =
            out.size() < OutputDrain::kDrainFrom ? OutputDrain::kDrainFrom - out.size() : 0;
        out.append(plain.data(), now);
        plain.remove_prefix(now);
        const std::size_t held = out.size();
        drain->drain();
        if (out.size() >= held) break;
    }
    out.append(plain);
}

// Appends `text` with the bytes among `Candidates` that `entityAt` replaces:
// one append per plain run, never one per byte.
template <char... Candidates, class EntityAt>
void AppendReplacing(std::string_view text, EntityAt entityAt, std::string& out,
                     OutputDrain* drain = nullptr) {
    ByteScanner<Candidates...> scan(text);
    std::size_t run = 0;  // the first byte not yet written
    for (std::size_t i = scan.next(); i < text.size(); i = scan.next()) {
        std::size_t begin = i;
        const std::string_view entity = entityAt(text, i, begin);
        if (entity.empty()) continue;
        AppendPlain(text.substr(run, begin - run), out, drain);
        out.append(entity);
        run = i + 1;
    }
    AppendPlain(text.substr(run), out, drain);
}

bool NeedsEscaping(std::string_view piece) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < piece.size(); ++i)
        if (HasClass(piece[i], kEntity) && !TextEntityAt(piece, i, begin).empty()) return true;
    return false;
}

}  // namespace

void AppendEscaped(std::string_view piece, std::string& out, OutputDrain* drain) {
    AppendReplacing<'&', '<', '>', '"', '\x1B', '\xA3'>(piece, TextEntityAt, out, drain);
}

void EscapeEntities(std::string& piece) {
    if (!NeedsEscaping(piece)) return;
    std::string escaped;
    escaped.reserve(piece.size() + piece.size() / 4 + 8);
    AppendEscaped(piece, escaped);
    piece.swap(escaped);
}

void AppendMarkupEscaped(std::string_view text, std::string& out) {
    AppendReplacing<'&', '<', '>', '"', '\x1B'>(text, MarkupEntityAt, out);
}

}  // namespace qv
