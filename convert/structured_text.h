// "Structured text": paragraphs, headings, lists, quotes, preformatted blocks
// and rules found in plain text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/body_text.h"
#include "convert/format.h"
#include "convert/line_end.h"
#include "convert/structured_headings.h"
#include "convert/structured_lines.h"
#include "convert/table_of_contents.h"
#include "text/link_writer.h"

namespace qv {

// Every tag the writer puts around text, in one place so that a page style
// can bring its own spelling.
struct StructuredTags {
    std::string_view paragraph, paragraphEnd;
    std::string_view heading, headingEnd;      // then the level's digit: "<H" "2"
    std::string_view idAttribute;              //   then the id, quoted, and the tag's ">"
    std::string_view bullets, bulletsEnd;      // an unordered list
    std::string_view numbersOpen, numbersEnd;  // an ordered list: its tag is numbersOpen
    std::string_view startAttribute;           //   then these with a quoted value
    std::string_view typeAttribute;            //   and the tag's ">"
    std::string_view item, itemEnd;
    std::string_view quote, quoteEnd;
    std::string_view preformatted, preformattedEnd;
    std::string_view rule;
    std::string_view strong, strongEnd;  // *marked* words
    std::string_view stress, stressEnd;  // _marked_ and /marked/ words
    std::string_view lineBreak;          // kept between short lines
    std::string_view table, tableEnd, row, rowEnd, cell, cellEnd, headCell, headCellEnd;
    AnchorSpelling anchor;  // of a link marked "[text](address)"
};

// The classic page's tags, in capitals as every other format writes them.
// The page's own title keeps the top heading level.
// clang-format off
inline constexpr StructuredTags kClassicTags{
    .paragraph = "<P>", .paragraphEnd = "</P>",
    .heading = "<H", .headingEnd = "</H", .idAttribute = " ID=\"",
    .bullets = "<UL>", .bulletsEnd = "</UL>",
    .numbersOpen = "<OL", .numbersEnd = "</OL>",
    .startAttribute = " START=\"", .typeAttribute = " TYPE=\"",
    .item = "<LI>", .itemEnd = "</LI>",
    .quote = "<BLOCKQUOTE>", .quoteEnd = "</BLOCKQUOTE>",
    .preformatted = "<PRE>", .preformattedEnd = "</PRE>",
    .rule = "<HR>",
    .strong = "<STRONG>", .strongEnd = "</STRONG>", .stress = "<EM>", .stressEnd = "</EM>",
    .lineBreak = "<BR>",
    .table = "<TABLE BORDER=\"1\">", .tableEnd = "</TABLE>", .row = "<TR>", .rowEnd = "</TR>",
    .cell = "<TD>", .cellEnd = "</TD>", .headCell = "<TH>", .headCellEnd = "</TH>",
    .anchor = kUpperCaseAnchor};

// The HTML5 page's, in lower case.
inline constexpr StructuredTags kHtml5Tags{
    .paragraph = "<p>", .paragraphEnd = "</p>",
    .heading = "<h", .headingEnd = "</h", .idAttribute = " id=\"",
    .bullets = "<ul>", .bulletsEnd = "</ul>",
    .numbersOpen = "<ol", .numbersEnd = "</ol>",
    .startAttribute = " start=\"", .typeAttribute = " type=\"",
    .item = "<li>", .itemEnd = "</li>",
    .quote = "<blockquote>", .quoteEnd = "</blockquote>",
    .preformatted = "<pre>", .preformattedEnd = "</pre>",
    .rule = "<hr>",
    .strong = "<strong>", .strongEnd = "</strong>", .stress = "<em>", .stressEnd = "</em>",
    .lineBreak = "<br>",
    .table = "<table>", .tableEnd = "</table>", .row = "<tr>", .rowEnd = "</tr>",
    .cell = "<td>", .cellEnd = "</td>", .headCell = "<th>", .headCellEnd = "</th>",
    .anchor = kLowerCaseAnchor};
// clang-format on

// Writes the body of a structured-text document a line at a time, looking
// one line ahead: a line is written once the next one shows whether
// it is a heading. Each piece of text is written as body text (links,
// entities, one space after every word). State lives in a few numbers, the
// one line held back and a stack of the open lists; nothing recurses, so
// nesting of any depth costs as much as the lines that make it.
class StructuredText final : public LineWriter {
public:
    explicit StructuredText(const StructuredTags& tags = kClassicTags)
        : m_tags(tags), m_itemAfterItem(ItemAfterItem(tags)) {}
    StructuredText(const StructuredText&) = delete;  // it points into itself
    StructuredText& operator=(const StructuredText&) = delete;

    // Takes one line; what it makes is written once the lines after it
    // show it (a held line, a list or quote that goes on).
    void appendLine(std::string_view line, BodyText& body, std::string& out) override;

    // Appends the line held back and closes every open block. The writer
    // then starts afresh, as at the start of a document.
    void finish(BodyText& body, std::string& out) override;

    // From now on, adds every heading written to `entries` (none: stops).
    void recordHeadings(std::vector<ContentsEntry>* entries) { m_contents = entries; }

