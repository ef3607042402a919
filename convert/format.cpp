/*
 * Holds the constant table that gives each output format a row of traits, with the small functions
 * and line writer classes the rows point to. A row is found by its enum value, its command-line
 * name or a format text, and the work is then done through its pointers, a null one standing for a
 * part the format does not have. The lookups rely on the order of the rows and on their keywords
 * and names, so these rules are checked at compile time. The table never changes, and each call of
 * a writer factory makes a new writer.
 */
#include "convert/format.h"

#include <array>

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/line_end.h"
#include "convert/page_frame.h"
#include "convert/paragraph_cut.h"
#include "convert/selection_box.h"
#include "convert/structured_cut.h"
#include "convert/structured_text.h"
#include "convert/table_format.h"
#include "text/byte_class.h"

namespace qv {
namespace {

void AppendPreOpening(const FormatFrame& frame, std::string& out) { out += frame.tags.preLine; }
void AppendPreClosing(const FormatFrame& frame, std::string& out) { out += frame.tags.preEndLine; }

// The tag is worked out from the options here and again in the closing, so the list type must not
// change between the two.
void AppendListOpening(const FormatFrame& frame, std::string& out) {
    out += '<';
    out += ListTag(frame.options.ListType, frame.tags);
    AppendLine(out, ">");
}

void AppendListClosing(const FormatFrame& frame, std::string& out) {
    out += "</";
    out += ListTag(frame.options.ListType, frame.tags);
    AppendLine(out, ">");
}

std::string_view ListRefusal(const ConversionOptions& options) {
    // An empty tag marks a list type that ListTag() does not know. Refusing the run keeps a list
    // from being opened with a nameless "<>".
    return ListTag(options.ListType).empty() ? "Invalid HTML List type" : "";
}

// A page draws the table's borders from its style sheet; a fragment has none.
void AppendTableStart(const FormatFrame& frame, std::string& out) {
    out += frame.host.webPageValue() != 0 ? frame.tags.tableLine : frame.tags.tableFragmentLine;
}
// The host is asked again here, so its answer must still be the one the opening got, or a page's
// start would be paired with a fragment's end.
void AppendTableEnd(const FormatFrame& frame, std::string& out) {
    out +=
        frame.host.webPageValue() != 0 ? frame.tags.tableEndLine : frame.tags.tableFragmentEndLine;
}

// Adapts TableFormat to the line loop. The table object lives as long as the writer, so it spans
// all the lines of one loop. With a header row, LinesDependOnEachOther() is true and the format
// has no chunkCut, so a single writer sees the whole body and its first line.
class TableLines final : public LineWriter {
public:
    explicit TableLines(const ConversionOptions& options)
        : m_table(SeparatorFor(options.Separator), TagsOf(options.Style), options.TableHeader,
                  options.TableWidth) {}
    void appendLine(std::string_view line, BodyText& body, std::string& out) override {
        m_table.appendRow(line, body, out);
    }

private:
    TableFormat m_table;
};

std::unique_ptr<LineWriter> MakeTableLines(const ConversionOptions& options) {
    return std::make_unique<TableLines>(options);
}

void AppendBoxStart(const FormatFrame& frame, std::string& out) {
    AppendSelectionBoxOpening(frame.nameSuffix, frame.tags, out);
}

void AppendBoxEnd(const FormatFrame& frame, std::string& out) {
    // Only the value 1 asks for the button, whereas the table's page test takes any value but 0.
    AppendSelectionBoxClosing(frame.nameSuffix, frame.options.Target,
                              frame.host.goButtonValue() == 1, frame.tags, out);
}

class SelectionBoxLines final : public LineWriter {
public:
    explicit SelectionBoxLines(const ConversionOptions& options) : m_tags(TagsOf(options.Style)) {}
    void appendLine(std::string_view line, BodyText& body, std::string& out) override {
        AppendSelectionBoxOption(line, body, m_tags, out);
    }

private:
    // A reference, not a copy: the style's tags must outlive the writer.
    const PageTags& m_tags;
};

std::unique_ptr<LineWriter> MakeSelectionBoxLines(const ConversionOptions& options) {
    return std::make_unique<SelectionBoxLines>(options);
}

// StructuredText is itself a LineWriter, so it needs no adapter class here. Any style but Html5
// gets the classic tags.
std::unique_ptr<LineWriter> MakeStructuredText(const ConversionOptions& options) {
    return std::make_unique<StructuredText>(options.Style == PageStyle::Html5 ? kHtml5Tags
                                                                              : kClassicTags);
}

// The rows hold spans over these arrays, not copies, so the arrays must have static storage like
// the table itself.
constexpr std::string_view kSeparators[] = {"comma", "tab", "semi-colon"};
constexpr std::string_view kListTypes[] = {"Unordered", "Ordered"};
constexpr std::string_view kTargets[] = {"_blank", "_parent", "_self", "_top"};

using F = Format;
using O = FormatOption;
// Each row names what differs from the defaults in FormatTraits.
constexpr std::array kTable{
    FormatTraits{.format = F::SmartFormat,
                 .entry = "Smart format",
                 .keyword = "smart",
                 .name = "smart",
                 .lineForm = &PageTags::smartLines,
                 .centring = true,
                 .chunkCut = FindCutAfterText},
    FormatTraits{.format = F::RetainLinefeeds,
                 .entry = "Retain original linefeeds",
                 .keyword = "original linefeeds",
                 .name = "linefeeds",
                 .lineForm = &PageTags::linefeedLines,
                 .centring = true},
    FormatTraits{.format = F::RetainFormat,
                 .entry = "Retain original format",
                 .keyword = "original format",
                 .name = "original",
                 .opening = AppendPreOpening,
                 .closing = AppendPreClosing,
                 .enlargesFont = true},
    FormatTraits{.format = F::HtmlList,
                 .entry = "HTML List",
                 .keyword = "html list",
                 .name = "list",
                 .opening = AppendListOpening,
                 .closing = AppendListClosing,
                 .lineForm = &PageTags::listLines,
                 .refusal = ListRefusal,
                 .option = O::ListType,
                 .optionCaption = "List Type",
                 .choices = kListTypes},
    FormatTraits{.format = F::HtmlTable,
                 .entry = "HTML Table",
                 .keyword = "html table",
                 .name = "table",
                 .opening = AppendTableStart,
                 .closing = AppendTableEnd,
                 .lineWriter = MakeTableLines,
                 .option = O::Separator,
                 .optionCaption = "Input Separator",
                 .choices = kSeparators,
                 .headerRow = true},
    FormatTraits{.format = F::SelectionBox,
                 .entry = "Links Selection Box",
                 .keyword = "selection box",
                 .name = "links",
                 .opening = AppendBoxStart,
                 .closing = AppendBoxEnd,
                 .lineWriter = MakeSelectionBoxLines,
                 .option = O::Target,
                 .optionCaption = "Target",
                 .choices = kTargets,
                 .centring = true,
                 .linkSwitches = false,
                 .goButton = true},
    FormatTraits{.format = F::StructuredText,
                 .entry = "Structured text",
                 .keyword = "structured",
                 .name = "structured",
                 .lineWriter = MakeStructuredText,
                 .linesDependOnEachOther = true,
                 .chunkCut = FindStructuredCut,
                 .mostWorkers = 8},
    // A format text that holds no keyword: its lines as body text, nothing around them.
    FormatTraits{.format = F::None},
};

// TraitsOf() indexes the table by the enum; None, which is not listed, comes last.
constexpr bool RowsFollowTheEnum() {
    // HtmlTable, for example, has the enum value 4 and must be row 4. Swapped rows, or a format
    // put before None in the enum alone, stop the build here.
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].format) != i) return false;
    // Catches a format added after None in both the enum and the table, which the loop lets
    // through: ListedFormats() would then drop the new row and list None.
    return kTable.back().format == Format::None;
}
static_assert(RowsFollowTheEnum());

