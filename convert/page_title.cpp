#include "convert/page_title.h"

#include <algorithm>
#include <array>
#include <utility>

#include "convert/conversion_options.h"
#include "convert/line_loop.h"
#include "io/input_reader.h"
#include "text/output_drain.h"

namespace qv {
namespace {

constexpr std::size_t kHeadingSearch = std::size_t{64} << 10;

// `html` as the text a browser shows for it, without its tags; the
// character references the writers make are read back.
std::string TextOf(std::string_view html) {
    static constexpr std::array<std::pair<std::string_view, char>, 5> kReferences = {
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}}};
    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        if (html[at] == '<') {
            const std::size_t close = html.find('>', at);
            at = close == std::string_view::npos ? html.size() : close + 1;
            continue;
        }
        if (html[at] == '&') {
            const auto known =
                std::find_if(kReferences.begin(), kReferences.end(), [&](const auto& reference) {
                    return html.substr(at).starts_with(reference.first);
                });
            if (known != kReferences.end()) {
                text += known->second;
                at += known->first.size();
                continue;
            }
        }
        text += html[at++];
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The text of the first <h2> ... <h6> element of a body written into `body`,
// found as the body grows. The body of one long line is many times the line:
// what can hold no such element is dropped as the writer hands it over, so
// that only a heading still being written is kept.
class HeadingSearch final : public OutputDrain {
public:
    explicit HeadingSearch(std::string& body) : m_body(body) {}

    void drain() override { look(); }

    // The heading's text once it is whole; empty till then, and for good
    // when the body holds none that can be read.
    const std::string& look() {
        if (!m_heading.empty() || m_none) {
            m_body.clear();
            return m_heading;
        }
        for (std::size_t at = m_body.find("<h"); at != std::string::npos;
             at = m_body.find("<h", at + 2)) {
            if (at + 2 >= m_body.size() || m_body[at + 2] < '2' || m_body[at + 2] > '6') continue;
            const std::size_t open = m_body.find('>', at);
            const std::size_t close = m_body.find("</h", at);
            if (close == std::string::npos) {
                m_body.erase(0, at);  // the heading is still being written
                return m_heading;
            }
            if (open == std::string::npos || close < open) {
                m_none = true;
                break;
            }
            m_heading = TextOf(std::string_view(m_body).substr(open + 1, close - open - 1));
            if (!m_heading.empty()) break;
        }
        // A tag's start may end the body: its name comes with the next bytes.
        m_body.erase(0, m_body.size() - std::min<std::size_t>(m_body.size(), 2));
        if (!m_heading.empty() || m_none) m_body.clear();
        return m_heading;
    }

private:
    std::string& m_body;
    std::string m_heading;
    bool m_none = false;  // a heading's tags that can never close
};

}  // namespace

bool IsUnsetTitle(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(' ');
    return first == std::string_view::npos ||
           typed.substr(first, typed.find_last_not_of(' ') - first + 1) == kDefaultTitle;
}

std::string_view PageTitle(std::string_view typed, std::string_view fallback) {
    if (!IsUnsetTitle(typed)) return typed;
    return fallback.empty() ? kDefaultTitle : fallback;
}

std::string FileTitle(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

namespace {

// The first heading among the lines `reader` gives, from their first 64 KiB.
std::string FirstHeadingRead(const ConversionOptions& options, InputReader& reader) {
    reader.decodeToUtf8();
    // The headings a text has come at its start; the first block's worth of
    // lines is read, and read again with CR line ends if it holds a CR.
    for (int pass = 0; pass < 2; ++pass) {
        LineLoop loop(options);
        std::string body;
        HeadingSearch search(body);
        loop.setDrain(&search);
        std::string_view lines;
        std::size_t read = 0;
        while (read < kHeadingSearch && reader.nextLines(lines)) {
            read += lines.size();
            loop.appendLines(lines, reader.crEndsLines(), body, nullptr);
            if (const std::string& heading = search.look(); !heading.empty()) return heading;
        }
        if (!reader.crFoundLate()) {
            loop.finish(body);
            return search.look();
        }
        if (reader.rewind()) return {};
    }
    return {};
}

}  // namespace

std::string FirstHeading(const ConversionOptions& options, const std::string& path) {
    if (options.OutFormat != Format::StructuredText) return {};
    InputReader reader;
    if (reader.openFile(path, FirstPass::None)) return {};
    return FirstHeadingRead(options, reader);
}

std::string FirstHeadingOfText(const ConversionOptions& options, std::string_view text) {
    if (options.OutFormat != Format::StructuredText) return {};
    // Its first 64 KiB, to the end of the line they end in.
    std::size_t end = text.size();
    if (end > kHeadingSearch) {
        const std::size_t lineEnd = text.find_first_of("\r\n", kHeadingSearch);
        if (lineEnd != std::string_view::npos) end = lineEnd + 1;
    }
    InputReader reader;
    reader.openText(std::string(text.substr(0, end)));
    return FirstHeadingRead(options, reader);
}

}  // namespace qv