    void numberIdsWith(HeadingIds* ids) override { m_ids = ids != nullptr ? ids : &m_ownIds; }
    void leaveIdsUnnumbered(UnnumberedIds* unnumbered) override { m_unnumbered = unnumbered; }

private:
    enum class Leaf : std::uint8_t { None, Paragraph, ItemText, Preformatted };
    enum class TableKind : std::uint8_t { None, Bars, Columns };
    struct OpenList {
        std::size_t markerColumn;  // where its markers stand
        std::size_t textColumn;    // where its current item's text starts
        ListMarker::Kind kind;     // markers of another kind or case start another list
        bool upperCase;
        bool ordered() const { return kind != ListMarker::Kind::Bullet; }
    };

    void takeLine(const QuotedLine& quoted, std::string& out);
    bool startsTable(std::string_view content);
    bool takeTableLine(const QuotedLine& quoted, bool blank, std::string& out);
    bool growsTable(std::string_view content, std::string& out);
    bool fitsTable(std::string_view content);
    void keepRow(std::string_view content);
    void openTable(std::string& out);
    void writeRow(std::string_view content, bool header, std::string& out);
    void endTable(std::string& out);
    bool resolveHeldLine(std::size_t depth, std::string_view text, bool blank, std::string& out);
    void takeListItem(std::size_t column, std::string_view text, const ListMarker& marker,
                      std::string& out);
    void takeText(std::size_t column, std::string_view content, std::string_view text,
                  std::string& out);
    bool startsIndentedBlock(std::size_t column, std::string_view text) const;
    bool takeHeadingLine(std::size_t column, std::string_view content, std::string_view text,
                         const ListMarker& marker, std::string& out);
    void hold(std::string_view content, bool alone, int level, bool item);
    void writeHeld(std::string& out);
    void writeHeldAsHeading(std::string& out);
    bool acceptsMarker(std::size_t column, const ListMarker& marker) const;
    bool numberListAtMargin() const;
    void writeHeading(int level, std::string_view text, std::string& out);
    void writeText(std::string_view text, std::string& out);
    void writeInline(std::string_view text, std::string& out);
    void writeEmphasised(std::string_view text, const LinkSwitches& switches, std::string& out);
    void writeParagraphLine(std::string_view text, std::string& out);
    void openList(std::size_t column, const ListMarker& marker, std::string& out);
    void closeLeaf(std::string& out);
    void closeList(std::string& out);
    void setQuoteDepth(std::size_t depth, std::string& out);

    // One item's end and the next one's start, in one piece: most items
    // follow one of their list.
    static std::string ItemAfterItem(const StructuredTags& tags) {
        std::string tagged(tags.itemEnd);
        tagged += kLineEnd;
        tagged += tags.item;
        return tagged;
    }

    const StructuredTags& m_tags;
    const std::string m_itemAfterItem;
    BodyText* m_body = nullptr;     // the line loop's, for the line being taken
    std::vector<OpenList> m_lists;  // innermost last; marker columns grow along it
    std::size_t m_quoteDepth = 0;
    Leaf m_leaf = Leaf::None;
    bool m_afterBlank = true;       // the last line was blank, or nothing came yet
    std::size_t m_blanksInPre = 0;  // blank lines that a preformatted block may still hold
    std::size_t m_preColumn = 0;    // the column its lines are written from
    bool m_holding = false;         // a line waits to see whether it is a heading
    std::string m_held;             // its text, without quote marks
    std::size_t m_heldDepth = 0;
    bool m_heldAlone = false;         // it followed a blank line and looks like a heading
    int m_heldLevel = 2;              // the heading's level, should it be one
    bool m_heldItem = false;          // a numbered title, a list item unless a blank line follows
    std::size_t m_heldTitleFrom = 0;  // where its title starts: an outline's stars go
    bool m_lineOpen = false;          // a paragraph's line waits for its end: a break may go first
    bool m_lastLineShort = false;     // that line may keep its break
    HeadingIds m_ownIds;
    HeadingIds* m_ids = &m_ownIds;  // or the ids of a body converted in parts
    UnnumberedIds* m_unnumbered = nullptr;
    std::string m_id;  // the last heading's, its capacity kept
    std::vector<ContentsEntry>* m_contents = nullptr;

    // A table is found once enough rows agree: till then they wait, whole
    // lines as they came, and go back through takeLine as text if the table
    // comes to nothing.
    TableKind m_table = TableKind::None;
    bool m_tableOpen = false;
    bool m_replaying = false;  // rows that made no table are taken again as text
    bool m_ruleRow = false;    // the second row waiting is a rule: the first is a header
    std::size_t m_tableDepth = 0;
    std::size_t m_cellCount = 0;      // of a table of bars
    std::vector<std::string> m_rows;  // the first m_rowCount of them
    std::size_t m_rowCount = 0;
    std::vector<std::size_t> m_columns;  // where the cells of lined-up columns start
    bool m_columnsFound = false;         // m_columns holds the first row's
    std::vector<std::size_t> m_starts;
    std::vector<std::string_view> m_cells;
    std::string* m_replayed = nullptr;  // the row being taken again, which a held line may take
};

}  // namespace qv
