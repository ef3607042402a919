#include "text/entity_escaping.h"

#include "text/byte_class.h"
#include "text/utf8.h"

namespace qv {

namespace {

// One stretch of a piece that is written as an entity.
struct Replacement {
    std::size_t begin = std::string_view::npos;  // npos: none left
    std::size_t end = 0;
    std::string_view entity;
};

// A byte A3 is a pound sign when it ends the UTF-8 pair C2 A3 (the pair is
// replaced) or when it belongs to no well-formed UTF-8 character, as in a
// Windows-1252 file; inside another character ("ã" is C3 A3) it is data.
bool FindPound(std::string_view piece, std::size_t at, std::size_t& begin) {
    const std::size_t start = Utf8SequenceStart(piece, at);
    if (start == std::string_view::npos) {
        begin = at;
        return true;
    }
    if (start + 1 == at && piece[start] == '\xC2') {
        begin = start;
        return true;
    }
    return false;
}

// The first stretch at or after `from` that text escaping replaces.
Replacement NextTextReplacement(std::string_view piece, std::size_t from) {
    for (std::size_t i = from; i < piece.size(); ++i) {
        if (!HasClass(piece[i], kEntity)) continue;
        Replacement r{i, i + 1, {}};
        switch (piece[i]) {
            case '&': r.entity = "&amp;"; break;
            case '<': r.entity = "&lt;"; break;
            case '>': r.entity = "&gt;"; break;
            case '"': r.entity = "&quot;"; break;
            default:
                if (!FindPound(piece, i, r.begin)) continue;
                r.entity = "&pound;";
                break;
        }
        return r;
    }
    return {};
}

// The first byte at or after `from` that markup escaping replaces.
Replacement NextMarkupReplacement(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (!HasClass(text[i], kMarkup)) continue;
        return {i, i + 1, text[i] == '<' ? "&lt;" : text[i] == '>' ? "&gt;" : "&quot;"};
    }
    return {};
}

// Appends `text` with its replacements, the first of which is `r`: one
// append per plain run, never one per byte.
template <class Next>
void AppendReplaced(std::string_view text, Replacement r, Next next, std::string& out) {
    std::size_t run = 0;  // the first byte not yet written
    for (; r.begin != std::string_view::npos; r = next(text, r.end)) {
        out.append(text.substr(run, r.begin - run));
        out.append(r.entity);
        run = r.end;
    }
    out.append(text.substr(run));
}

}  // namespace

void AppendEscaped(std::string_view piece, std::string& out) {
    AppendReplaced(piece, NextTextReplacement(piece, 0), NextTextReplacement, out);
}

void EscapeEntities(std::string& piece) {
    const Replacement first = NextTextReplacement(piece, 0);
    if (first.begin == std::string_view::npos) return;
    std::string escaped;
    escaped.reserve(piece.size() + piece.size() / 4 + 8);
    AppendReplaced(piece, first, NextTextReplacement, escaped);
    piece.swap(escaped);
}

void AppendMarkupEscaped(std::string_view text, std::string& out) {
    AppendReplaced(text, NextMarkupReplacement(text, 0), NextMarkupReplacement, out);
}

}  // namespace qv
