// A command-line conversion uses the stored options as the window would show them.
#include "convert/format.h"
#include "convert/product_info.h"
#include "convert/version.h"
#include "program_run.h"
#include "support/param_name.h"

namespace {

// One row gives the options to store, the text to convert and the document that must come of it.
// The lines are compared as one vector, so a surplus or missing line fails the row just as a wrong
// one does.
struct MappingCase {
    const char* name;
    StoredValues values;  // on top of a fragment ("WebPage" 0) unless they set it
    QByteArray input;
    std::vector<std::string> lines;  // the whole document
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MappingCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const MappingCase& row, std::ostream* out) { *out << row.name; }

// The double space shows that spaces inside a line come through, and the empty line is where the
// formats part: it turns into a paragraph tag, a break, a blank line or an empty list item. The
// last line has no line break of its own, yet it is expected to come out like the others.
const QByteArray kText = "one  two\r\n\r\nthree";
// One address for each link switch, then one that already has its scheme and ends in a full stop,
// which is what the punctuation switch acts on.
const QByteArray kLinks = "www.example.org ftp.example.org me@example.com http://example.org.";

// With the switches on, the first three addresses get a scheme in the target only, while the text
// shown stays as typed. The final full stop falls outside the last link. The closing space is
// added by the conversion, since kLinks does not end in one.
const std::string kLinked =
    "<A HREF=\"http://www.example.org\">www.example.org</A> "
    "<A HREF=\"ftp://ftp.example.org\">ftp.example.org</A> "
    "<A HREF=\"mailto:me@example.com\">me@example.com</A> "
    "<A HREF=\"http://example.org\">http://example.org</A>. ";
// With the switches off, an address is linked only if it is written with its scheme, and the full
// stop then belongs to both the target and the text.
const std::string kSchemeOnly =
    "www.example.org ftp.example.org me@example.com "
    "<A HREF=\"http://example.org.\">http://example.org.</A> ";

}  // namespace

// ProgramRun is a test fixture already, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class StoredOptions : public ProgramRun, public testing::WithParamInterface<MappingCase> {};

