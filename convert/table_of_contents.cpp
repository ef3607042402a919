#include "convert/table_of_contents.h"

#include <algorithm>

#include "convert/body_text.h"
#include "convert/conversion_options.h"
#include "convert/line_end.h"
#include "convert/structured_text.h"
#include "io/input_reader.h"
#include "text/entity_escaping.h"

namespace qv {
namespace {

struct ContentsTags {
    std::string_view open, close;  // around the whole table
    std::string_view list, listEnd, item, itemEnd, link;
};

// clang-format off
constexpr ContentsTags kClassicContents{
    .open = "", .close = "",
    .list = "<UL>", .listEnd = "</UL>", .item = "<LI>", .itemEnd = "</LI>", .link = "<A HREF=\"#"};
constexpr ContentsTags kHtml5Contents{
    .open = "<nav aria-label=\"Contents\">", .close = "</nav>",
    .list = "<ul>", .listEnd = "</ul>", .item = "<li>", .itemEnd = "</li>", .link = "<a href=\"#"};
// clang-format on

// Reads every line of `input` into `writer`, whose body output is dropped.
bool ReadThrough(InputReader& input, StructuredText& writer, BodyText& body) {
    std::string out;
    ForEachLine(input, [&](std::string_view line) {
        writer.appendLine(line, body, out);
        out.clear();
    });
    writer.finish(body, out);
    return !input.crFoundLate();
}

}  // namespace

bool WritesContents(const ConversionOptions& options) {
    return options.TableOfContents && options.OutFormat == Format::StructuredText;
}

std::optional<FileError> CollectContents(const ConversionOptions& options, InputReader& input,
                                         std::vector<ContentsEntry>& entries) {
    BodyText body(options);
    for (;;) {
        entries.clear();
        StructuredText writer(options.Style == PageStyle::Html5 ? kHtml5Tags : kClassicTags);
        writer.recordHeadings(&entries);
        if (ReadThrough(input, writer, body) || input.error()) break;
        // LF was taken to end the lines, and a CR came late: read again.
        if (auto error = input.rewind()) return error;
    }
    if (input.error()) return input.error();
    return std::nullopt;
}

void AppendContents(std::span<const ContentsEntry> entries, PageStyle style, std::string& out) {
    if (entries.empty()) return;
    const ContentsTags& tags = style == PageStyle::Html5 ? kHtml5Contents : kClassicContents;
    if (!tags.open.empty()) AppendLine(out, tags.open);
    // The levels of the lists open, outermost first. A heading deeper than
    // the one before opens one list, however many levels it skips; one
    // between two levels joins the deeper list.
    std::vector<int> open;
    for (const ContentsEntry& entry : entries) {
        while (!open.empty() && open.back() > entry.level) {
            if (open.size() == 1 || open[open.size() - 2] < entry.level) {
                open.back() = entry.level;
                break;
            }
            AppendLine(out, tags.itemEnd);
            AppendLine(out, tags.listEnd);
            open.pop_back();
        }
        if (open.empty() || open.back() < entry.level) {
            AppendLine(out, tags.list);
            open.push_back(entry.level);
        } else {
            AppendLine(out, tags.itemEnd);
        }
        out += tags.item;
        out += tags.link;
        out += entry.id;  // letters, digits and "-" only
        out += "\">";
        AppendEscaped(entry.text, out);
        out += style == PageStyle::Html5 ? "</a>" : "</A>";
        out += kLineEnd;
    }
    for (; !open.empty(); open.pop_back()) {
        AppendLine(out, tags.itemEnd);
        AppendLine(out, tags.listEnd);
    }
    if (!tags.close.empty()) AppendLine(out, tags.close);
}

}  // namespace qv
