#include "convert/live_stream.h"

#include <utility>

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/format.h"
#include "convert/selection_box.h"
#include "text/base36_tag.h"
#include "text/utf8.h"

namespace qv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The selection box's names: the clock's, or fixed for a reproducible page,
// whose text is not known when its start is written.
std::string SuffixFor(ConversionHost& host) {
    return NameSuffixFrom(host.reproducible() ? Base36Tag(0) : host.nameSuffix());
}

}  // namespace

LiveStream::LiveStream(ConversionHost& host, const ConversionOptions& options)
    : m_host(host),
      m_frame(options, TraitsOf(options.OutFormat).centring && host.centreValue() != 0,
              SuffixFor(host)),
      m_loop(options),
      m_decodes(options.Style == PageStyle::Html5) {
    m_loop.setRemovePunctuation(host.removePunctuation());
}

void LiveStream::start(std::string& out) { m_frame.appendStart(m_host, out); }

void LiveStream::feed(std::string_view bytes, std::string& out) {
    if (m_started) {
        feedLines(bytes, out);
        return;
    }
    // The first bytes wait only while they may still be a byte order mark.
    m_line.append(bytes);
    if (m_line.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(m_line)) return;
    takeStart(out);
}

void LiveStream::takeStart(std::string& out) {
    m_started = true;
    const std::string head = std::exchange(m_line, {});
    std::string_view text = head;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    feedLines(text, out);
}

void LiveStream::feedLines(std::string_view bytes, std::string& out) {
    std::size_t at = m_afterCr && bytes.starts_with('\n') ? 1 : 0;
    if (!bytes.empty()) m_afterCr = false;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            m_line.append(bytes.substr(at));
            return;
        }
        m_line.append(bytes.substr(at, end - at));
        endLine(out);
        at = end + 1;
        if (bytes[end] != '\r') continue;
        // A CR ends its line at once; its LF, when one follows, ends nothing.
        if (at == bytes.size())
            m_afterCr = true;
        else if (bytes[at] == '\n')
            ++at;
    }
}

void LiveStream::finish(std::string& out) {
    if (!m_started) takeStart(out);
    if (!m_line.empty()) endLine(out);
    m_loop.finish(out);
    m_frame.appendEnd(m_host, out);
}

void LiveStream::endLine(std::string& out) {
    // The loop gets the line with an LF, the one line end it then knows.
    m_line += '\n';
    // An HTML5 page is UTF-8 whatever the text: a byte of no UTF-8 sequence
    // is its Windows-1252 character, as in a page made from a file.
    std::string_view line = m_line;
    if (m_decodes && !IsValidUtf8(line)) {
        m_decoded.clear();
        AppendAsUtf8(line, m_decoded);
        line = m_decoded;
    }
    m_loop.appendLines(line, false, out, nullptr);
    m_line.clear();
}

}  // namespace qv
