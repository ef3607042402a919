#include "convert/body_text.h"

#include "convert/conversion_options.h"
#include "text/entity_escaping.h"
#include "text/link_recognition.h"

namespace qv {
namespace {

constexpr bool IsPieceBreak(char c) { return c == ' ' || c == '\t'; }

// The end of the piece that starts at `start`.
std::size_t PieceEnd(std::string_view text, std::size_t start) {
    while (start < text.size() && !IsPieceBreak(text[start])) ++start;
    return start;
}

}  // namespace

void BodyText::append(std::string_view text, std::string& out) {
    std::size_t unwritten = 0;  // start of the declined stretch not yet escaped
    for (std::size_t start = 0;; ++start) {
        const std::size_t end = PieceEnd(text, start);
        if (end > start && AppendLinked(text.substr(start, end - start), options_, removePunctuation_, link_)) {
            AppendEscaped(text.substr(unwritten, start - unwritten), out);
            out += link_;
            link_.clear();
            unwritten = end;
        }
        start = end;
        if (start == text.size()) break;
    }
    AppendEscaped(text.substr(unwritten), out);
    out += ' ';
}

std::string_view BodyText::firstLinkTarget(std::string_view text) {
    static constexpr std::string_view kHref = "<A HREF=\"";
    for (std::size_t start = 0;; ++start) {
        const std::size_t end = PieceEnd(text, start);
        link_.clear();
        if (end > start && AppendLinked(text.substr(start, end - start), options_, removePunctuation_, link_)) {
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
