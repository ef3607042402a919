// Arbitrary bytes as one line: the first byte picks the switches, the rest is
// cut at spaces and tabs as the line loop cuts it, and every piece goes
// through link recognition or escaping. Aborts when the forms disagree or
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

#include "convert/conversion_options.h"
#include "text/entity_escaping.h"
#include "text/link_recognition.h"
#include "text/string_utils.h"
#include "tests/support/document_checks.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    qv::ConversionOptions options;
    options.ChangeWWW = (data[0] & 1) != 0;
    options.ChangeFTP = (data[0] & 2) != 0;
    options.EmailCheck = (data[0] & 4) != 0;
    const bool removePunctuation = (data[0] & 8) != 0;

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
            const std::size_t before = out.size();
            if (!qv::AppendLinked(pieces[p], options, removePunctuation, out)) {
                if (out.size() != before) Fail("declined piece appended something", out);
                qv::AppendEscaped(pieces[p], out);
            }
            piece.assign(pieces[p]);
            if (!qv::MarkLinks(piece, options, removePunctuation)) {
                if (piece != pieces[p]) Fail("declined piece changed", out);
                qv::EscapeEntities(piece);
            }
            if (std::string_view(out).substr(before) != piece)
                Fail("in-place and appending forms differ", out);
            if (p + 1 < pieces.size()) out.push_back('\t');
        }
        out.push_back(' ');
    }
    CheckMarkup(out);
    return 0;
}
