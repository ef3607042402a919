// The frame around the body lines: font tag, head, centring, format openings
// and closings, footer and credit block.
#include "convert/page_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "support/param_name.h"
#include "support/recording_host.h"

namespace qv {
namespace {

using test::RecordingHost;

// The frame of a run around a body line "BODY".
std::string Framed(const ConversionOptions& options, RecordingHost& host, bool centring = false) {
    // "S7" becomes part of the form and select names, as FNS7 and SNS7. Centring is passed in
    // separately because the frame is told about it and does not work it out from the options
    // here.
    const PageFrame frame(options, centring, "S7");
    std::string out;
    // The start, the body and the end go into one string in document order, so a tag opened by the
    // first call and left open by the last shows up in the comparison.
    frame.appendStart(host, out);
    out += "BODY\r\n";
    frame.appendEnd(host, out);
    return out;
}

// One row for the font tag: the three option texts as a user would type them, and the complete tag
// they must give.
struct FontCase {
    const char* name;
    // Chooses between the format that writes a PRE block and no format at all, since only the
    // former changes the size.
    bool retainFormat;
    const char* face;
    const char* size;
    const char* colour;
    // Empty when no attribute has a value, so that no bare FONT tag is written.
    const char* tag;
    // A friend defined inside the struct is found through its argument, which lets GoogleTest
    // print the row's name.
    friend void PrintTo(const FontCase& row, std::ostream* os) { *os << row.name; }
};

class FontTags : public testing::TestWithParam<FontCase> {};

// Calls FontTag directly, without a frame or a host, because the tag depends on the options alone.
TEST_P(FontTags, CarryTheAttributesThatHaveAValue) {
    ConversionOptions options;
    options.OutFormat = GetParam().retainFormat ? Format::RetainFormat : Format::None;
    options.FontFace = GetParam().face;
    options.FontSize = GetParam().size;
    options.FontColor = GetParam().colour;
    EXPECT_EQ(FontTag(options), GetParam().tag);
}

// In the PRE format a whole number grows by one and loses its plus sign: "3" gives "4", "+1" gives
// "2" and "-1" gives "0". A face without a size gets "+1", but with neither there is no tag. A
// size that cannot be read as a whole number, or is too large for one, is written as it was given.
INSTANTIATE_TEST_SUITE_P(
    Options, FontTags,
    testing::Values(
        FontCase{"Nothing", false, "", "", "", ""},
        FontCase{"AllThree", false, "Arial", "+1", "navy",
                 "<FONT FACE=\"Arial\" SIZE=\"+1\" COLOR=\"navy\">"},
        FontCase{"ColourOnly", false, "", "", "#FF0000", "<FONT COLOR=\"#FF0000\">"},
        FontCase{"PreGrowsTheSize", true, "Arial", "3", "", "<FONT FACE=\"Arial\" SIZE=\"4\">"},
        FontCase{"PreDropsThePlusSign", true, "", "+1", "", "<FONT SIZE=\"2\">"},
        FontCase{"PreMinusOne", true, "", "-1", "", "<FONT SIZE=\"0\">"},
        FontCase{"PreFive", true, "", "5", "", "<FONT SIZE=\"6\">"},
        FontCase{"PreFaceWithoutSize", true, "Arial", "", "", "<FONT FACE=\"Arial\" SIZE=\"+1\">"},
        FontCase{"PreNothing", true, "", "", "", ""},
        FontCase{"PreSizeThatIsNoNumberStays", true, "", "big", "", "<FONT SIZE=\"big\">"},
        FontCase{"PreFractionStays", true, "", "2.5", "", "<FONT SIZE=\"2.5\">"},
        FontCase{"PreHugeNumberStays", true, "", "99999999999999999999", "",
                 "<FONT SIZE=\"99999999999999999999\">"}),
    test::RowName());

TEST(PageFrame, FreeStandingPageWithoutAttributes) {
    ConversionOptions options;
    options.ProgramName = "Quorvel";
    RecordingHost host;
    host.webPage = 2;  // greyed counts as ticked
    // The title is written exactly as given, with its blanks and tags, both in the head and in the
    // visible heading.
    host.title = "  <i>Mine</i>";
    // With no font or colour options set, BODY has no attributes and no FONT line surrounds the
    // body; the only FONT tag is the heading's own.
    EXPECT_EQ(Framed(options, host),
              "<HTML>\r\n<HEAD>\r\n<TITLE>  <i>Mine</i></TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
              "<DIV ALIGN='center'><FONT SIZE=\"+2\"><B>  <i>Mine</i></B></FONT></DIV><BR>\r\n"
              "BODY\r\n"
              "<BR><HR>\r\n<DIV ALIGN='center'>Web Page created with Quorvel v1.6.0<BR>\r\n"
              "<A HREF=\"https://quorvel.example/\">https://quorvel.example/</A><BR>\r\n"
              "Tuesday, December 22, 2026 2:04 AM</DIV><BR><BR>\r\n</BODY></HTML>\r\n");
}

TEST(PageFrame, HeadCarriesMetaLineAndBodyAttributesInOrder) {
    ConversionOptions options;
    options.CharSet = "utf-8";
    options.BGImage = "paper.gif";
    options.TextColor = "black";
    options.BGColor = "white";
    RecordingHost host;
    host.webPage = 1;
    // Only the stretch from the end of the title to the BODY tag is compared below, so changes to
    // the heading or the credit block do not disturb this test.
    const std::string page = Framed(options, host);
    EXPECT_NE(
        page.find(
            "</TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
            "CHARSET=utf-8\">\r\n"
            "</HEAD>\r\n<BODY BACKGROUND=\"paper.gif\" TEXT=\"black\" BGCOLOR=\"white\">\r\n"),
        std::string::npos)
        << page;
}

TEST(PageFrame, FragmentHasNoHeadNoHeadingNoCredit) {
    ConversionOptions options;
    options.CharSet = "utf-8";
    options.BGColor = "white";
    options.Footer = "<b>footer</b>";
    RecordingHost host;
    // Everything set above and below belongs to a whole page. Without one, the character set,
    // colour, footer and title must all leave no trace.
    host.webPage = 0;
    host.title = "Title";
    EXPECT_EQ(Framed(options, host), "BODY\r\n");
}

TEST(PageFrame, RetainFormatFragmentWrapsPreInTheFont) {
    ConversionOptions options;
    options.OutFormat = Format::RetainFormat;
    options.FontFace = "Arial";
    options.FontSize = "3";
    RecordingHost host;
    // FONT goes outside PRE and the closings come in reverse order. The size reads 4 because this
    // format raises the given 3 by one.
    EXPECT_EQ(Framed(options, host),
              "<FONT FACE=\"Arial\" SIZE=\"4\">\r\n<PRE>\r\nBODY\r\n</PRE>\r\n</FONT>\r\n");
}

TEST(PageFrame, CentringBlockSurroundsTheFont) {
    ConversionOptions options;
    options.FontColor = "navy";
    RecordingHost host;
    // The centring block is the outermost layer, opened before FONT and closed after it.
    EXPECT_EQ(Framed(options, host, true),
              "<DIV ALIGN='center'>\r\n<FONT COLOR=\"navy\">\r\nBODY\r\n</FONT>\r\n</DIV>\r\n");
}

TEST(PageFrame, ListTagsInAnyLetterCase) {
    for (const auto& [type, tag] :
         {std::pair{"Unordered", "UL"}, {"ordered", "OL"}, {"ORDERED", "OL"}}) {
        ConversionOptions options;
        options.OutFormat = Format::HtmlList;
        options.ListType = type;
        RecordingHost host;
        // This frame is built only to ask for its refusal; an empty text means that the list type
        // was accepted.
        const PageFrame frame(options, false, "");
        EXPECT_TRUE(frame.refusal().empty());
        EXPECT_EQ(Framed(options, host),
                  std::string("<") + tag + ">\r\nBODY\r\n</" + tag + ">\r\n");
    }
    // Letter case is forgiven, but blanks are not trimmed, and an empty type does not fall back to
    // either kind of list.
    for (const char* refused : {"", "bullets", " ordered"}) {
        ConversionOptions options;
        options.OutFormat = Format::HtmlList;
        options.ListType = refused;
        EXPECT_FALSE(PageFrame(options, false, "").refusal().empty()) << refused;
    }
}

// The list type is checked only when a list is to be written, so a leftover value from another
// format does not block the run.
TEST(PageFrame, OtherFormatsIgnoreTheListType) {
    ConversionOptions options;
    options.OutFormat = Format::SmartFormat;
    options.ListType = "bullets";
    EXPECT_TRUE(PageFrame(options, false, "").refusal().empty());
}

TEST(PageFrame, TableOpensWhatItsClosingEnds) {
    ConversionOptions options;
    options.OutFormat = Format::HtmlTable;
    RecordingHost host;
    EXPECT_EQ(Framed(options, host), "<TABLE BORDER=\"1\">\r\nBODY\r\n</TABLE>\r\n");
}

TEST(PageFrame, SelectionBoxWithAndWithoutGoButton) {
    ConversionOptions options;
    options.OutFormat = Format::SelectionBox;
    // Ends up as the second argument of window.open in the Go button's script, and has no effect
    // without the button.
    options.Target = "_blank";
    RecordingHost host;
    // Shared by both outcomes, as the button changes only what follows the closing SELECT tag.
    const std::string opening =
        "<FORM NAME=\"FNS7\">\r\n<SELECT NAME=\"SNS7\">\r\nBODY\r\n</SELECT>\r\n";
    // A greyed box counts as clear here, unlike the web page box, where greyed counts as ticked.
    for (const int greyedOrClear : {0, 2}) {
        host.goButton = greyedOrClear;
        EXPECT_EQ(Framed(options, host), opening + "</FORM>\r\n");
    }
    host.goButton = 1;
    // The script reaches the list through document.FNS7.SNS7, so these names must match those in
    // the opening tags.
    EXPECT_EQ(Framed(options, host), opening +
                                         "<INPUT TYPE=\"Button\" VALUE=\"Go\"\r\n"
                                         "\tonClick=\"\r\n"
                                         "\tvar LinkObj=document.FNS7.SNS7;\r\n"
                                         "\tvar Index=LinkObj.selectedIndex;\r\n"
                                         "\tvar link=LinkObj.options[Index].value;\r\n"
                                         "\twindow.open(link,'_blank')\">\r\n"
                                         "</FORM>\r\n");
}

TEST(PageFrame, FooterStandsBeforeTheRuleOnItsOwnLines) {
    ConversionOptions options;
    // The lone LF must come out as CR LF, and the break at the end must not add an empty line.
    // Tags in the footer are kept as markup.
    options.Footer = "<I>line one</I>\nline two\r\n";
    RecordingHost host;
    host.webPage = 1;
    const std::string page = Framed(options, host);
    EXPECT_NE(page.find("BODY\r\n<I>line one</I>\r\nline two\r\n<BR><HR>\r\n"), std::string::npos)
        << page;
}

// Blanks and line breaks are trimmed from both ends, while a break inside the text stays. The
// placeholder counts as no footer, even with blanks around it, but only in its exact letter case.
TEST(PageFrame, FooterText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"   ", ""},
        {"Enter your footer here", ""},
        {"Enter your footer here icluding any html tags.", ""},
        {"  Enter your footer here \r\n", ""},
        {"enter your footer here", "enter your footer here"},
        {" <B>Mine</B> \r\n\r\n", "<B>Mine</B>"},
        {"a\r\nb", "a\r\nb"},
        {"\r\n", ""},
    };
    for (const auto& [footer, text] : cases) EXPECT_EQ(FooterText(footer), text) << footer;
}