// True when `text`, lower-cased, holds `keyword` (given in lower case).
constexpr bool HoldsKeyword(std::string_view text, std::string_view keyword) {
    if (keyword.size() > text.size()) return false;
    // The bound is a sum because a difference of unsigned sizes could wrap round.
    for (std::size_t at = 0; at + keyword.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < keyword.size() && ToLowerAscii(text[at + i]) == keyword[i]) ++i;
        // An empty keyword matches at the first position of any text, so a listed row must not
        // have one.
        if (i == keyword.size()) return true;
    }
    return false;
}

// The first listed format whose keyword `text` holds, or None.
constexpr Format FirstFormatChosenBy(std::string_view text) {
    // The order of the rows settles a text with several keywords: "smart html list" chooses
    // SmartFormat. The bound leaves out the last row, None, which is the answer when nothing
    // matches.
    for (std::size_t i = 0; i + 1 < kTable.size(); ++i)
        if (HoldsKeyword(text, kTable[i].keyword)) return kTable[i].format;
    return Format::None;
}

// The window chooses a format by the text of its entry: an entry that holds
// an earlier format's keyword would choose that format instead of its own.
constexpr bool EntriesChooseTheirOwnFormat() {
    // The empty keyword is tested by itself because a row with one would match its own entry and
    // pass, yet take each text that should reach a later row.
    for (std::size_t i = 0; i + 1 < kTable.size(); ++i)
        if (kTable[i].keyword.empty() || FirstFormatChosenBy(kTable[i].entry) != kTable[i].format)
            return false;
    return true;
}
static_assert(EntriesChooseTheirOwnFormat());

