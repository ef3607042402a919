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

namespace {

[[noreturn]] void Fail(const char* what, std::string_view output) {
    std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(output.size()), output.data());
    std::abort();
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The character reference at `at` as a browser decodes it in an attribute
// value: numeric ones and the few named ones that matter here.
std::size_t DecodeReference(std::string_view text, std::size_t at, std::uint32_t& decoded) {
    static constexpr struct {
        std::string_view name;
        char value;
    } kNamed[] = {{"&colon;", ':'}, {"&tab;", '\t'}, {"&newline;", '\n'}, {"&quot;", '"'},
                  {"&amp;", '&'},   {"&lt;", '<'},   {"&gt;", '>'},       {"&apos;", '\''}};
    for (const auto& named : kNamed) {
        if (text.size() - at < named.name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < named.name.size(); ++k)
            same = same && Lower(text[at + k]) == named.name[k];
        if (same) {
            decoded = static_cast<unsigned char>(named.value);
            return named.name.size();
        }
    }
    if (text.size() - at < 3 || text[at + 1] != '#') return 0;
    std::size_t i = at + 2;
    const bool hex = text[i] == 'x' || text[i] == 'X';
    if (hex) ++i;
    const std::size_t first = i;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = Lower(text[i]);
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0) break;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (value > 0x10FFFF) value = 0x110000;
    }
    if (i == first) return 0;
    if (i < text.size() && text[i] == ';') ++i;
    decoded = value == 0 || value > 0x10FFFF ? 0xFFFD : static_cast<std::uint32_t>(value);
    return i - at;
}

// The scheme of an HREF value as a browser finds it, lower-cased; empty when
// the value has none (a relative address).
std::string BrowserScheme(std::string_view href) {
    std::string url;
    for (std::size_t i = 0; i < href.size();) {
        std::uint32_t c = static_cast<unsigned char>(href[i]);
        const std::size_t used = href[i] == '&' ? DecodeReference(href, i, c) : 0;
        i += used > 0 ? used : 1;
        if (c == '\t' || c == '\n' || c == '\r') continue;  // removed anywhere
        if (url.empty() && c <= 0x20) continue;             // stripped at the front
        url.push_back(c < 0x80 ? Lower(static_cast<char>(c)) : '\x80');
    }
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !(url[0] >= 'a' && url[0] <= 'z')) return {};
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))
            return {};
    }
    return url.substr(0, colon);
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
        const std::string scheme = BrowserScheme(href);
        if (scheme == "javascript" || scheme == "vbscript" || scheme == "data")
            Fail("unsafe scheme in HREF", out);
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