// Only the formats that read as running text are centred.
TEST(PageFrame, CentringFollowsTheFormatAndTheCentreBox) {
    // Walks the list of formats itself, so a newly listed format is tested at once and must be
    // added below if it is to be centred.
    for (const FormatTraits& row : ListedFormats()) {
        const std::string_view format = row.entry;
        for (const int centre : {0, 1, 2}) {
            ConversionOptions options;
            options.OutFormat = row.format;
            RecordingHost host;
            // With the clipboard at both ends no file is involved, which is why both paths are
            // empty. The result replaces the input text in host.clipboard.
            host.input = host.output = Source::Clipboard;
            host.centre = centre;
            host.clipboard = "x";
            ASSERT_EQ(ConvertText(host, options, "", "", kWindowRun), RunOutcome::Delivered);
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the document begins with the centring block.
            const bool centred = host.clipboard.rfind("<DIV ALIGN='center'>\r\n", 0) == 0;
            const bool runningText = format == "Smart format" ||
                                     format == "Retain original linefeeds" ||
                                     format == "Links Selection Box";
            // The greyed state 2 centres just as 1 does; for the other formats the box makes no
            // difference.
            EXPECT_EQ(centred, runningText && centre != 0) << format << " centre " << centre;
        }
    }
}

}  // namespace
}  // namespace qv
