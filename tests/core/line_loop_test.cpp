// Every line form of every format, one input line at a time.
#include "convert/line_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/conversion_options.h"
#include "support/param_name.h"

namespace qv {
namespace {

// One input line through the loop as the run hands it lines: whole lines
// with their line ends.
void AppendOneLine(LineLoop& loop, const std::string& line, std::string& out) {
    // Lines end at LF here, so the helper supplies the "\n", and an empty `line` still reaches the
    // loop as one line. The std::string concatenation keeps a NUL inside the line. A failed ASSERT
    // returns from this helper only; the calling test goes on to compare `out`.
    ASSERT_TRUE(loop.appendLines(line + "\n", /*crEndsLines=*/false, out, nullptr));
}

struct LineCase {
    const char* name;
    const char* format;  // an entry of the format list, or "Plain" for none
    // A std::string and not a char pointer, because the NulAndHighBytesPass row holds a NUL that
    // would end a C string early.
    std::string line;
    std::string body;  // what the line loop appends, CR LF included
    // googletest finds this friend by argument lookup and prints the row's name in a failure
    // instead of the struct's bytes.
    friend void PrintTo(const LineCase& row, std::ostream* os) { *os << row.name; }
};

class LineForms : public testing::TestWithParam<LineCase> {};

TEST_P(LineForms, WriteTheBodyLine) {
    ConversionOptions options;
    // The format goes in by its list text, so each row also depends on FormatFromText knowing that
    // name.
    options.OutFormat = FormatFromText(GetParam().format);
    // The switches are on for every row, so the rows without an address also show that ordinary
    // words stay unlinked.
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    LineLoop loop(options);
    // The text already in `out` must survive: a loop that cleared or overwrote its output instead
    // of appending would fail here.
    std::string out = "kept";
    AppendOneLine(loop, GetParam().line, out);
    EXPECT_EQ(out, "kept" + GetParam().body);
}

// The LF of the input becomes CR LF, with a space before it in all rows but the empty Smart line,
// which gives "<P>". Two spaces are not an empty line: they come out as three. The pound sign's
// literal is split before "5" because a hex escape would swallow that digit. The NUL row passes
// its lengths, 4 and 7 bytes, since a plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Formats, LineForms,
    testing::Values(
        LineCase{"SmartWords", "Smart format", "Hello world", "Hello world \r\n"},
        LineCase{"SmartEmptyLine", "Smart format", "", "<P>\r\n"},
        LineCase{"SmartSpacesOnlyAreNoParagraph", "Smart format", "  ", "   \r\n"},
        LineCase{"SmartLeadingSpace", "Smart format", " a", " a \r\n"},
        LineCase{"SmartSpacingKept", "Smart format", "a   b", "a   b \r\n"},
        LineCase{"LinefeedsEscaped", "Retain original linefeeds", "a&b <c>",
                 "a&amp;b &lt;c&gt; <BR>\r\n"},
        LineCase{"LinefeedsEmptyLine", "Retain original linefeeds", "", " <BR>\r\n"},
        LineCase{"FormatTwoSpaces", "Retain original format", "one  two", "one  two \r\n"},
        LineCase{"FormatEmptyLine", "Retain original format", "", " \r\n"},
        LineCase{"ListItem", "HTML List", "first item", "<LI>first item \r\n"},
        LineCase{"ListEmptyLine", "HTML List", "", "<LI> \r\n"},
        LineCase{"ListLeadingSpace", "HTML List", " x", "<LI> x \r\n"},
        LineCase{"PlainWords", "Plain", "a b", "a b \r\n"},
        LineCase{"PlainEmptyLine", "Plain", "", " \r\n"},
        LineCase{"TabPiecesEscapedApart", "Smart format", "x&y\tp<q", "x&amp;y\tp&lt;q \r\n"},
        LineCase{"EntitiesAndPound", "Smart format",
                 "\"q\" \xC2\xA3"
                 "5 it's",
                 "&quot;q&quot; &pound;5 it's \r\n"},
        LineCase{"LinkAmongWords", "Smart format", "see http://example.org now",
                 "see <A HREF=\"http://example.org\">http://example.org</A> now \r\n"},
        LineCase{"LinkAfterTab", "Smart format", "a<b\twww.example.org",
                 "a&lt;b\t<A HREF=\"http://www.example.org\">www.example.org</A> \r\n"},
        LineCase{"LinkFirstInList", "HTML List", "user@example.com x",
                 "<LI><A HREF=\"mailto:user@example.com\">user@example.com</A> x \r\n"},
        LineCase{"NulAndHighBytesPass", "Smart format", std::string("a\0b\xFF", 4),
                 std::string("a\0b\xFF \r\n", 7)}),
    test::RowName());

// `row` leaves out the CR LF, which the test adds for every case.
struct TableCase {
    const char* name;
    // Either a separator's name, in any letter case, or the separating text itself, such as " | ".
    // An empty one leaves the line as a single cell.
    const char* separator;
    std::string line;
    std::string row;
    friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
};

class TableRows : public testing::TestWithParam<TableCase> {};

TEST_P(TableRows, CutTheLineIntoCells) {
    ConversionOptions options;
    options.OutFormat = Format::HtmlTable;
    options.Separator = GetParam().separator;
    LineLoop loop(options);
    std::string out;
    AppendOneLine(loop, GetParam().line, out);
    EXPECT_EQ(out, GetParam().row + "\r\n");
}

// Separators count, not texts: ",a,," has three commas and so gives four cells, and an empty line
// still gives one. A quote opens a quoted field only at the field's start, so a"b,c is cut at its
// comma while "a,b",c is not. Inside quotes a doubled quote stands for one, and text after the
// closing quote joins the field: "a"b becomes ab.
INSTANTIATE_TEST_SUITE_P(
    Fields, TableRows,
    testing::Values(
        TableCase{"Comma", "comma", "a,b c,d", "<TR><TD>a </TD><TD>b c </TD><TD>d </TD></TR>"},
        TableCase{"Tab", "tab", "a\tb", "<TR><TD>a </TD><TD>b </TD></TR>"},
        TableCase{"SemiColon", "semi-colon", "a;b,c", "<TR><TD>a </TD><TD>b,c </TD></TR>"},
        TableCase{"NameInCapitals", "Comma", "a,b", "<TR><TD>a </TD><TD>b </TD></TR>"},
        TableCase{"TypedSeparator", " | ", "a | b|c", "<TR><TD>a </TD><TD>b|c </TD></TR>"},
        TableCase{"EmptyFieldsKeepTheirCells", "comma", ",a,,",
                  "<TR><TD> </TD><TD>a </TD><TD> </TD><TD> </TD></TR>"},
        TableCase{"EmptyLine", "comma", "", "<TR><TD> </TD></TR>"},
        TableCase{"QuotedSeparator", "comma", "\"a,b\",c", "<TR><TD>a,b </TD><TD>c </TD></TR>"},
        TableCase{"DoubledQuote", "comma", "\"say \"\"hi\"\"\",x",
                  "<TR><TD>say &quot;hi&quot; </TD><TD>x </TD></TR>"},
        TableCase{"TextAfterClosingQuote", "comma", "\"a\"b,c", "<TR><TD>ab </TD><TD>c </TD></TR>"},
        TableCase{"UnclosedQuoteRunsToTheEnd", "comma", "\"a,b,c", "<TR><TD>a,b,c </TD></TR>"},
        TableCase{"QuoteInsideAFieldIsText", "comma", "a\"b,c",
                  "<TR><TD>a&quot;b </TD><TD>c </TD></TR>"},
        TableCase{"FieldsAreBodyText", "comma", "x<y,http://example.org",
                  "<TR><TD>x&lt;y </TD><TD><A HREF=\"http://example.org\">http://example.org</A> "
                  "</TD></TR>"},
        TableCase{"NoSeparatorOneCell", "", "a,b", "<TR><TD>a,b </TD></TR>"}),
    test::RowName());

struct OptionCase {
    const char* name;
    std::string line;
    std::string option;  // empty: the line gives no option
    friend void PrintTo(const OptionCase& row, std::ostream* os) { *os << row.name; }
};

class SelectionBoxOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(SelectionBoxOptions, GiveOneOptionPerLineWithAnAddress) {
    ConversionOptions options;
    options.OutFormat = Format::SelectionBox;
    options.ChangeWWW = options.EmailCheck = true;
    LineLoop loop(options);
    std::string out;
    AppendOneLine(loop, GetParam().line, out);
    // A line without an address must add nothing at all, not even a CR LF.
    EXPECT_EQ(out, GetParam().option.empty() ? "" : GetParam().option + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SelectionBoxOptions,
    testing::Values(
        OptionCase{"AddressAlone", "http://example.org",
                   "<OPTION VALUE=\"http://example.org\">http://example.org</OPTION>"},
        OptionCase{
            "LabelIsTheWholeLine", "Our site: www.example.org (new)",
            "<OPTION VALUE=\"http://www.example.org\">Our site: www.example.org (new)</OPTION>"},
        OptionCase{
            "FirstAddressCounts", "a@example.com or http://example.org",
            "<OPTION VALUE=\"mailto:a@example.com\">a@example.com or http://example.org</OPTION>"},
        OptionCase{"LabelEscaped", "<b>&</b> http://example.org/?a=1&b=2",
                   "<OPTION VALUE=\"http://example.org/?a=1&amp;b=2\">&lt;b&gt;&amp;&lt;/b&gt; "
                   "http://example.org/?a=1&amp;b=2</OPTION>"},
        OptionCase{"AmpersandsInTheValue", "www.x.example/?a=1&para=2&copy=3",
                   "<OPTION VALUE=\"http://www.x.example/?a=1&amp;para=2&amp;copy=3\">"
                   "www.x.example/?a=1&amp;para=2&amp;copy=3</OPTION>"},
        OptionCase{"NoAddress", "just words", ""}, OptionCase{"EmptyLine", "", ""},
        OptionCase{"ScriptSchemeIsNoAddress", "javascript://alert(1)", ""}),
    test::RowName());

// A quote inside an address cannot end the option's value early, whatever
// link recognition does with it.
TEST(SelectionBoxOptions, QuotesNeverCloseTheValue) {
    ConversionOptions options;
    options.OutFormat = Format::SelectionBox;
    LineLoop loop(options);
    std::string out;
    AppendOneLine(loop, "http://example.org/\"onmouseover=\"alert(1)", out);
    // Seven is the length of VALUE=" with its quote, so `open` is the value's first character.
    const std::size_t open = out.find("VALUE=\"") + 7;
    const std::size_t close = out.find('"', open);
    // The first quote after the value's start must be the one that closes it, directly followed by
    // the tag's ">". A raw quote from the address would be followed by "onmouseover" or "alert"
    // instead.
    EXPECT_EQ(out.compare(close, 2, "\">"), 0) << out;
    // The label repeats the line's quotes, so they must be escaped there too: no raw quote may
    // follow the value's own.
    EXPECT_EQ(out.find('"', close + 1), std::string::npos) << out;
}

}  // namespace
}  // namespace qv
