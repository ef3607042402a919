// How "Structured text" reads one line: quote marks, indentation, list
// markers, rules, underlines and headings by their look, with the near misses
// that must stay text.
#include "convert/structured_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "support/param_name.h"

namespace qv {
namespace {

// One line and what is left of it: `depth` counts the marks taken off, `content` is the rest with
// its remaining blanks, which later decide its indentation.
struct QuoteCase {
    const char* name;
    std::string line;
    std::size_t depth;
    std::string content;
    friend void PrintTo(const QuoteCase& row, std::ostream* os) { *os << row.name; }
};

class QuoteMarks : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteMarks, CountAndComeOff) {
    const QuotedLine quoted = StripQuoteMarks(GetParam().line);
    EXPECT_EQ(quoted.depth, GetParam().depth);
    EXPECT_EQ(quoted.content, GetParam().content);
}

// Each mark takes at most one space with it, and the next mark must follow at once. In ">  > text"
// the first mark takes one space, the rest then begins with a blank, and so the second mark stays
// in the content at depth 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, QuoteMarks,
    testing::Values(QuoteCase{"None", "plain > text", 0, "plain > text"},
                    QuoteCase{"One", "> text", 1, "text"},
                    QuoteCase{"WithoutSpace", ">text", 1, "text"},
                    QuoteCase{"Spaced", "> > text", 2, "text"},
                    QuoteCase{"Packed", ">>> text", 3, "text"},
                    QuoteCase{"IndentationBeyondOneSpaceStays", ">    code", 1, "   code"},
                    QuoteCase{"TwoSpacesEndTheMarks", ">  > text", 1, " > text"},
                    QuoteCase{"IndentedMarkIsText", " > text", 0, " > text"},
                    QuoteCase{"MarkAlone", ">", 1, ""}),
    test::RowName{});

// A tab goes to the next multiple of eight and does not add eight: in "\t  \tx" the columns run 8,
// 9, 10 and then 16, from four bytes. Blanks after the first other character do not count.
TEST(Indentation, TabsReachTheNextMultipleOfEight) {
    EXPECT_EQ(IndentationOf("    x").columns, 4u);
    EXPECT_EQ(IndentationOf("\tx").columns, 8u);
    EXPECT_EQ(IndentationOf("   \tx").columns, 8u);
    EXPECT_EQ(IndentationOf("\t  \tx").columns, 16u);
    EXPECT_EQ(IndentationOf("\t  \tx").bytes, 4u);
    EXPECT_EQ(IndentationOf("x   ").columns, 0u);
}

// Lines of sixteen bytes or more have their leading spaces counted at once:
// a tab after them, or more than sixteen, still count.
TEST(Indentation, LongLinesCountAsShortOnes) {
    // The text brings a leading space of its own, so each row that uses it counts one more than
    // the blanks put before it. Sixteen spaces and a tab reach column 24, and this space makes 25
    // columns from 18 bytes.
    const std::string text = " the rest of a long line";
    struct Case {
        std::string line;
        std::size_t bytes, columns;
    };
    // The last row is nothing but blanks, so the count must stop at the end of the line.
    for (const Case& c :
         {Case{"  " + text, 3, 3}, Case{"   \t" + text, 5, 9},
          Case{std::string(17, ' ') + text, 18, 18},
          Case{std::string(16, ' ') + "\t" + text, 18, 25}, Case{std::string(20, ' '), 20, 20}}) {
        const Indentation indent = IndentationOf(c.line);
        EXPECT_EQ(indent.bytes, c.bytes) << c.line;
        EXPECT_EQ(indent.columns, c.columns) << c.line;
    }
}

// Cutting at column 3 falls inside the tab, which covers columns 2 to 8. The tab is used up, so it
// is gone from `rest`, and the five columns it covered beyond the cut come back as `spaces`.
TEST(Indentation, OutdentLeavesWhatATabCoversBeyondTheCut) {
    const Outdented spaces = Outdent("      code", 2);
    EXPECT_EQ(spaces.spaces, 0u);
    EXPECT_EQ(spaces.rest, "    code");
    const Outdented tab = Outdent("  \tcode", 3);
    EXPECT_EQ(tab.spaces, 5u);  // the tab reached column 8
    EXPECT_EQ(tab.rest, "code");
}

// `bytes` and `columns` differ where a marker is not ASCII: the bullet character takes three bytes
// but one column, so with its space it is 4 bytes and 2 columns. Letters are numbered from their
// place in the alphabet, b as 2 and C as 3.
struct MarkerCase {
    const char* name;
    std::string text;
    ListMarker::Kind kind;
    std::uint32_t number;
    std::size_t bytes;  // marker and spaces
    std::size_t columns;
    friend void PrintTo(const MarkerCase& row, std::ostream* os) { *os << row.name; }
};

class ListMarkers : public testing::TestWithParam<MarkerCase> {};

TEST_P(ListMarkers, AreFoundOrNot) {
    const ListMarker marker = FindListMarker(GetParam().text);
    EXPECT_EQ(marker.kind, GetParam().kind);
    // Without a marker the other fields are not compared, so the zeros in the near-miss rows only
    // fill the row.
    if (marker.kind == ListMarker::Kind::None) return;
    EXPECT_EQ(marker.number, GetParam().number);
    EXPECT_EQ(marker.bytes, GetParam().bytes);
    EXPECT_EQ(marker.columns, GetParam().columns);
}

