// One input line to its body line, in every format.
#pragma once

#include <string>
#include <string_view>

#include "convert/body_text.h"
#include "convert/table_format.h"

namespace qv {

struct ConversionOptions;

// Writes the body line of each input line: "<P>" for an empty line in
// "Smart format", a table row or a list option in those two formats, and
// otherwise the line as body text, after "<LI>" in "HTML List" and before
// "<BR>" in "Retain original linefeeds". The buffers it holds are reused, so
// its memory follows the longest line.
class LineLoop {
public:
    explicit LineLoop(const ConversionOptions& options);
    LineLoop(const LineLoop&) = delete;  // form_ points into the loop's own texts
    LineLoop& operator=(const LineLoop&) = delete;

    // The state of "Remove trailing punctuation" for the lines that follow.
    void setRemovePunctuation(bool on) { body_.setRemovePunctuation(on); }

    // Appends the body lines of a run of whole lines from
    // InputReader::nextLines (`crEndsLines` as the reader says), telling
    // `listener`, when given, after each line. False when it stops the run.
    bool appendLines(std::string_view lines, bool crEndsLines, std::string& out,
                     LineListener* listener);

private:
    // Appends the row or option of one "HTML Table" or "Links Selection Box"
    // line (without its line end), CR LF included; a selection box line
    // without an address appends nothing.
    void appendBoxLine(std::string_view line, std::string& out);

    const ConversionOptions& options_;
    std::string close_;      // the end of a body line in the chosen format
    std::string emptyLine_;  // the body line of an empty line, where it has one of its own
    LineForm form_;
    BodyText body_;
    TableFormat table_;
};

}  // namespace qv
