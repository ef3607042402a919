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

    // The state of "Remove trailing punctuation" for the lines that follow.
    void setRemovePunctuation(bool on) { body_.setRemovePunctuation(on); }

    // Appends the body line of `line` (without its line end), CR LF included;
    // a selection box line without an address appends nothing.
    void appendLine(std::string_view line, std::string& out);

private:
    const ConversionOptions& options_;
    BodyText body_;
    TableFormat table_;
};

}  // namespace qv