using K = ListMarker::Kind;
// A space must follow the marker, and a tab does not do. Nine digits are taken and ten refused:
// 999999999 fits in std::uint32_t, while ten digits could pass its limit of 4294967295. A single
// letter counts, two do not.
INSTANTIATE_TEST_SUITE_P(
    Lines, ListMarkers,
    testing::Values(MarkerCase{"Star", "* item", K::Bullet, 0, 2, 2},
                    MarkerCase{"Dash", "- item", K::Bullet, 0, 2, 2},
                    MarkerCase{"Plus", "+ item", K::Bullet, 0, 2, 2},
                    MarkerCase{"BulletCharacter", "\xE2\x80\xA2 item", K::Bullet, 0, 4, 2},
                    MarkerCase{"SpacesAfterTheMarkerCount", "-   item", K::Bullet, 0, 4, 4},
                    MarkerCase{"FourSpacesAfterCountAsOne", "-     item", K::Bullet, 0, 5, 5},
                    MarkerCase{"NumberWithStop", "1. item", K::Number, 1, 3, 3},
                    MarkerCase{"NumberWithBracket", "12) item", K::Number, 12, 4, 4},
                    MarkerCase{"NineDigits", "123456789. x", K::Number, 123456789, 11, 11},
                    MarkerCase{"LetterSmall", "b. item", K::Letter, 2, 3, 3},
                    MarkerCase{"LetterCapital", "C) item", K::Letter, 3, 3, 3},
                    MarkerCase{"EmptyItem", "* ", K::Bullet, 0, 2, 2},
                    // near misses
                    MarkerCase{"StarWithoutSpace", "*bold*", K::None, 0, 0, 0},
                    MarkerCase{"DashWithTab", "-\titem", K::None, 0, 0, 0},
                    MarkerCase{"TenDigits", "1234567890. x", K::None, 0, 0, 0},
                    MarkerCase{"NumberWithoutStop", "12 items", K::None, 0, 0, 0},
                    MarkerCase{"NumberWithoutSpace", "3.14", K::None, 0, 0, 0},
                    MarkerCase{"TwoLetters", "ab. item", K::None, 0, 0, 0},
                    MarkerCase{"Abbreviation", "e.g. item", K::None, 0, 0, 0},
                    MarkerCase{"Colon", "1: item", K::None, 0, 0, 0},
                    MarkerCase{"MarkerAlone", "-", K::None, 0, 0, 0},
                    MarkerCase{"Empty", "", K::None, 0, 0, 0}),
    test::RowName{});

// Running text may wrap just before a year or an initial, so a number other than 1 and a letter
// must not open a list there. The letter "a" is refused as well: its kind decides, not its place
// as the first.
TEST(ListMarkers, OnlyBulletsAndTheNumberOneStartAListInRunningText) {
    EXPECT_TRUE(FindListMarker("- x").startsListAnywhere());
    EXPECT_TRUE(FindListMarker("1. x").startsListAnywhere());
    EXPECT_FALSE(FindListMarker("1984. x").startsListAnywhere());
    EXPECT_FALSE(FindListMarker("a. x").startsListAnywhere());
    EXPECT_FALSE(FindListMarker("A. Smith").startsListAnywhere());
}

// "A" and then "É" (two bytes each, one character) up to `characters`; only
// ASCII letters count as letters.
std::string LetterThenEAcutes(int characters) {
    // The "A" is the first character, so the loop starts at 1: for 60 characters it adds 59 pairs
    // of bytes, 119 bytes in all.
    std::string text = "A";
    for (int i = 1; i < characters; ++i) text.append("\xC3\x89");
    return text;
}

// Each row is put to all three tests, so a line that passes one also shows that the others refuse
// it.
struct LookCase {
    const char* name;
    std::string text;
    bool rule;
    bool equalsUnderline;
    bool capitalHeading;
    friend void PrintTo(const LookCase& row, std::ostream* os) { *os << row.name; }
};

class LineLooks : public testing::TestWithParam<LookCase> {};

TEST_P(LineLooks, AreTold) {
    EXPECT_EQ(IsRule(GetParam().text), GetParam().rule);
    EXPECT_EQ(IsLineOf(GetParam().text, '='), GetParam().equalsUnderline);
    EXPECT_EQ(LooksLikeCapitalHeading(GetParam().text), GetParam().capitalHeading);
}

// A rule needs three or more of one mark, with blanks allowed around them but not between. The
// limit for a heading is 60 characters, not bytes: the row of 119 bytes still passes, and one
// character more fails.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineLooks,
    testing::Values(LookCase{"ThreeDashes", "---", true, false, false},
                    LookCase{"StarsWithSpaceAround", "  *****  ", true, false, false},
                    LookCase{"Underscores", "______", true, false, false},
                    LookCase{"Equals", "=====", false, true, false},
                    LookCase{"TwoDashes", "--", false, false, false},
                    LookCase{"MixedMarks", "-*-", false, false, false},
                    LookCase{"SpacedDashes", "- - -", false, false, false},
                    LookCase{"DashesThenText", "--- x", false, false, false},
                    LookCase{"Capitals", "INSTALLING THE TOOL", false, false, true},
                    LookCase{"CapitalsAndDigits", "VERSION 2.0:", false, false, true},
                    LookCase{"OneLowerCaseLetter", "INSTALLING tHE TOOL", false, false, false},
                    LookCase{"NoLetter", "1.2.3", false, false, false},
                    LookCase{"SixtyCharacters", std::string(60, 'X'), false, false, true},
                    LookCase{"SixtyOneCharacters", std::string(61, 'X'), false, false, false},
                    LookCase{"SixtyCharactersOfUtf8", LetterThenEAcutes(60), false, false, true},
                    LookCase{"SixtyOneCharactersOfUtf8", LetterThenEAcutes(61), false, false,
                             false}),
    test::RowName{});

}  // namespace
}  // namespace qv
