// The output formats: one value per format, and one table of what each format
// means to the page frame, the line loop, the window and the command line.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "convert/body_text.h"
#include "convert/page_style.h"
#include "io/input_reader.h"

namespace qv {

class ConversionHost;
class HeadingIds;
class UnnumberedIds;
struct ConversionOptions;

// The formats of the format list in the list's order, then None: a format
// text that holds none of the keywords, whose lines are written as body text
// with nothing around them.
enum class Format : std::uint8_t {
    SmartFormat,
    RetainLinefeeds,
    RetainFormat,
    HtmlList,
    HtmlTable,
    SelectionBox,
    StructuredText,
    None,
};

// The one value of the format-options box a format offers.
enum class FormatOption : std::uint8_t { None, Separator, ListType, Target };

// What a format's opening and closing are written from.
struct FormatFrame {
    const ConversionOptions& options;
    const PageTags& tags;         // the page style's spellings
    ConversionHost& host;         // read at the moment a part is written
    std::string_view nameSuffix;  // read once per run: opening and closing must agree
};
using FrameWriter = void (*)(const FormatFrame& frame, std::string& out);

// Writes the body line of each input line in a format whose lines are not
// body text in a line form (a table row, a selection box option). One writer
// serves one line loop and may keep buffers between lines. Unless the lines
// depend on each other (LinesDependOnEachOther), what a line becomes must
// depend on the line alone: a large input is cut into chunks that line loops
// of their own convert at once. Where they do, a format may still name the
// points a chunk may end at (FormatTraits::chunkCut): each chunk's writer
// then finishes at its end.
class LineWriter {
public:
    virtual ~LineWriter() = default;
    // Appends what `line` (without its line end) becomes, CR LF included;
    // it may append nothing, or hold the line back for a later call.
    virtual void appendLine(std::string_view line, BodyText& body, std::string& out) = 0;
    // Appends what the writer still owes once the last line of the body is in
    // (a line held back, blocks left open), and starts afresh.
    virtual void finish(BodyText& /*body*/, std::string& /*out*/) {}

    // For a body converted in parts, where a writer that gives headings ids
    // must keep them apart over the whole body: a part converted in its turn
    // numbers its ids on from `ids`, shared by all the parts (null: its own
    // again); a part converted apart leaves them to be numbered once the
    // parts are joined, noting them in `unnumbered` (null: numbers them).
    virtual void numberIdsWith(HeadingIds* /*ids*/) {}
    virtual void leaveIdsUnnumbered(UnnumberedIds* /*unnumbered*/) {}

protected:
    LineWriter() = default;
    LineWriter(const LineWriter&) = default;
    LineWriter& operator=(const LineWriter&) = default;
};
using MakeLineWriter = std::unique_ptr<LineWriter> (*)(const ConversionOptions& options);

// Everything that depends on the chosen format. A row of the table names what
// differs from these defaults: body text in the words-alone line form, no
// opening or closing, no format option, the link switches on, centring and
// the Go button off, lines that stand alone.
struct FormatTraits {
    Format format = Format::None;
    std::string_view entry = {};    // its text in the format list
    std::string_view keyword = {};  // what a lower-cased format text holds to choose it
    std::string_view name = {};     // its one-word name on the command line; empty when unlisted
    FrameWriter opening = nullptr;  // after the font tag; none when null
    FrameWriter closing = nullptr;  // before the end of the font tag; none when null
    // The body: each line through `lineWriter` when it is set, otherwise as
    // body text in the page style's line form `lineForm` names.
    LineForm PageTags::*lineForm = &PageTags::wordLines;
    MakeLineWriter lineWriter = nullptr;
    // Why a run with these options writes nothing; null or empty text when it may go on.
    std::string_view (*refusal)(const ConversionOptions& options) = nullptr;
    FormatOption option = FormatOption::None;        // what the format-options box holds
    std::string_view optionCaption = {};             // the box's label
    std::span<const std::string_view> choices = {};  // the box's entries; typed text is kept too
    bool centring = false;                           // "Center" applies
    bool linkSwitches = true;   // the link switches and "Remove trailing punctuation" apply
    bool goButton = false;      // "Go Button" applies
    bool enlargesFont = false;  // the font tag's whole-number size grows by one
    // A line's body depends on the lines around it, so the body is written
    // on one thread, in order, unless chunkCut finds where it may be cut.
    bool linesDependOnEachOther = false;
    // Where a body whose lines depend on each other may yet be cut into
    // chunks that writers of their own convert and finish, their bodies
    // joined making the body of the whole; null when it may not be cut.
    LineCutFinder chunkCut = nullptr;
    // The most workers worth starting on a large input: past it the threads
    // that read and write are what the run waits for, so a format whose lines
    // cost more to convert keeps more of them busy.
    unsigned mostWorkers = 6;
    bool headerRow = false;  // "Table header" applies: the first line gives header cells
};

// True when a line's body depends on the lines before it with these options
// (the format's own trait, a table whose first row is its header, or a line
// form whose empty lines wait for text): the
// body is then written on one thread, in order, or in chunks cut where the
// format's chunkCut allows.
bool LinesDependOnEachOther(const ConversionOptions& options);

// True when the body may be written by several threads with these options:
// its lines stand alone, or the format finds where it may be cut (chunkCut).
bool CutsIntoChunks(const ConversionOptions& options);

// One row per Format, in the enum's order.
std::span<const FormatTraits> FormatTable();

// The rows of the format list, in its order: a stored format is an index into it.
std::span<const FormatTraits> ListedFormats();

const FormatTraits& TraitsOf(Format format);

// The listed format whose command-line name is `name` (exactly), or null.
const FormatTraits* FindFormatNamed(std::string_view name);

// The format a format text chooses: the first listed format whose keyword the
// lower-cased text contains, or None.
Format FormatFromText(std::string_view formatText);

}  // namespace qv
