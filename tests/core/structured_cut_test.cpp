// Where a structured-text body may be cut: the points found, their near
// misses, and that writing the text before and after any point found with
// writers of their own gives the very body one writer gives.
#include "convert/structured_cut.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/line_loop.h"
#include "convert/structured_headings.h"
#include "support/file_bytes.h"
#include "support/param_name.h"

namespace qv {
namespace {

constexpr std::size_t npos = std::string_view::npos;

struct CutCase {
    const char* name;
    std::string_view lines;
    std::size_t from;
    bool crEndsLines;
    std::size_t cut;
    friend void PrintTo(const CutCase& row, std::ostream* os) { *os << row.name; }
};

class StructuredCut : public testing::TestWithParam<CutCase> {};

TEST_P(StructuredCut, IsFoundOnlyWhereTheTextStartsAfresh) {
    const CutCase& row = GetParam();
    EXPECT_EQ(FindStructuredCut(row.lines, row.from, row.crEndsLines), row.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Points, StructuredCut,
    testing::Values(CutCase{"PlainAfterBlank", "a\n\nb\n", 0, false, 3},
                    CutCase{"BlankOfSpacesAndTabs", "a\n \t\nb\n", 0, false, 5},
                    CutCase{"UnderlineAtMargin", "a\n\n===\n", 0, false, 3},
                    CutCase{"LastLineWithoutEnd", "a\n\nb", 0, false, 3},
                    CutCase{"FromTheBlankLine", "a\n\nb\n", 2, false, 3},
                    CutCase{"FromPastTheBlankLine", "a\n\nb\n", 3, false, npos},
                    CutCase{"FromInsideTheLineBefore", "a\n\nbc\n\nd\n", 4, false, 7},
                    CutCase{"CrLf", "a\r\n\r\nb\r\n", 0, true, 5},
                    CutCase{"CrLfFromAfterItsLf", "a\r\n\r\nb\r\n", 3, true, 5},
                    CutCase{"LoneCr", "a\r\rb\r", 0, true, 3},
                    CutCase{"BareLfInsideACrLine", "a\r\n\nb\r\n", 0, true, npos},
                    CutCase{"NoBlankBefore", "a\nb\n", 0, false, npos},
                    CutCase{"BlankBeforeFromUnseen", "\nb\n", 1, false, npos},
                    CutCase{"Indented", "a\n\n b\n", 0, false, npos},
                    CutCase{"TabIndented", "a\n\n\tb\n", 0, false, npos},
                    CutCase{"Quoted", "a\n\n>b\n", 0, false, npos},
                    CutCase{"QuotedBlank", "a\n>\nb\n", 0, false, npos},
                    CutCase{"Bullet", "a\n\n- b\n", 0, false, npos},
                    CutCase{"Number", "a\n\n12. b\n", 0, false, npos},
                    CutCase{"Letter", "a\n\nb) c\n", 0, false, npos},
                    CutCase{"Rule", "a\n\n***\n", 0, false, npos},
                    CutCase{"TwoBlanks", "a\n\n\n", 0, false, npos},
                    CutCase{"FromPastTheEnd", "a\n\nb\n", 9, false, npos}),
    test::RowName());

ConversionOptions StructuredOptions() {
    ConversionOptions options;
    options.OutFormat = Format::StructuredText;
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    return options;
}

// `ids`, when given, numbers the headings' ids on from another part's.
std::string Convert(std::string_view lines, bool crEndsLines, HeadingIds* ids = nullptr) {
    const ConversionOptions options = StructuredOptions();
    LineLoop loop(options);
    loop.numberIdsWith(ids);
    std::string out;
    loop.appendLines(lines, crEndsLines, out, nullptr);
    loop.finish(out);
    return out;
}

// Every point found in `text`, and for each the two halves written apart.
// Answers how many points there were.
std::size_t ExpectEveryCutKeepsTheBody(const std::string& text, bool crEndsLines) {
    const std::string whole = Convert(text, crEndsLines);
    std::size_t cuts = 0;
    for (std::size_t at = FindStructuredCut(text, 0, crEndsLines); at != npos;
         at = FindStructuredCut(text, at + 1, crEndsLines)) {
        ++cuts;
        const std::string_view view(text);
        HeadingIds ids;  // the parts' ids are apart as the whole's are
        std::string joined = Convert(view.substr(0, at), crEndsLines, &ids);
        joined += Convert(view.substr(at), crEndsLines, &ids);
        const bool same = joined == whole;
        EXPECT_TRUE(same) << "cut at " << at << " of:\n"
                          << text << "\nwhole:\n"
                          << whole << "\njoined:\n"
                          << joined;
        if (!same) break;
    }
    return cuts;
}

std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string out;
    for (const char c : text) c == '\n' ? out += lineEnd : out += c;
    return out;
}

// The fixtures one after the other, each after every other, so that every
// block a fixture leaves open meets every start of another.
TEST(StructuredCut, KeepsTheBodyOfTheFixturesJoined) {
    std::vector<std::string> texts;
    for (const char* file : {"readme.txt", "changelog.txt", "mail.txt", "lists.txt"})
        texts.push_back(test::ReadBytes(std::string(QORVEX_TEST_DATA "/structured/") + file));
    std::string text;
    for (const std::string& first : texts)
        for (const std::string& second : texts) (text += first) += second;
    // A text with few points to cut would prove little.
    EXPECT_GT(ExpectEveryCutKeepsTheBody(text, false), 20u);
    EXPECT_GT(ExpectEveryCutKeepsTheBody(WithLineEnds(text, "\r\n"), true), 20u);
}

// Lines of every kind the writer tells apart, at random depths and
// indentations, and often blank, so that every kind meets every other across
// a blank line.
std::string RandomText(std::mt19937& random) {
    static constexpr std::string_view kLines[] = {
        "",
        "",
        "",
        "Some text www.example.org",
        "TITLE IN CAPITALS",
        "===",
        "---",
        "***",
        "- item",
        "* item",
        "1. step",
        "2) two",
        "a) letter",
        "B. Letter",
        "+ plus",
        "-- x",
        ">",
        "code  kept",
        "\tTabbed",
        "1984. a year",
        "# Hash heading",
        "1. Introduction",
        "2.3 Options",
        "~~~",
        "o round",
        "a | b",
        "|---|---|",
        "x  1",
        "This line reads as a sentence, wrapped.",
        "*strong* and _stressed_",
        "Short",
    };
    static constexpr std::string_view kPrefixes[] = {
        "", "", "", " ", "  ", "    ", "      ", "        ", "\t", "> ", ">> ", "> > "};
    std::uniform_int_distribution<std::size_t> line(0, std::size(kLines) - 1);
    std::uniform_int_distribution<std::size_t> prefix(0, std::size(kPrefixes) - 1);
    std::string text;
    for (int i = 0; i < 60; ++i) {
        const std::string_view body = kLines[line(random)];
        if (!body.empty()) text += kPrefixes[prefix(random)];
        (text += body) += '\n';
    }
    return text;
}

TEST(StructuredCut, KeepsTheBodyOfRandomTexts) {
    std::mt19937 random(20261222);
    std::size_t cuts = 0;
    for (int i = 0; i < 300 && !testing::Test::HasFailure(); ++i)
        cuts += ExpectEveryCutKeepsTheBody(RandomText(random), false);
    EXPECT_GT(cuts, 100u);
}

}  // namespace
}  // namespace qv
