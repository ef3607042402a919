/*
 * Runs SplitText over a table of texts and then over cases the table cannot show: an empty
 * delimiter, a vector used twice, and tens of thousands of pieces. Each call fills the caller's
 * vector and answers how many pieces it put there, so the tests check the answer and the vector
 * together. The pieces are views, so a text has to outlive the vector filled from it.
 */
#include "text/string_utils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/param_name.h"

namespace qv {
namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::string delimiter;
    std::vector<std::string_view> pieces;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name << ": «" << c.text << "» at «" << c.delimiter << "»";
}

class SplitTextTable : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextTable, GivesTheStretchesBetweenDelimiters) {
    const SplitCase& c = GetParam();
    // Four old entries are more than any row expects, so a call that appended, or overwrote only
    // the front, would fail the comparison below.
    std::vector<std::string_view> pieces = {"stale", "stale", "stale", "stale"};
    EXPECT_EQ(SplitText(c.text, c.delimiter, pieces), static_cast<int>(c.pieces.size()));
    EXPECT_EQ(pieces, c.pieces);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitTextTable,
                         testing::Values(SplitCase{"Words", "a b c", " ", {"a", "b", "c"}},
                                         SplitCase{"TwoSpaces", "a  b", " ", {"a", "", "b"}},
                                         SplitCase{"LeadingSpace", " a", " ", {"", "a"}},
                                         SplitCase{"TrailingSpace", "a ", " ", {"a", ""}},
                                         SplitCase{"NoDelimiter", "abc", " ", {"abc"}},
                                         SplitCase{"EmptyText", "", " ", {""}},
                                         SplitCase{"LongDelimiter", "a--b", "--", {"a", "b"}},
                                         SplitCase{"NoOverlap", "a---b", "--", {"a", "-b"}},
                                         SplitCase{"OnlyDelimiters", "\t\t", "\t", {"", "", ""}}),
                         test::RowName());

// The answer -1 cannot be mistaken for a count, as even an empty text gives one piece.
TEST(SplitText, EmptyDelimiterAnswersMinusOneAndLeavesPiecesAlone) {
    std::vector<std::string_view> pieces = {"kept"};
    EXPECT_EQ(SplitText("a b", "", pieces), -1);
    EXPECT_EQ(pieces, std::vector<std::string_view>{"kept"});
}

TEST(SplitText, ReusedVectorHoldsOnlyTheLatestPieces) {
    std::vector<std::string_view> pieces;
    SplitText("a b c", " ", pieces);
    EXPECT_EQ(SplitText("x", " ", pieces), 1);
    EXPECT_EQ(pieces, std::vector<std::string_view>{"x"});
}

TEST(SplitText, AnyNumberOfPieces) {
    std::string line;
    // Each "w " ends in a delimiter, so 20,000 of them give 20,000 pieces "w" and an empty one
    // after the last space.
    for (int i = 0; i < 20'000; ++i) line += "w ";
    std::vector<std::string_view> pieces;
    ASSERT_EQ(SplitText(line, " ", pieces), 20'001);
    EXPECT_EQ(pieces[19'999], "w");
    EXPECT_EQ(pieces.back(), "");

    const std::string tabs(50'000, '\t');
    ASSERT_EQ(SplitText(tabs, "\t", pieces), 50'001);
    EXPECT_EQ(pieces.front().data(), tabs.data());  // the pieces borrow from the text
}

}  // namespace
}  // namespace qv
