// A page made while its text arrives: each line is converted as soon as its
// line end comes, for a log or a chat that never ends.
#pragma once

#include <string>
#include <string_view>

#include "convert/line_loop.h"
#include "convert/page_frame.h"

namespace qv {

class ConversionHost;
struct ConversionOptions;

// The document of a text handed over in pieces as they come. A line ends at
// LF, CR LF or a lone CR as it arrives: the whole-input rule (CR anywhere
// makes a bare LF part of its line) cannot wait for the end of an endless
// input. An LF right after a CR ends nothing, even in the next piece.
// Memory follows the longest line, and the page's start is read from the
// host when it is written. An HTML5 page declares CharSet or UTF-8 and takes
// each line as a file's text is taken.
class LiveStream {
public:
    LiveStream(ConversionHost& host, const ConversionOptions& options);

    // Why the format refuses these options; empty when the run may go on.
    std::string_view refusal() const { return m_frame.refusal(); }

    // Appends the page's start. An HTML5 page declares CharSet, or UTF-8.
    void start(std::string& out);

    // Appends the body lines of every line that ends in `bytes`; the rest
    // waits for the next piece.
    void feed(std::string_view bytes, std::string& out);

    // Appends the last line (one without a line end), what the format still
    // holds back, and the page's end.
    void finish(std::string& out);

private:
    void takeStart(std::string& out);
    void feedLines(std::string_view bytes, std::string& out);
    void endLine(std::string& out);

    ConversionHost& m_host;
    PageFrame m_frame;
    LineLoop m_loop;
    std::string m_line;  // the line so far, then its LF
    std::string m_decoded;
    bool m_decodes;  // an HTML5 page takes its text as UTF-8
    bool m_afterCr = false;
    bool m_started = false;  // a UTF-8 byte order mark is looked for at the start
};

}  // namespace qv
