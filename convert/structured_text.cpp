#include "convert/structured_text.h"

#include <algorithm>
#include <charconv>

#include "convert/line_end.h"

namespace qv {
namespace {

// Lines indented this many columns beyond the text they stand in are
// preformatted.
constexpr std::size_t kPreIndent = 4;

constexpr bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimmedText(std::string_view text) {
    while (!text.empty() && IsSpaceOrTab(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpaceOrTab(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void StructuredText::appendLine(std::string_view line, BodyText& body, std::string& out) {
    body_ = &body;
    takeLine(line, out);
}

void StructuredText::finish(BodyText& body, std::string& out) {
    body_ = &body;
    if (holding_) {
        holding_ = false;
        if (heldAlone_)
            writeHeading(tags_.section, TrimmedText(held_), tags_.sectionEnd, out);
        else
            writeHeld(out);
    }
    setQuoteDepth(0, out);
    afterBlank_ = true;
}

void StructuredText::takeLine(std::string_view line, std::string& out) {
    const QuotedLine quoted = StripQuoteMarks(line);
    const bool blank = IsBlankText(quoted.content);
    if (holding_ && resolveHeldLine(quoted.depth, quoted.content, blank, out)) return;
    if (blank) {
        // A blank line decides nothing yet: the next line shows whether the
        // list, the quote or the preformatted block goes on.
        if (leaf_ == Leaf::Preformatted)
            ++blanksInPre_;
        else
            closeLeaf(out);
        afterBlank_ = true;
        return;
    }
    if (quoted.depth != quoteDepth_) {
        setQuoteDepth(quoted.depth, out);
        afterBlank_ = true;
    }
    const Indentation indent = IndentationOf(quoted.content);
    const std::string_view text = quoted.content.substr(indent.bytes);

    if (leaf_ == Leaf::Preformatted) {
        if (indent.columns < preColumn_ + kPreIndent) {
            afterBlank_ = blanksInPre_ > 0;
            closeLeaf(out);
        } else {
            for (; blanksInPre_ > 0; --blanksInPre_) writeText({}, out);
        }
    }
    const std::size_t base = lists_.empty() ? 0 : lists_.back().textColumn;
    if (leaf_ != Leaf::Preformatted && afterBlank_ && indent.columns >= base + kPreIndent) {
        AppendLine(out, tags_.preformatted);
        leaf_ = Leaf::Preformatted;
        preColumn_ = base;
    }
    if (leaf_ == Leaf::Preformatted) {
        const Outdented pre = Outdent(quoted.content, preColumn_);
        out.append(pre.spaces, ' ');
        writeText(pre.rest, out);
        afterBlank_ = false;
        return;
    }

    if (IsRule(text)) {
        setQuoteDepth(quoteDepth_, out);  // closes the lists and the paragraph
        AppendLine(out, tags_.rule);
        afterBlank_ = true;
        return;
    }
    const ListMarker marker = FindListMarker(text);
    if (marker.kind != ListMarker::Kind::None && acceptsMarker(indent.columns, marker))
        takeListItem(indent.columns, text, marker, out);
    else
        takeText(indent.columns, quoted.content, text, out);
    afterBlank_ = false;
}

bool StructuredText::resolveHeldLine(std::size_t depth, std::string_view content, bool blank,
                                     std::string& out) {
    holding_ = false;
    if (!blank && depth == heldDepth_) {
        const bool section = IsLineOf(content, '=');
        if (section || IsLineOf(content, '-')) {
            if (section)
                writeHeading(tags_.section, TrimmedText(held_), tags_.sectionEnd, out);
            else
                writeHeading(tags_.subsection, TrimmedText(held_), tags_.subsectionEnd, out);
            afterBlank_ = true;
            return true;
        }
    }
    if (blank && heldAlone_)
        writeHeading(tags_.section, TrimmedText(held_), tags_.sectionEnd, out);
    else
        writeHeld(out);
    return false;
}

bool StructuredText::acceptsMarker(std::size_t column, const ListMarker& marker) const {
    if (leaf_ != Leaf::Paragraph && leaf_ != Leaf::ItemText) return true;
    if (marker.startsListAnywhere()) return true;
    // Inside running text a number or a letter goes on an ordered list that
    // is open at its column, and starts none. The columns grow along the stack.
    const auto open = std::lower_bound(
        lists_.begin(), lists_.end(), column,
        [](const OpenList& list, std::size_t at) { return list.markerColumn < at; });
    return open != lists_.end() && open->markerColumn == column && open->ordered();
}

void StructuredText::takeListItem(std::size_t column, std::string_view text,
                                  const ListMarker& marker, std::string& out) {
    closeLeaf(out);
    while (!lists_.empty() && lists_.back().markerColumn > column) closeList(out);
    if (!lists_.empty() && lists_.back().markerColumn == column) {
        if (lists_.back().kind == marker.kind && lists_.back().upperCase == marker.upperCase) {
            AppendLine(out, tags_.itemEnd);
        } else {
            closeList(out);
            openList(column, marker, out);
        }
    } else {
        openList(column, marker, out);
    }
    lists_.back().textColumn = column + marker.columns;
    out += tags_.item;
    writeText(text.substr(marker.bytes), out);
    leaf_ = Leaf::ItemText;
}

void StructuredText::takeText(std::size_t column, std::string_view content, std::string_view text,
                              std::string& out) {
    if (!lists_.empty()) {
        // After a blank line only text at an item's own text column goes on
        // with it; without one, anything indented past its marker does.
        while (!lists_.empty() && (afterBlank_ ? lists_.back().textColumn > column
                                               : lists_.back().markerColumn >= column))
            closeList(out);
        if (!lists_.empty()) {
            if (afterBlank_) {
                AppendLine(out, tags_.paragraph);
                leaf_ = Leaf::Paragraph;
            } else if (leaf_ == Leaf::None) {
                leaf_ = Leaf::ItemText;
            }
            writeText(text, out);
            return;
        }
    }
    if (leaf_ == Leaf::Paragraph) {
        writeText(content, out);
        return;
    }
    // The first line of a paragraph waits for the next line: an underline
    // or a blank line may make it a heading.
    holding_ = true;
    held_.assign(content);
    heldDepth_ = quoteDepth_;
    heldAlone_ = afterBlank_ && LooksLikeCapitalHeading(TrimmedText(text));
}

void StructuredText::writeHeld(std::string& out) {
    AppendLine(out, tags_.paragraph);
    writeText(held_, out);
    leaf_ = Leaf::Paragraph;
}

void StructuredText::writeHeading(std::string_view open, std::string_view text,
                                  std::string_view close, std::string& out) {
    out += open;
    body_->append(text, out);
    AppendLine(out, close);
}

void StructuredText::writeText(std::string_view text, std::string& out) {
    body_->append(text, out);
    out += kLineEnd;
}

void StructuredText::openList(std::size_t column, const ListMarker& marker, std::string& out) {
    if (!marker.ordered()) {
        AppendLine(out, tags_.bullets);
    } else {
        out += tags_.numbersOpen;
        if (marker.kind == ListMarker::Kind::Letter) {
            out += tags_.typeAttribute;
            out += marker.upperCase ? "A\"" : "a\"";
        }
        if (marker.number != 1) {
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, marker.number).ptr;
            out += tags_.startAttribute;
            out.append(digits, end);
            out += '"';
        }
        AppendLine(out, ">");
    }
    lists_.push_back({column, column, marker.kind, marker.upperCase});
}

void StructuredText::closeLeaf(std::string& out) {
    if (leaf_ == Leaf::Paragraph) AppendLine(out, tags_.paragraphEnd);
    if (leaf_ == Leaf::Preformatted) AppendLine(out, tags_.preformattedEnd);
    leaf_ = Leaf::None;
    blanksInPre_ = 0;
}

void StructuredText::closeList(std::string& out) {
    closeLeaf(out);
    AppendLine(out, tags_.itemEnd);
    AppendLine(out, lists_.back().ordered() ? tags_.numbersEnd : tags_.bulletsEnd);
    lists_.pop_back();
}

void StructuredText::setQuoteDepth(std::size_t depth, std::string& out) {
    closeLeaf(out);
    while (!lists_.empty()) closeList(out);
    for (; quoteDepth_ < depth; ++quoteDepth_) AppendLine(out, tags_.quote);
    for (; quoteDepth_ > depth; --quoteDepth_) AppendLine(out, tags_.quoteEnd);
}

}  // namespace qv
