/*
 * Checks the table of output formats from several sides: the listed texts and their order against
 * fixed copies, free text against the format its keywords select, and each row's option fields
 * against one another.
 */
#include "convert/format.h"

#include <gtest/gtest.h>

#include "convert/conversion_options.h"

namespace qv {
namespace {

// The texts are shown in the list and a stored format is an index into it:
// neither may change for the formats there are. A new one goes after them.
TEST(Format, ListedEntriesKeepTheirTextsAndOrder) {
    constexpr std::string_view kEntries[] = {
        "Smart format", "Retain original linefeeds", "Retain original format", "HTML List",
        "HTML Table",   "Links Selection Box",       "Structured text"};
    // At least, not exactly, so that a format added at the end still passes; it also keeps the
    // indexing below in range.
    ASSERT_GE(ListedFormats().size(), std::size(kEntries));
    for (std::size_t i = 0; i < std::size(kEntries); ++i)
        EXPECT_EQ(ListedFormats()[i].entry, kEntries[i]);
    for (const FormatTraits& row : ListedFormats()) {
        EXPECT_EQ(FormatFromText(row.entry), row.format) << row.entry;
        // Compares addresses: the lookup must return the listed row itself, not a copy of it.
        EXPECT_EQ(&TraitsOf(row.format), &row) << row.entry;
    }
}

TEST(Format, TextChoosesByKeywordInAnyCase) {
    const struct {
        std::string_view text;
        Format format;
    } cases[] = {
        {"SMART FORMAT", Format::SmartFormat},
        {"keep the original linefeeds", Format::RetainLinefeeds},
        {"Original Format", Format::RetainFormat},
        {"an html list", Format::HtmlList},
        {"Html Table!", Format::HtmlTable},
        {"selection box", Format::SelectionBox},
        {"Structured", Format::StructuredText},
        {"Plain", Format::None},
        {"", Format::None},
        {"HTML", Format::None},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFromText(c.text), c.format) << c.text;
}

TEST(Format, AFormatOptionComesWithItsCaptionAndChoices) {
    // Holds in both directions: a row without an option must have neither caption nor choices.
    for (const FormatTraits& row : FormatTable()) {
        const bool offers = row.option != FormatOption::None;
        EXPECT_EQ(!row.optionCaption.empty(), offers) << row.entry;
        EXPECT_EQ(!row.choices.empty(), offers) << row.entry;
    }
}

}  // namespace
}  // namespace qv
