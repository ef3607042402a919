#include "convert/format.h"

#include <algorithm>
#include <array>

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/line_end.h"
#include "convert/page_frame.h"
#include "convert/selection_box.h"
#include "convert/structured_text.h"
#include "convert/table_format.h"
#include "text/byte_class.h"

namespace qv {
namespace {

void AppendPreOpening(const FormatFrame&, std::string& out) { AppendLine(out, "<PRE>"); }
void AppendPreClosing(const FormatFrame&, std::string& out) { AppendLine(out, "</PRE>"); }

void AppendListOpening(const FormatFrame& frame, std::string& out) {
    out += '<';
    out += ListTag(frame.options.ListType);
    AppendLine(out, ">");
}

void AppendListClosing(const FormatFrame& frame, std::string& out) {
    out += "</";
    out += ListTag(frame.options.ListType);
    AppendLine(out, ">");
}

std::string_view ListRefusal(const ConversionOptions& options) {
    return ListTag(options.ListType).empty() ? "Invalid HTML List type" : "";
}

void AppendTableStart(const FormatFrame&, std::string& out) { AppendTableOpening(out); }
void AppendTableEnd(const FormatFrame&, std::string& out) { AppendLine(out, "</TABLE>"); }

class TableLines final : public LineWriter {
public:
    explicit TableLines(const ConversionOptions& options)
        : table_(SeparatorFor(options.Separator)) {}
    void appendLine(std::string_view line, BodyText& body, std::string& out) override {
        table_.appendRow(line, body, out);
    }

private:
    TableFormat table_;
};

std::unique_ptr<LineWriter> MakeTableLines(const ConversionOptions& options) {
    return std::make_unique<TableLines>(options);
}

void AppendBoxStart(const FormatFrame& frame, std::string& out) {
    AppendSelectionBoxOpening(frame.nameSuffix, out);
}

void AppendBoxEnd(const FormatFrame& frame, std::string& out) {
    AppendSelectionBoxClosing(frame.nameSuffix, frame.options.Target,
                              frame.host.goButtonValue() == 1, out);
}

class SelectionBoxLines final : public LineWriter {
public:
    void appendLine(std::string_view line, BodyText& body, std::string& out) override {
        AppendSelectionBoxOption(line, body, out);
    }
};

std::unique_ptr<LineWriter> MakeSelectionBoxLines(const ConversionOptions&) {
    return std::make_unique<SelectionBoxLines>();
}

std::unique_ptr<LineWriter> MakeStructuredText(const ConversionOptions&) {
    return std::make_unique<StructuredText>();
}

constexpr std::string_view kSeparators[] = {"comma", "tab", "semi-colon"};
constexpr std::string_view kListTypes[] = {"Unordered", "Ordered"};
constexpr std::string_view kTargets[] = {"_blank", "_parent", "_self", "_top"};

// Every body line ends with CR LF (kLineEnd); a line form holds it whole.
constexpr LineForm kWordsForm{"", " \r\n", ""};

using F = Format;
using O = FormatOption;
// clang-format off
constexpr std::array kTable{
    FormatTraits{
        .format = F::SmartFormat, .entry = "Smart format", .keyword = "smart", .name = "smart",
        .opening = nullptr, .closing = nullptr,
        .lineForm = {"", " \r\n", "<P>\r\n"}, .lineWriter = nullptr, .refusal = nullptr,
        .option = O::None, .optionCaption = "", .choices = {},
        .centring = true, .linkSwitches = true, .goButton = false, .enlargesFont = false,
        .linesDependOnEachOther = false},
    FormatTraits{
        .format = F::RetainLinefeeds, .entry = "Retain original linefeeds", .keyword = "original linefeeds", .name = "linefeeds",
        .opening = nullptr, .closing = nullptr,
        .lineForm = {"", " <BR>\r\n", ""}, .lineWriter = nullptr, .refusal = nullptr,
        .option = O::None, .optionCaption = "", .choices = {},
        .centring = true, .linkSwitches = true, .goButton = false, .enlargesFont = false,
        .linesDependOnEachOther = false},
    FormatTraits{
        .format = F::RetainFormat, .entry = "Retain original format", .keyword = "original format", .name = "original",
        .opening = AppendPreOpening, .closing = AppendPreClosing,
        .lineForm = kWordsForm, .lineWriter = nullptr, .refusal = nullptr,
        .option = O::None, .optionCaption = "", .choices = {},
        .centring = false, .linkSwitches = true, .goButton = false, .enlargesFont = true,
        .linesDependOnEachOther = false},
    FormatTraits{
        .format = F::HtmlList, .entry = "HTML List", .keyword = "html list", .name = "list",
        .opening = AppendListOpening, .closing = AppendListClosing,
        .lineForm = {"<LI>", " \r\n", ""}, .lineWriter = nullptr, .refusal = ListRefusal,
        .option = O::ListType, .optionCaption = "List Type", .choices = kListTypes,
        .centring = false, .linkSwitches = true, .goButton = false, .enlargesFont = false,
        .linesDependOnEachOther = false},
    FormatTraits{
        .format = F::HtmlTable, .entry = "HTML Table", .keyword = "html table", .name = "table",
        .opening = AppendTableStart, .closing = AppendTableEnd,
        .lineForm = {}, .lineWriter = MakeTableLines, .refusal = nullptr,
        .option = O::Separator, .optionCaption = "Input Separator", .choices = kSeparators,
        .centring = false, .linkSwitches = true, .goButton = false, .enlargesFont = false,
        .linesDependOnEachOther = false},
    FormatTraits{
        .format = F::SelectionBox, .entry = "Links Selection Box", .keyword = "selection box", .name = "links",
        .opening = AppendBoxStart, .closing = AppendBoxEnd,
        .lineForm = {}, .lineWriter = MakeSelectionBoxLines, .refusal = nullptr,
        .option = O::Target, .optionCaption = "Target", .choices = kTargets,
        .centring = true, .linkSwitches = false, .goButton = true, .enlargesFont = false,
        .linesDependOnEachOther = false},
    FormatTraits{
        .format = F::StructuredText, .entry = "Structured text", .keyword = "structured", .name = "structured",
        .opening = nullptr, .closing = nullptr,
        .lineForm = {}, .lineWriter = MakeStructuredText, .refusal = nullptr,
        .option = O::None, .optionCaption = "", .choices = {},
        .centring = false, .linkSwitches = true, .goButton = false, .enlargesFont = false,
        .linesDependOnEachOther = true},
    FormatTraits{
        .format = F::None, .entry = "", .keyword = "", .name = "",
        .opening = nullptr, .closing = nullptr,
        .lineForm = kWordsForm, .lineWriter = nullptr, .refusal = nullptr,
        .option = O::None, .optionCaption = "", .choices = {},
        .centring = false, .linkSwitches = true, .goButton = false, .enlargesFont = false,
        .linesDependOnEachOther = false},
};
// clang-format on

// TraitsOf() indexes the table by the enum; None, which is not listed, comes last.
constexpr bool RowsFollowTheEnum() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].format) != i) return false;
    return kTable.back().format == Format::None;
}
static_assert(RowsFollowTheEnum());

// A listed format is named on the command line by one name of its own.
constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i + 1 < kTable.size(); ++i) {
        if (kTable[i].name.empty()) return false;
        for (std::size_t j = i + 1; j + 1 < kTable.size(); ++j)
            if (kTable[j].name == kTable[i].name) return false;
    }
    return kTable.back().name.empty();
}
static_assert(NamesAreUnique());

}  // namespace

std::span<const FormatTraits> FormatTable() { return kTable; }

std::span<const FormatTraits> ListedFormats() { return FormatTable().first(kTable.size() - 1); }

const FormatTraits& TraitsOf(Format format) { return kTable[static_cast<std::size_t>(format)]; }

const FormatTraits* FindFormatNamed(std::string_view name) {
    for (const FormatTraits& row : ListedFormats())
        if (row.name == name) return &row;
    return nullptr;
}

Format FormatFromText(std::string_view formatText) {
    std::string lower(formatText);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerAscii);
    for (const FormatTraits& row : ListedFormats())
        if (lower.find(row.keyword) != std::string::npos) return row.format;
    return Format::None;
}

}  // namespace qv
