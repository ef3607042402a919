#include "convert/structured_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "convert/line_end.h"
#include "convert/structured_emphasis.h"
#include "convert/structured_table.h"
#include "text/byte_class.h"
#include "text/entity_escaping.h"

namespace qv {
namespace {

// Lines indented this many columns beyond the text they stand in are
// preformatted.
constexpr std::size_t kPreIndent = 4;

std::string_view TrimmedText(std::string_view text) {
    while (!text.empty() && IsSpaceOrTab(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpaceOrTab(text.back())) text.remove_suffix(1);
    return text;
}

// Spares most lines the call that tells a rule, a bullet's line among them:
// a rule starts with three of its marks, as `text` starts with no blank.
bool StartsLikeRule(std::string_view text) {
    const char mark = text.front();
    return (mark == '-' || mark == '*' || mark == '_') && text.size() >= 3 && text[1] == mark &&
           text[2] == mark;
}

// Spares most lines the call that finds a list marker: a bullet, a digit, or
// a letter with its "." or ")".
bool MayStartListMarker(std::string_view text) {
    const char first = text.front();
    if (first == '*' || first == '-' || first == '+' || first == '\xE2') return true;
    if (first >= '0' && first <= '9') return true;
    const bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    return letter && text.size() > 1 &&
           (text[1] == '.' || text[1] == ')' || (first == 'o' && text[1] == ' '));
}

// The usual line of a text is wrapped near 72 columns; a line of at most
// two thirds of that is clearly shorter, and one that ends a block of such
// lines was meant to end there (an address, a verse, a signature). Fixed
// rather than measured, so that every part of a text cut for the workers
// judges its lines alike.
constexpr std::size_t kShortLine = 48;

bool IsShortLine(std::string_view trimmed) {
    if (trimmed.size() <= kShortLine) return true;
    if (trimmed.size() > 4 * kShortLine) return false;
    std::size_t characters = 0;
    for (const char c : trimmed)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters <= kShortLine;
}

// A line that goes on a sentence starts with a small letter; one that
// starts a new line of an address or a verse hardly does.
bool StartsLikeANewLine(std::string_view trimmed) {
    if (trimmed.empty()) return false;
    const char first = trimmed.front();
    return (first >= 'A' && first <= 'Z') || (first >= '0' && first <= '9');
}

}  // namespace

void StructuredText::appendLine(std::string_view line, BodyText& body, std::string& out) {
    m_body = &body;
    takeLine(StripQuoteMarks(line), out);
}

void StructuredText::finish(BodyText& body, std::string& out) {
    m_body = &body;
    if (m_table != TableKind::None) endTable(out);
    if (m_holding) {
        m_holding = false;
        if (m_heldAlone)
            writeHeldAsHeading(out);
        else
            writeHeld(out);
    }
    setQuoteDepth(0, out);
    m_afterBlank = true;
    m_ownIds.clear();  // ids shared by the parts of a body go on
}

void StructuredText::takeLine(const QuotedLine& quoted, std::string& out) {
    const Indentation indent = IndentationOf(quoted.content);
    const bool blank = indent.bytes == quoted.content.size();
    const std::string_view text = quoted.content.substr(indent.bytes);
    if (m_table != TableKind::None && takeTableLine(quoted, blank, out)) return;
    if (m_holding && resolveHeldLine(quoted.depth, text, blank, out)) return;
    if (blank) {
        // A blank line decides nothing yet: the next line shows whether the
        // list, the quote or the preformatted block goes on.
        if (m_leaf == Leaf::Preformatted)
            ++m_blanksInPre;
        else
            closeLeaf(out);
        m_afterBlank = true;
        return;
    }
    if (quoted.depth != m_quoteDepth) {
        setQuoteDepth(quoted.depth, out);
        m_afterBlank = true;
    }

    if (m_leaf == Leaf::Preformatted) {
        if (indent.columns < m_preColumn + kPreIndent) {
            m_afterBlank = m_blanksInPre > 0;
            closeLeaf(out);
        } else {
            for (; m_blanksInPre > 0; --m_blanksInPre) writeText({}, out);
        }
    }
    const std::size_t base = m_lists.empty() ? 0 : m_lists.back().textColumn;
    if (m_leaf != Leaf::Preformatted && m_afterBlank && indent.columns >= base + kPreIndent &&
        !startsIndentedBlock(indent.columns - base, text)) {
        AppendLine(out, m_tags.preformatted);
        m_leaf = Leaf::Preformatted;
        m_preColumn = base;
    }
    if (m_leaf == Leaf::Preformatted) {
        const Outdented pre = Outdent(quoted.content, m_preColumn);
        out.append(pre.spaces, ' ');
        writeText(pre.rest, out);
        m_afterBlank = false;
        return;
    }

    if (StartsLikeRule(text) && IsRule(text)) {
        setQuoteDepth(m_quoteDepth, out);  // closes the lists and the paragraph
        AppendLine(out, m_tags.rule);
        m_afterBlank = true;
        return;
    }
    const ListMarker marker = MayStartListMarker(text) ? FindListMarker(text) : ListMarker{};
    // Only a "#" or a number may start a heading's line here.
    if ((text.front() == '#' || marker.kind == ListMarker::Kind::Number) &&
        takeHeadingLine(indent.columns, quoted.content, text, marker, out))
        return;
    if (marker.kind != ListMarker::Kind::None && acceptsMarker(indent.columns, marker))
        takeListItem(indent.columns, text, marker, out);
    else
        takeText(indent.columns, quoted.content, text, out);
    m_afterBlank = false;
}

bool StructuredText::resolveHeldLine(std::size_t depth, std::string_view text, bool blank,
                                     std::string& out) {
    m_holding = false;
    if (!blank && depth == m_heldDepth) {
        // Underlines in the order of their levels.
        static constexpr std::string_view kUnderlines = "=-~^";
        const std::size_t mark = kUnderlines.find(text.front());
        if (mark != std::string_view::npos && IsLineOf(text, text.front())) {
            setQuoteDepth(m_quoteDepth, out);  // a numbered title's list, if any, ends
            writeHeading(static_cast<int>(mark) + 2, TrimmedText(m_held), out);
            m_afterBlank = true;
            return true;
        }
    }
    if (blank && m_heldAlone) {
        writeHeldAsHeading(out);
    } else if (m_heldItem) {
        // Not alone after all: the numbered title is the list item it looked like.
        takeListItem(0, m_held, FindListMarker(m_held), out);
        m_afterBlank = false;
    } else {
        writeHeld(out);
    }
    return false;
}

bool StructuredText::startsIndentedBlock(std::size_t column, std::string_view text) const {
    if (MayStartListMarker(text) && FindListMarker(text).kind != ListMarker::Kind::None)
        return true;
    return ProseScore(text) >= kProseScore || LooksCentred(column, TrimmedText(text));
}

bool StructuredText::takeHeadingLine(std::size_t column, std::string_view content,
                                     std::string_view text, const ListMarker& marker,
                                     std::string& out) {
    if (text.front() == '#' && m_leaf != Leaf::Paragraph) {
        const HeadingLine heading = FindHashHeading(text);
        if (heading.level == 0) return false;
        setQuoteDepth(m_quoteDepth, out);
        writeHeading(heading.level, heading.text, out);
        m_afterBlank = true;
        return true;
    }
    // "1. Introduction" alone between blank lines is a section's title,
    // unless it goes on a numbered list at the margin.
    if (marker.kind != ListMarker::Kind::Number || !m_afterBlank || column != 0 ||
        numberListAtMargin())
        return false;
    const HeadingLine heading = FindNumberedHeading(text);
    if (heading.level == 0) return false;
    hold(content, true, heading.level, true);
    m_afterBlank = false;
    return true;
}

bool StructuredText::numberListAtMargin() const {
    return !m_lists.empty() && m_lists.front().markerColumn == 0 &&
           m_lists.front().kind == ListMarker::Kind::Number;
}

void StructuredText::hold(std::string_view content, bool alone, int level, bool item) {
    m_holding = true;
    // A row taken again as text waits no more as a row: its string moves
    // rather than being copied, so that a long line is not held twice over.
    if (m_replayed != nullptr && content.data() == m_replayed->data() &&
        content.size() == m_replayed->size())
        m_held.swap(*m_replayed);
    else
        m_held.assign(content);
    m_heldDepth = m_quoteDepth;
    m_heldAlone = alone;
    m_heldLevel = level;
    m_heldItem = item;
    m_heldTitleFrom = 0;
}

bool StructuredText::acceptsMarker(std::size_t column, const ListMarker& marker) const {
    if (m_leaf != Leaf::Paragraph && m_leaf != Leaf::ItemText) return true;
    if (marker.startsListAnywhere()) return true;
    // A marker indented to an item's text or deeper starts a list inside it.
    if (m_leaf == Leaf::ItemText && !m_lists.empty() && column >= m_lists.back().textColumn)
        return true;
    // Inside running text a number or a letter goes on an ordered list that
    // is open at its column, and an "o" a list of bullets; they start none. The columns grow along
    // the stack.
    const auto open = std::lower_bound(
        m_lists.begin(), m_lists.end(), column,
        [](const OpenList& list, std::size_t at) { return list.markerColumn < at; });
    return open != m_lists.end() && open->markerColumn == column &&
           (open->ordered() || !marker.ordered());
}

void StructuredText::takeListItem(std::size_t column, std::string_view text,
                                  const ListMarker& marker, std::string& out) {
    closeLeaf(out);
    while (!m_lists.empty() && m_lists.back().markerColumn > column) closeList(out);
    if (!m_lists.empty() && m_lists.back().markerColumn == column) {
        if (m_lists.back().kind == marker.kind && m_lists.back().upperCase == marker.upperCase) {
            out += m_itemAfterItem;
        } else {
            closeList(out);
            openList(column, marker, out);
            out += m_tags.item;
        }
    } else {
        openList(column, marker, out);
        out += m_tags.item;
    }
    m_lists.back().textColumn = column + marker.columns;
    writeInline(text.substr(marker.bytes), out);
    out += kLineEnd;
    m_leaf = Leaf::ItemText;
}

void StructuredText::takeText(std::size_t column, std::string_view content, std::string_view text,
                              std::string& out) {
    if (!m_lists.empty()) {
        // After a blank line only text at an item's own text column goes on
        // with it; without one, anything indented past its marker does.
        while (!m_lists.empty() && (m_afterBlank ? m_lists.back().textColumn > column
                                                 : m_lists.back().markerColumn >= column))
            closeList(out);
        if (!m_lists.empty()) {
            if (m_afterBlank) {
                AppendLine(out, m_tags.paragraph);
                m_leaf = Leaf::Paragraph;
            } else if (m_leaf == Leaf::None) {
                m_leaf = Leaf::ItemText;
            }
            if (m_leaf == Leaf::Paragraph) {
                writeParagraphLine(text, out);
            } else {
                writeInline(text, out);
                out += kLineEnd;
            }
            return;
        }
    }
    if (m_leaf == Leaf::Paragraph) {
        writeParagraphLine(content, out);
        return;
    }
    if (m_afterBlank && !m_replaying && column < kPreIndent && startsTable(content)) return;
    // The first line of a paragraph waits for the next line: an underline
    // or a blank line may make it a heading.
    const std::string_view trimmed = TrimmedText(text);
    int level = 2;
    bool alone = false;
    std::size_t titleFrom = 0;
    if (m_afterBlank) {
        const HeadingLine numbered = FindNumberedHeading(trimmed);
        const HeadingLine starred = numbered.level > 0 ? HeadingLine{} : FindStarHeading(trimmed);
        alone = numbered.level > 0 || starred.level > 0 || LooksLikeCapitalHeading(trimmed) ||
                LooksCentred(column, trimmed);
        if (numbered.level > 0) level = numbered.level;
        if (starred.level > 0) {
            level = starred.level;
            titleFrom = static_cast<std::size_t>(starred.text.data() - content.data());
        }
    }
    hold(content, alone, level, false);
    m_heldTitleFrom = titleFrom;
}

bool StructuredText::startsTable(std::string_view content) {
    SplitBarRow(content, m_cells);
    if (!m_cells.empty()) {
        m_table = TableKind::Bars;
        m_cellCount = m_cells.size();
    } else {
        // A gap inside the text is a column's start. Where the columns stand
        // is found once a second row comes: a paragraph's first line with two
        // spaces after a sentence or before a date is most often followed by
        // prose or a blank line.
        if (!HasGap(TrimmedText(content))) return false;
        m_table = TableKind::Columns;
        m_columnsFound = false;
    }
    m_tableDepth = m_quoteDepth;
    m_ruleRow = false;
    m_rowCount = 0;
    keepRow(content);
    return true;
}

bool StructuredText::takeTableLine(const QuotedLine& quoted, bool blank, std::string& out) {
    if (!blank && quoted.depth == m_tableDepth) {
        if (m_tableOpen && fitsTable(quoted.content)) {
            writeRow(quoted.content, false, out);
            m_afterBlank = false;
            return true;
        }
        if (!m_tableOpen && growsTable(quoted.content, out)) return true;
    }
    endTable(out);
    return false;
}

// Rows of bars agree when they have as many cells; two make a table, the
// second a rule under a header or a row of its own. Lined-up columns agree
// when cells start at one column or more in every row; three rows make a
// table, a rule after the first not counted but making it a header.
bool StructuredText::growsTable(std::string_view content, std::string& out) {
    if (m_table == TableKind::Bars) {
        SplitBarRow(content, m_cells);
        if (m_cells.size() != m_cellCount) return false;
        m_ruleRow = IsBarRule(m_cells);
        keepRow(content);
        openTable(out);
        return true;
    }
    if (!m_columnsFound) {
        FindColumnStarts(m_rows[0], m_columns);
        m_columnsFound = true;
    }
    if (m_rowCount == 1 && IsColumnRule(content)) {
        m_ruleRow = true;
        keepRow(content);
        return true;
    }
    FindColumnStarts(content, m_starts);
    // Fewer columns still cut the rows taken so far where they had a start.
    KeepSharedColumns(m_columns, m_starts);
    if (m_columns.empty()) return false;
    keepRow(content);
    if (m_rowCount - (m_ruleRow ? 1 : 0) == 3) openTable(out);
    return true;
}

bool StructuredText::fitsTable(std::string_view content) {
    if (m_table == TableKind::Bars) {
        SplitBarRow(content, m_cells);
        return m_cells.size() == m_cellCount;
    }
    FindColumnStarts(content, m_starts);
    return std::all_of(m_columns.begin(), m_columns.end(), [this](std::size_t column) {
        return std::binary_search(m_starts.begin(), m_starts.end(), column);
    });
}

// Keeps a row that waits, in a string of the ones kept before: a row
// waits at many a paragraph's start, where a gap of two spaces follows a
// sentence.
void StructuredText::keepRow(std::string_view content) {
    if (m_rowCount < m_rows.size())
        m_rows[m_rowCount].assign(content);
    else
        m_rows.emplace_back(content);
    ++m_rowCount;
}

void StructuredText::openTable(std::string& out) {
    AppendLine(out, m_tags.table);
    m_tableOpen = true;
    for (std::size_t i = 0; i < m_rowCount; ++i) {
        if (m_ruleRow && i == 1) continue;
        writeRow(m_rows[i], m_ruleRow && i == 0, out);
    }
    m_rowCount = 0;
}

void StructuredText::writeRow(std::string_view content, bool header, std::string& out) {
    if (m_table == TableKind::Bars) {
        SplitBarRow(content, m_cells);
        if (IsBarRule(m_cells)) return;  // a rule further down rules nothing
    } else {
        SplitAtColumns(content, m_columns, m_cells);
    }
    out += m_tags.row;
    for (const std::string_view cell : m_cells) {
        out += header ? m_tags.headCell : m_tags.cell;
        writeInline(cell, out);
        out += header ? m_tags.headCellEnd : m_tags.cellEnd;
    }
    AppendLine(out, m_tags.rowEnd);
}

void StructuredText::endTable(std::string& out) {
    const bool open = std::exchange(m_tableOpen, false);
    m_table = TableKind::None;
    if (open) {
        AppendLine(out, m_tags.tableEnd);
        return;
    }
    // Too few rows agreed: they are text after all, taken as the first was.
    m_replaying = true;
    m_afterBlank = true;
    for (std::size_t i = 0; i < m_rowCount; ++i) {
        m_replayed = &m_rows[i];
        takeLine({m_tableDepth, m_rows[i]}, out);
    }
    m_replayed = nullptr;
    m_replaying = false;
    m_rowCount = 0;
}

void StructuredText::writeHeld(std::string& out) {
    AppendLine(out, m_tags.paragraph);
    m_leaf = Leaf::Paragraph;
    writeParagraphLine(m_held, out);
}

void StructuredText::writeHeldAsHeading(std::string& out) {
    setQuoteDepth(m_quoteDepth, out);  // a numbered title's list, if any, ends
    writeHeading(m_heldLevel, TrimmedText(std::string_view(m_held).substr(m_heldTitleFrom)), out);
}

void StructuredText::writeHeading(int level, std::string_view text, std::string& out) {
    // A part converted apart cannot know the headings before it: it writes
    // the level its line shows and notes where, for the parts' joiner to place.
    UnnumberedIds::Heading noted{.level = level, .openDigit = 0, .end = 0, .closeDigit = 0};
    if (m_unnumbered != nullptr) {
        HeadingIds::Slug(text, m_id);
    } else {
        level = m_ids->place(level);
        m_ids->next(text, m_id);
    }
    const char digit = static_cast<char>('0' + level);
    if (m_contents != nullptr) m_contents->push_back({level, std::string(text), m_id});
    out += m_tags.heading;
    noted.openDigit = out.size();
    out += digit;
    out += m_tags.idAttribute;
    out += m_id;  // letters, digits and "-" only
    noted.end = out.size();
    out += "\">";
    m_body->append(text, out);
    out += m_tags.headingEnd;
    noted.closeDigit = out.size();
    out += digit;
    AppendLine(out, ">");
    if (m_unnumbered != nullptr) m_unnumbered->add(noted, m_id);
}

void StructuredText::writeText(std::string_view text, std::string& out) {
    m_body->append(text, out);
    out += kLineEnd;
}

void StructuredText::writeInline(std::string_view text, std::string& out) {
    if (!MayHoldEmphasis(text)) {
        m_body->append(text, out);
        return;
    }
    const LinkSwitches switches = m_body->linkSwitches();
    std::size_t written = 0;
    for (MarkedLink marked = FindMarkedLink(text, 0, switches);
         marked.open != std::string_view::npos; marked = FindMarkedLink(text, written, switches)) {
        writeEmphasised(text.substr(written, marked.open - written), switches, out);
        out += m_tags.anchor.open;
        AppendLinkTarget(marked.link, out);
        out += "\">";
        AppendEscaped(marked.text, out);
        out += m_tags.anchor.close;
        written = marked.end;
    }
    writeEmphasised(text.substr(written), switches, out);
    out += ' ';  // as body text ends every line
}

// Writes `text` as body text without its closing space, its marked runs in
// their tags.
void StructuredText::writeEmphasised(std::string_view text, const LinkSwitches& switches,
                                     std::string& out) {
    std::size_t written = 0;
    for (EmphasisSpan span = FindEmphasis(text, 0, switches); span.kind != EmphasisSpan::Kind::None;
         span = FindEmphasis(text, written, switches)) {
        const bool strong = span.kind == EmphasisSpan::Kind::Strong;
        m_body->appendPart(text.substr(written, span.open - written), out);
        out += strong ? m_tags.strong : m_tags.stress;
        m_body->appendPart(span.inner(text), out);
        out += strong ? m_tags.strongEnd : m_tags.stressEnd;
        written = span.close + span.marks;
    }
    m_body->appendPart(text.substr(written), out);
}

void StructuredText::writeParagraphLine(std::string_view text, std::string& out) {
    // Only a block of short lines from its first keeps its breaks: the
    // short last line of a wrapped paragraph and what follows it do not, so
    // once a line is long the rest need not be measured.
    const bool blockShort = !m_lineOpen || m_lastLineShort;
    bool isShort = false;
    if (blockShort) {
        const std::string_view trimmed = TrimmedText(text);
        isShort = IsShortLine(trimmed) && !trimmed.ends_with('-');  // a broken word goes on
        if (m_lineOpen && isShort && StartsLikeANewLine(trimmed)) out += m_tags.lineBreak;
    }
    if (m_lineOpen) out += kLineEnd;
    writeInline(text, out);
    m_lineOpen = true;
    m_lastLineShort = blockShort && isShort;
}

void StructuredText::openList(std::size_t column, const ListMarker& marker, std::string& out) {
    if (!marker.ordered()) {
        AppendLine(out, m_tags.bullets);
    } else {
        out += m_tags.numbersOpen;
        if (marker.kind == ListMarker::Kind::Letter) {
            out += m_tags.typeAttribute;
            out += marker.upperCase ? "A\"" : "a\"";
        }
        if (marker.number != 1) {
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, marker.number).ptr;
            out += m_tags.startAttribute;
            out.append(digits, end);
            out += '"';
        }
        AppendLine(out, ">");
    }
    m_lists.push_back({column, column, marker.kind, marker.upperCase});
}

void StructuredText::closeLeaf(std::string& out) {
    if (m_lineOpen) out += kLineEnd;
    m_lineOpen = false;
    if (m_leaf == Leaf::Paragraph) AppendLine(out, m_tags.paragraphEnd);
    if (m_leaf == Leaf::Preformatted) AppendLine(out, m_tags.preformattedEnd);
    m_leaf = Leaf::None;
    m_blanksInPre = 0;
}

void StructuredText::closeList(std::string& out) {
    closeLeaf(out);
    AppendLine(out, m_tags.itemEnd);
    AppendLine(out, m_lists.back().ordered() ? m_tags.numbersEnd : m_tags.bulletsEnd);
    m_lists.pop_back();
}

void StructuredText::setQuoteDepth(std::size_t depth, std::string& out) {
    closeLeaf(out);
    while (!m_lists.empty()) closeList(out);
    for (; m_quoteDepth < depth; ++m_quoteDepth) AppendLine(out, m_tags.quote);
    for (; m_quoteDepth > depth; --m_quoteDepth) AppendLine(out, m_tags.quoteEnd);
}

}  // namespace qv
