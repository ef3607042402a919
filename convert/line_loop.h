// One input line to its body line, in every format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "convert/body_text.h"
#include "convert/format.h"

namespace qv {

struct ConversionOptions;

// Writes the body line of each input line in the chosen format: through the
// format's line writer where it has one (a table row, a list option),
// otherwise as body text in the format's line form ("<P>" for an empty line
// in "Smart format", "<LI>" ahead of the text in "HTML List", "<BR>" after it
// in "Retain original linefeeds"). The buffers it holds are reused, so its
// memory follows the longest line.
class LineLoop {
public:
    explicit LineLoop(const ConversionOptions& options);

    // The state of "Remove trailing punctuation" for the lines that follow.
    void setRemovePunctuation(bool on) { m_body.setRemovePunctuation(on); }

    // Where `out` goes while a long piece is written into it (see BodyText).
    void setDrain(OutputDrain* drain) { m_body.setDrain(drain); }

    // Heading ids of a body converted in parts (see LineWriter).
    void numberIdsWith(HeadingIds* ids) {
        if (m_writer != nullptr) m_writer->numberIdsWith(ids);
    }
    void leaveIdsUnnumbered(UnnumberedIds* unnumbered) {
        if (m_writer != nullptr) m_writer->leaveIdsUnnumbered(unnumbered);
    }

    // Whether a long line may come in parts (see LineCut): a format written
    // as body text takes them, a line writer wants its lines whole.
    bool takesLineParts() const { return m_writer == nullptr; }

    // Appends the body lines of a run of whole lines from
    // InputReader::nextLines (`crEndsLines` and `cut` as the reader says),
    // telling `listener`, when given, after each line. False when it stops
    // the run.
    bool appendLines(std::string_view lines, bool crEndsLines, std::string& out,
                     LineListener* listener, LineCut cut = {});

    // Appends what the format's line writer still owes after the last line
    // (a line held back, blocks left open); nothing for every other format.
    void finish(std::string& out);

private:
    // The lines one at a time through the format's line writer.
    bool writeLines(std::string_view lines, bool crEndsLines, std::string& out,
                    LineListener* listener);

    const LineForm& m_form;
    std::unique_ptr<LineWriter> m_writer;  // null for a format written in its line form
    BodyText m_body;
};

}  // namespace qv