TEST_P(StoredOptions, ShapeTheDocument) {
    const MappingCase& row = GetParam();
    // The row's values go in after this default, so a row that stores its own "WebPage" has the
    // later entry. Putting them in front would let the default follow it.
    StoredValues values{{"General/WebPage", "0"}};
    values.insert(values.end(), row.values.begin(), row.values.end());
    store(values);
    writeFile(work("notes.txt"), row.input);

    const RunResult result = run({"notes.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // This holds for the rows with unusable values too: a format of "two" falls back to the
    // default without a message.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(LinesOf(bytesOf(work("notes.txt.html"))), row.lines);
}

// What a stored 2, the greyed state, means depends on the option: Centre counts it as on, while
// the link and punctuation switches count it as off. A value that is no check state at all, such
// as ChangeWWW=7, gives the default, which is on. The size of ListedFormats() is the first index
// past its end, so that row stays out of range when a format is added. Under format 2 a stored
// font size of 3 comes out as 4. Centring is dropped for lists and structured text, formats 3 and
// 6.
INSTANTIATE_TEST_SUITE_P(
    Mapping, StoredOptions,
    testing::Values(
        MappingCase{"SmartFormatByDefault", {}, kText, {"one  two ", "<P>", "three "}},
        MappingCase{"RetainLinefeeds",
                    {{"General/OutFormat", "1"}},
                    kText,
                    {"one  two <BR>", " <BR>", "three <BR>"}},
        MappingCase{"RetainFormat",
                    {{"General/OutFormat", "2"}},
                    kText,
                    {"<PRE>", "one  two ", " ", "three ", "</PRE>"}},
        MappingCase{"OrderedList",
                    {{"General/OutFormat", "3"}, {"General/ListType", "Ordered"}},
                    kText,
                    {"<OL>", "<LI>one  two ", "<LI> ", "<LI>three ", "</OL>"}},
        MappingCase{"ListTypeInCapitals",
                    {{"General/OutFormat", "3"}, {"General/ListType", "UNORDERED"}},
                    "a",
                    {"<UL>", "<LI>a ", "</UL>"}},
        MappingCase{"StructuredText",
                    {{"General/OutFormat", "6"}},
                    kText,
                    {"<P>", "one  two ", "</P>", "<P>", "three ", "</P>"}},
        MappingCase{"StructuredTextIsNeverCentred",
                    {{"General/Centre", "1"}, {"General/OutFormat", "6"}},
                    "a",
                    {"<P>", "a ", "</P>"}},
        MappingCase{"StoredTableOfContents",
                    {{"General/OutFormat", "6"}, {"General/TableOfContents", "1"}},
                    "Notes\n=====\n",
                    {"<UL>", "<LI><A HREF=\"#notes\">Notes</A>", "</LI>", "</UL>",
                     "<H2 ID=\"notes\">Notes </H2>"}},
        MappingCase{"FormatPastTheListIsTheDefault",
                    {{"General/OutFormat", QString::number(qv::ListedFormats().size())}},
                    kText,
                    {"one  two ", "<P>", "three "}},
        MappingCase{"FormatThatIsNoNumberIsTheDefault",
                    {{"General/OutFormat", "two"}},
                    kText,
                    {"one  two ", "<P>", "three "}},
        MappingCase{"CentreTicked",
                    {{"General/Centre", "1"}},
                    "a",
                    {"<DIV ALIGN='center'>", "a ", "</DIV>"}},
        MappingCase{"CentreGreyedCountsAsOn",
                    {{"General/Centre", "2"}, {"General/OutFormat", "1"}},
                    "a",
                    {"<DIV ALIGN='center'>", "a <BR>", "</DIV>"}},
        MappingCase{"ListsAreNeverCentred",
                    {{"General/Centre", "1"}, {"General/OutFormat", "3"}},
                    "a",
                    {"<UL>", "<LI>a ", "</UL>"}},
        MappingCase{"FontsAreTrimmed",
                    {{"General/FontFace", "  Times New Roman  "},
                     {"General/FontSize", " 3 "},
                     {"General/FontColor", " navy "}},
                    "a",
                    {"<FONT FACE=\"Times New Roman\" SIZE=\"3\" COLOR=\"navy\">", "a ", "</FONT>"}},
        MappingCase{"FontOfSpacesOnlyIsNoFont",
                    {{"General/FontFace", "   "}, {"General/FontColor", " "}},
                    "a",
                    {"a "}},
        MappingCase{
            "RetainFormatEnlargesTheFont",
            {{"General/OutFormat", "2"}, {"General/FontFace", "Arial"}, {"General/FontSize", "3"}},
            "a",
            {"<FONT FACE=\"Arial\" SIZE=\"4\">", "<PRE>", "a ", "</PRE>", "</FONT>"}},
        MappingCase{"LinkSwitchesOnByDefault", {}, kLinks, {kLinked}},
        MappingCase{"LinkSwitchesOnOnlyWhenTicked",
                    {{"General/ChangeWWW", "2"},
                     {"General/ChangeFTP", "0"},
                     {"General/EmailCheck", "2"},
                     {"General/RemovePunctuation", "0"}},
                    kLinks,
                    {kSchemeOnly}},
        MappingCase{"GreyedPunctuationSwitchIsOff",
                    {{"General/RemovePunctuation", "2"}},
                    "http://example.org.",
                    {"<A HREF=\"http://example.org.\">http://example.org.</A> "}},
        MappingCase{"CheckValueOutOfRangeIsTheDefault",
                    {{"General/ChangeWWW", "7"}},
                    "www.example.org",
                    {"<A HREF=\"http://www.example.org\">www.example.org</A> "}}),
    qv::test::RowName());

namespace {
// The credit block's date and time change from run to run.
std::vector<std::string> WithoutDateLine(std::vector<std::string> lines) {
    // Both the ending and the AM or PM are needed to pick the line: the heading also closes a DIV,
    // but with one break after it instead of two. A line that fits neither case is kept as it is,
    // so a changed date format shows up in the comparison.
    for (std::string& line : lines)
        if (line.ends_with("</DIV><BR><BR>") && line.find("AM") != std::string::npos)
            line = "(date AM)";
        else if (line.ends_with("</DIV><BR><BR>") && line.find("PM") != std::string::npos)
            line = "(date PM)";
    return lines;
}
}  // namespace

using FreeStandingPage = ProgramRun;

// The title is expected twice, in the head and as the heading, each time with its outer spaces and
// its markup unchanged. The page attributes lose their outer spaces, so " bg.png " becomes
// "bg.png".
TEST_F(FreeStandingPage, CarriesTheUntrimmedTitleAndTrimmedPageAttributes) {
    store({{"General/WebPage", "2"},  // greyed counts as on
           {"General/Title", "  My <b>notes</b>  "},
           {"General/BGImage", " bg.png "},
           {"General/TextColor", " black "},
           {"General/BGColor", " white "},
           {"General/CharSet", " utf-8 "}});
    writeFile(work("notes.txt"), "Hello\r\n");

    const RunResult result = run({"notes.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Address and version come from the program's own constants, so the expected page follows when
    // they change.
    const std::string home(qv::HomePageAddress);
    const std::vector<std::string> lines =
        WithoutDateLine(LinesOf(bytesOf(work("notes.txt.html"))));
    // This must stop the test on failure, because lines[11] is read below.
    ASSERT_EQ(lines.size(), 13u);
    // Entry 11 is copied from the result, so this comparison cannot fail on it; the check after it
    // covers that line.
    const std::vector<std::string> expected = {
        "<HTML>",
        "<HEAD>",
        "<TITLE>  My <b>notes</b>  </TITLE>",
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=utf-8\">",
        "</HEAD>",
        "<BODY BACKGROUND=\"bg.png\" TEXT=\"black\" BGCOLOR=\"white\">",
        "<DIV ALIGN='center'><FONT SIZE=\"+2\"><B>  My <b>notes</b>  </B></FONT></DIV><BR>",
        "Hello ",
        "<BR><HR>",
        std::string("<DIV ALIGN='center'>Web Page created with Quorvel v") + qv::kVersionText +
            "<BR>",
        "<A HREF=\"" + home + "\">" + home + "</A><BR>",
        lines[11],
        "</BODY></HTML>",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(lines[11] == "(date AM)" || lines[11] == "(date PM)") << lines[11];
}

// Nothing is stored here, so the defaults alone decide: a whole page with a stock title, no
// character set line, a bare body tag and linked addresses.
TEST_F(FreeStandingPage, IsWhatAnEmptyStoreGives) {
    writeFile(work("notes.txt"), "Hello www.example.org\r\n\r\nBye\r\n");
    const RunResult result = run({"notes.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines =
        WithoutDateLine(LinesOf(bytesOf(work("notes.txt.html"))));
    // Nine lines are compared from the front and one from the back, so ten are needed for the two
    // checks not to overlap. The credit lines in between are left unchecked.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(
        std::vector(lines.begin(), lines.begin() + 9),
        (std::vector<std::string>{
            "<HTML>", "<HEAD>", "<TITLE>Converted by Quorvel</TITLE>", "</HEAD>", "<BODY>",
            "<DIV ALIGN='center'><FONT SIZE=\"+2\"><B>Converted by Quorvel</B></FONT></DIV><BR>",
            "Hello <A HREF=\"http://www.example.org\">www.example.org</A> ", "<P>", "Bye "}));
    EXPECT_EQ(lines.back(), "</BODY></HTML>");
}

// The table and the selection box shape their own lines; what the store
// decides is their separator, the Go button and its target.
using OwnFormats = ProgramRun;

// Lines are counted from the end, so what precedes the box's closing tag does not matter. The
// button takes the six lines between that tag and the form's end; without it the two tags are
// neighbours.
TEST_F(OwnFormats, SelectionBoxTakesItsButtonAndTargetFromTheStore) {
    store({{"General/WebPage", "0"},
           {"General/OutFormat", "5"},
           {"General/GoButton", "1"},
           {"General/Target", "_top"}});
    writeFile(work("links.txt"), "http://example.org\r\n");
    ASSERT_EQ(run({"links.txt"}).exitCode, 0);
    const std::vector<std::string> lines = LinesOf(bytesOf(work("links.txt.html")));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[lines.size() - 8], "</SELECT>");
    EXPECT_EQ(lines[lines.size() - 7], "<INPUT TYPE=\"Button\" VALUE=\"Go\"");
    EXPECT_EQ(lines[lines.size() - 2], "\twindow.open(link,'_top')\">");
    EXPECT_EQ(lines.back(), "</FORM>");

    // Only the button changes: the format and "WebPage" are relied on to stay as stored above.
    store({{"General/GoButton", "2"}});  // greyed is no button
    ASSERT_EQ(run({"links.txt"}).exitCode, 0);
    const std::vector<std::string> plain = LinesOf(bytesOf(work("links.txt.html")));
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[plain.size() - 2], "</SELECT>");
    EXPECT_EQ(plain.back(), "</FORM>");
}

// An option's value is the target the address's link has in the other
// formats: "Remove trailing punctuation" counts although the window disables
// the box under this format.
TEST_F(OwnFormats, SelectionBoxValueFollowsThePunctuationSwitch) {
    // The default removes punctuation, so both the bracket and the full stop after the first
    // address must go, and the angle brackets around the mail address as well.
    store({{"General/WebPage", "0"}, {"General/OutFormat", "5"}});
    writeFile(work("links.txt"), "see (http://example.org/a).\r\nmail <me@example.com>.\r\n");
    ASSERT_EQ(run({"links.txt"}).exitCode, 0);
    const QByteArray removed = bytesOf(work("links.txt.html"));
    EXPECT_TRUE(removed.contains("<OPTION VALUE=\"http://example.org/a\">"))
        << removed.toStdString();
    EXPECT_TRUE(removed.contains("<OPTION VALUE=\"mailto:me@example.com\">"))
        << removed.toStdString();

    writeFile(work("links.txt"), "see http://example.org/a.\r\n");
    ASSERT_EQ(run({"links.txt"}).exitCode, 0);
    // The closing quote is part of the search, for without it the address that keeps its full stop
    // would match too.
    EXPECT_TRUE(bytesOf(work("links.txt.html")).contains("VALUE=\"http://example.org/a\">"));
    store({{"General/RemovePunctuation", "0"}});
    ASSERT_EQ(run({"links.txt"}).exitCode, 0);
    EXPECT_TRUE(bytesOf(work("links.txt.html")).contains("VALUE=\"http://example.org/a.\">"));
}

// The same line is converted twice and only the separator differs. It contains a semicolon but no
// comma, so the second table must keep "a;b|c" in one piece.
TEST_F(OwnFormats, TableCutsAtTheStoredSeparator) {
    writeFile(work("table.txt"), "a;b|c\r\n");
    store({{"General/WebPage", "0"},
           {"General/OutFormat", "4"},
           {"General/Separator", "semi-colon"}});
    ASSERT_EQ(run({"table.txt"}).exitCode, 0);
    // Both runs write the same output file, so the first result has to be read before the second
    // run.
    const QByteArray semicolon = bytesOf(work("table.txt.html"));
    store({{"General/Separator", "comma"}});
    ASSERT_EQ(run({"table.txt"}).exitCode, 0);
    const QByteArray comma = bytesOf(work("table.txt.html"));

    EXPECT_TRUE(semicolon.endsWith("</TABLE>\r\n")) << semicolon.toStdString();
    EXPECT_NE(semicolon, comma) << "the separator must make a difference";
    EXPECT_TRUE(comma.contains("a;b|c")) << comma.toStdString();
}