// A listed format is named on the command line by one name of its own.
constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i + 1 < kTable.size(); ++i) {
        // With an empty name in a listed row, FindFormatNamed() would answer an empty name with
        // that format instead of null.
        if (kTable[i].name.empty()) return false;
        for (std::size_t j = i + 1; j + 1 < kTable.size(); ++j)
            if (kTable[j].name == kTable[i].name) return false;
    }
    // FindFormatNamed() does not search the None row, so a name given to it could never be chosen.
    return kTable.back().name.empty();
}
static_assert(NamesAreUnique());

}  // namespace

// The span and the references taken from it stay valid for the whole run, as the table is static.
std::span<const FormatTraits> FormatTable() { return kTable; }

// An HTML5 page's paragraphs wait for the text after empty lines.
bool LinesDependOnEachOther(const ConversionOptions& options) {
    const FormatTraits& format = TraitsOf(options.OutFormat);
    // Any one of three causes is enough: the format itself, a header row that is switched on, or
    // the line form. lineForm points to a member of PageTags, so one row can give a different
    // answer under each page style. It is read even for a format with a lineWriter, where the
    // default wordLines counts.
    return format.linesDependOnEachOther || (format.headerRow && options.TableHeader) ||
           (TagsOf(options.Style).*format.lineForm).emptyLineOpensText;
}

bool CutsIntoChunks(const ConversionOptions& options) {
    // Structured text depends on its neighbouring lines but names a cut finder, so it may be cut;
    // a table with a header row names none and stays whole.
    return !LinesDependOnEachOther(options) || TraitsOf(options.OutFormat).chunkCut != nullptr;
}

// Leaving out only the last row keeps each index equal to the enum value, so an index into this
// list also serves as a Format.
std::span<const FormatTraits> ListedFormats() { return FormatTable().first(kTable.size() - 1); }

// There is no range check: a stored number must be known to lie within the enum before it is cast
// to Format and passed here.
const FormatTraits& TraitsOf(Format format) { return kTable[static_cast<std::size_t>(format)]; }

// The comparison is exact, so "Smart" finds nothing where "smart" finds its row. The pointer leads
// into the static table and is not the caller's to free.
const FormatTraits* FindFormatNamed(std::string_view name) {
    for (const FormatTraits& row : ListedFormats())
        if (row.name == name) return &row;
    return nullptr;
}

// Upper and lower case count alike here, and the keyword may stand anywhere in the text. An empty
// text gives None.
Format FormatFromText(std::string_view formatText) { return FirstFormatChosenBy(formatText); }

}  // namespace qv
