// Arbitrary bytes as one line: the first byte picks the switches, the rest is
// cut at spaces and tabs as the line loop cuts it, and every piece goes
// through link recognition or escaping. Aborts when the forms disagree, when
// the selection box would find another first link than the body shows, or
// when the result could carry markup or script that the program did not write.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/document_checks.h"
#include "text/entity_escaping.h"
#include "text/link_recognition.h"
#include "text/link_writer.h"
#include "text/string_utils.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view output) {
    std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(output.size()), output.data());
    std::abort();
}

// Every "<" and ">" belongs to <A HREF="...">text</A>, and every HREF value
// is free of double quotes and script schemes.
void CheckMarkup(std::string_view out) {
    constexpr std::string_view kOpen = "<A HREF=\"";
    constexpr std::string_view kClose = "</A>";
    for (std::size_t i = out.find_first_of("<>"); i != std::string_view::npos;
         i = out.find_first_of("<>", i)) {
        if (out.substr(i, kOpen.size()) != kOpen) Fail("stray < or >", out);
        const std::size_t valueStart = i + kOpen.size();
        const std::size_t valueEnd = out.find('"', valueStart);
        if (valueEnd == std::string_view::npos || valueEnd + 1 >= out.size() ||
            out[valueEnd + 1] != '>')
            Fail("HREF value broken by a double quote", out);
        const std::string_view href = out.substr(valueStart, valueEnd - valueStart);
        if (href.find_first_of("<>") != std::string_view::npos) Fail("markup in HREF", out);
        if (qv::checks::OpensScript(href)) Fail("unsafe scheme in HREF", out);
        const std::size_t close = out.find_first_of("<>", valueEnd + 2);
        if (close == std::string_view::npos || out.substr(close, kClose.size()) != kClose)
            Fail("anchor text holds markup or is not closed", out);
        i = close + kClose.size();
    }
}

// The selection box's value for the line is the target of the first anchor
// that the body text holds, and there is none when the body has no anchor.
void CheckFirstTarget(std::string_view line, const qv::LinkSwitches& switches,
                      std::string_view out) {
    constexpr std::string_view kOpen = "<A HREF=\"";
    const qv::LinkSpans first = qv::FirstLink(line, switches);
    const std::size_t open = out.find(kOpen);
    if (first.kind != qv::LinkKind::Anchor) {
        if (open != std::string_view::npos) Fail("an anchor that the first link missed", out);
        return;
    }
    if (open == std::string_view::npos) Fail("a first link without an anchor", out);
    std::string target;
    qv::AppendLinkTarget(first, target);
    const std::size_t value = open + kOpen.size();
    if (out.substr(value, out.find('"', value) - value) != target)
        Fail("the first link's target differs from the first anchor's", out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    qv::LinkSwitches switches;
    switches.ChangeWWW = (data[0] & 1) != 0;
    switches.ChangeFTP = (data[0] & 2) != 0;
    switches.EmailCheck = (data[0] & 4) != 0;
    switches.RemovePunctuation = (data[0] & 8) != 0;

    // A private allocation of exactly the line's size, so that the sanitizer
    // sees any read past a piece.
    const std::size_t length = size - 1;
    const auto bytes = std::make_unique<char[]>(length);
    if (length > 0) std::memcpy(bytes.get(), data + 1, length);
    const std::string_view line(bytes.get(), length);

    std::vector<std::string_view> words, pieces;
    std::string out, piece;
    qv::SplitText(line, " ", words);
    for (const std::string_view word : words) {
        qv::SplitText(word, "\t", pieces);
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            // As the body writer does it: recognise, then write or escape.
            const std::size_t before = out.size();
            const qv::LinkSpans link = qv::RecogniseLink(pieces[p], switches);
            if (link.kind == qv::LinkKind::None)
                qv::AppendEscaped(pieces[p], out);
            else
                qv::AppendLink(link, out);
            piece.assign(pieces[p]);
            if (!qv::MarkLinks(piece, switches)) {
                if (piece != pieces[p]) Fail("declined piece changed", out);
                if (link.kind != qv::LinkKind::None) Fail("in-place form declined a link", out);
                qv::EscapeEntities(piece);
            }
            if (std::string_view(out).substr(before) != piece)
                Fail("in-place and appending forms differ", out);
            if (p + 1 < pieces.size()) out.push_back('\t');
        }
        out.push_back(' ');
    }
    CheckMarkup(out);
    CheckFirstTarget(line, switches, out);
    return 0;
}
