// Text written as body text: addresses linked, everything else escaped, the
// spacing kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/link_spans.h"
#include "text/link_writer.h"
#include "text/output_drain.h"

namespace qv {

struct ConversionOptions;

// What surrounds the body text of each line in a format written as body text.
struct LineForm {
    std::string_view before;     // ahead of the text ("<LI>")
    std::string_view close;      // after it: its closing space, "<BR>" where wanted, CR LF
    std::string_view emptyLine;  // the body line of an empty line instead ("<P>" CR LF), or none
    // The empty-line form is written once for a run of empty lines, ahead of
    // the line of text that follows them, and never after the last one: it
    // opens a paragraph, and no paragraph is left empty.
    bool emptyLineOpensText = false;
};

// Where a run of lines stands in its first and last line: a line longer than
// a part of the input comes in several runs, each cut just after a space or a
// tab, so that no piece is ever cut.
struct LineCut {
    bool continuesLine = false;  // the first line is the rest of one begun in the run before
    bool lineGoesOn = false;     // the last line has no line end: the next run carries it on
};

// Told when each line of a run is written. It may stop the run.
class LineListener {
public:
    virtual ~LineListener() = default;
    // The body line of a line is complete; the line took `length` bytes of the
    // normalised input, its line end included. False stops the run.
    virtual bool lineDone(std::uint64_t length) = 0;

protected:
    LineListener() = default;
    LineListener(const LineListener&) = default;
    LineListener& operator=(const LineListener&) = default;
};

// Cuts text into pieces at every space and every tab and hands each piece to
// link recognition, escaping the pieces it declines. The spaces and tabs stay
// where they were, and one space follows the last word, so that every word of
// a line comes out followed by one space: k spaces between two words stay k
// spaces.
//
// Text is copied as it stands up to the next byte that can change a piece
// (found sixteen bytes at a time), and only such a byte's piece goes to link
// recognition and escaping. Nothing is allocated per piece or per line.
class BodyText {
public:
    // Anchors spelled as the options' page style spells them.
    explicit BodyText(const ConversionOptions& options);

    // The state of "Remove trailing punctuation" for the pieces that follow.
    void setRemovePunctuation(bool on) { m_removePunctuation = on; }

    // Where `out` goes while a long piece is escaped into it; none by default.
    void setDrain(OutputDrain* drain) { m_drain = drain; }
    OutputDrain* drain() const { return m_drain; }

    // Appends `text` as body text, followed by one space. Bytes in the system
    // code page; never clears `out`.
    void append(std::string_view text, std::string& out);

    // Appends `text` as `append` does but without the closing space: a part
    // of a line that more of the line's text follows (around a tag).
    void appendPart(std::string_view text, std::string& out);

    // Appends the field of `line` that starts at `start` and runs to the next
    // `separator` (one of ',', ';' and a tab) or to the end of the line, as
    // `append` would but without the closing space, and answers where it
    // ends. The scan runs on through the
    // line rather than over a copy of the field, so that short fields cost no
    // more than the bytes they hold.
    std::size_t appendField(std::string_view line, std::size_t start, char separator,
                            std::string& out);

    // Whether `appendField` takes `separator`.
    static bool CutsFieldsAt(char separator) {
        return separator == ',' || separator == ';' || separator == '\t';
    }

    // Appends the body line of every line in `lines`, whole lines as
    // InputReader::nextLines hands them out (ending at LF, or at CR LF or a
    // lone CR when `crEndsLines`): `form.before`, the line as body text and
    // `form.close`; an empty line gives `form.emptyLine` instead when the
    // form has one. A line cut into parts (see `cut`) is written as the
    // whole line would be: `form.before` ahead of its first part, `form.close`
    // after its last. Tells `listener`, when given, after each whole line;
    // answers false when it stops the run. An empty-line form that opens text
    // waits, across runs, for the next line of text (see finishLines()).
    bool appendLines(std::string_view lines, bool crEndsLines, const LineForm& form,
                     std::string& out, LineListener* listener, LineCut cut = {});

    // Drops an empty-line form still waiting for text: the lines have ended.
    void finishLines() { m_emptyLineWaits = false; }

    // The switches link recognition reads for the pieces that follow: the
    // options' link switches as they stand now, and the punctuation box.
    LinkSwitches linkSwitches() const;

private:
    template <char Separator>
    std::size_t appendFieldEndingAt(std::string_view line, std::size_t start, std::string& out);

    template <char LineEnd>
    bool appendLinesEndingAt(std::string_view lines, const LineForm& form, std::string& out,
                             LineListener* listener, LineCut cut);

    const ConversionOptions& m_options;
    AnchorSpelling m_anchor;
    bool m_removePunctuation = false;
    OutputDrain* m_drain = nullptr;
    std::uint64_t m_partsLength = 0;  // of the parts of the line that goes on, for the listener
    bool m_emptyLineWaits = false;    // empty lines came; their form waits for text
};

}  // namespace qv
