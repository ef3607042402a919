/*
 * Pins down how text is escaped for HTML, down to single bytes. Rows of input and expected output
 * run through one parameterised test that calls both the in-place and the appending form, so the
 * two cannot drift apart unnoticed. The rows also settle which A3 bytes count as a pound sign and
 * which belong to a longer UTF-8 character. Separate tests cover repeated escaping, a long input
 * and the narrower AppendMarkupEscaped.
 */
#include "text/entity_escaping.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/param_name.h"

namespace qv {
namespace {

// The pieces are std::string, not C pointers, because a row may hold NUL bytes.
struct EscapeCase {
    const char* name;
    std::string piece;
    std::string expected;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name << ": «" << c.piece << "»"; }

class EscapeTable : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTable, InPlaceAndAppendingFormsAgree) {
    const EscapeCase& c = GetParam();
    std::string piece = c.piece;
    EscapeEntities(piece);
    EXPECT_EQ(piece, c.expected);

    // Text already in the output must survive: AppendEscaped adds after it.
    std::string out = "before|";
    AppendEscaped(c.piece, out);
    EXPECT_EQ(out, "before|" + c.expected);
}

// NulBytesPass gives its lengths, 4 and 7, since a plain literal would end at the first NUL; its
// less-than sign grows from one byte to four. An escape byte becomes the reference for U+FFFD, and
// the bytes after it stay.
INSTANTIATE_TEST_SUITE_P(
    Pieces, EscapeTable,
    testing::Values(EscapeCase{"Empty", "", ""}, EscapeCase{"Ampersand", "a&b", "a&amp;b"},
                    EscapeCase{"LessThanAndAmpersand", "x<y&z", "x&lt;y&amp;z"},
                    EscapeCase{"Tag", "<b>", "&lt;b&gt;"},
                    EscapeCase{"DoubleQuotes", "\"x\"", "&quot;x&quot;"},
                    EscapeCase{"AllFiveInARow", "&<>\"\xC2\xA3", "&amp;&lt;&gt;&quot;&pound;"},
                    EscapeCase{"EntityLookalikeEscapedAgain", "&lt;", "&amp;lt;"},
                    EscapeCase{"PoundEntityLookalike", "&pound;", "&amp;pound;"},
                    EscapeCase{"Apostrophe", "it's", "it's"},
                    EscapeCase{"Utf8Accent", "caf\xC3\xA9", "caf\xC3\xA9"},
                    EscapeCase{"Windows1252Accent", "caf\xE9", "caf\xE9"},
                    EscapeCase{"EscapeByte", "\x1B$B\x1B(B", "&#65533;$B&#65533;(B"},
                    EscapeCase{"NulBytesPass", std::string("a\0<\0", 4),
                               std::string("a\0&lt;\0", 7)}),
    test::RowName());

// The pound sign is C2 A3 in UTF-8 and a lone A3 in Windows-1252; an A3 inside
// any other UTF-8 character is part of that character.
INSTANTIATE_TEST_SUITE_P(
    Pound, EscapeTable,
    testing::Values(EscapeCase{"Utf8Pound",
                               "\xC2\xA3"
                               "5",
                               "&pound;5"},
                    EscapeCase{"Windows1252Pound",
                               "\xA3"
                               "5",
                               "&pound;5"},
                    EscapeCase{"TwoUtf8Pounds", "\xC2\xA3\xC2\xA3", "&pound;&pound;"},
                    EscapeCase{"TwoWindows1252Pounds", "\xA3\xA3", "&pound;&pound;"},
                    EscapeCase{"InsideTwoByteLetter", "S\xC3\xA3o", "S\xC3\xA3o"},
                    EscapeCase{"AfterTwoByteLetter", "\xC3\xA3\xA3", "\xC3\xA3&pound;"},
                    EscapeCase{"InsideThreeByteSign", "\xE2\x82\xA3", "\xE2\x82\xA3"},
                    EscapeCase{"InsideFourByteSign", "\xF0\x9F\xA3\xA3", "\xF0\x9F\xA3\xA3"},
                    EscapeCase{"ThreeByteWithNarrowSecond", "\xE0\xA3\x80", "\xE0\xA3\x80"},
                    EscapeCase{"AfterStrayLead", "\xC2\xC2\xA3", "\xC2&pound;"},
                    EscapeCase{"InTruncatedSequence", "\xE2\xA3x", "\xE2&pound;x"},
                    EscapeCase{"InSurrogateForm", "\xED\xA3\x80", "\xED&pound;\x80"},
                    EscapeCase{"AfterOverlongLead", "\xC1\xA3", "\xC1&pound;"},
                    EscapeCase{"AtPieceStartAfterContinuations", "\x80\x80\x80\xA3",
                               "\x80\x80\x80&pound;"}),
    test::RowName());

// The second pass escapes the ampersand that the first one wrote, so a piece must be escaped
// exactly once on its way to the page.
TEST(EscapeEntities, IsNotIdempotent) {
    std::string piece = "a&b";
    EscapeEntities(piece);
    EscapeEntities(piece);
    EXPECT_EQ(piece, "a&amp;amp;b");
}

TEST(AppendEscaped, LongPieceWithSparseEntities) {
    std::string piece(10'000'000, 'x');
    for (std::size_t i = 0; i < piece.size(); i += 1000) piece[i] = '<';
    std::string out;
    AppendEscaped(piece, out);
    // One byte in every 1000 was replaced, from offset 0 on: 10,000 signs, each growing from one
    // byte to four, so 10,000,000 bytes become 10,030,000.
    EXPECT_EQ(out.size(), piece.size() + 10'000 * 3);
    EXPECT_EQ(out.substr(0, 5), "&lt;x");
}

TEST(AppendMarkupEscaped, EscapesOnlyWhatCouldBecomeMarkup) {
    std::string out = "before|";
    // Unlike AppendEscaped, this form passes a lone A3 through unchanged, while the escape byte is
    // still replaced.
    AppendMarkupEscaped("a&b<c>\"d\xA3'\x1B$B", out);
    EXPECT_EQ(out, "before|a&amp;b&lt;c&gt;&quot;d\xA3'&#65533;$B");
}

}  // namespace
}  // namespace qv
