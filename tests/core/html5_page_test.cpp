// Pages in the HTML5 style: the head, the declared encoding, the style sheet
// made from option values, the formats' tags; and the switches both styles
// share (table header, credit block, reproducible names).
#include <gtest/gtest.h>

#include <string>

#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "convert/css_values.h"
#include "support/file_bytes.h"
#include "support/param_name.h"
#include "support/recording_host.h"

namespace qv {
namespace {

using test::RecordingHost;

// The document of `text` (from the clipboard) with `options`, as a
// free-standing page unless the host says otherwise.
std::string Page(const ConversionOptions& options, const std::string& text,
                 RecordingHost host = {}) {
    // Text goes in and the document comes out through the same clipboard member, which is why both
    // paths passed to ConvertText are empty. The host is taken by value, so the caller's object
    // keeps its settings and can serve for another call.
    host.input = Source::Clipboard;
    host.output = Source::Clipboard;
    host.clipboard = text;
    if (host.title.empty()) host.title = "Notes";
    EXPECT_EQ(ConvertText(host, options, "", "", kWindowRun), RunOutcome::Delivered);
    return host.clipboard;
}

// With webPage set the result is a whole page with head and body; a plain RecordingHost gives a
// fragment, just the converted text and its wrappers.
RecordingHost WebPageHost() {
    RecordingHost host;
    host.webPage = 1;
    return host;
}

// ProgramName matters to the expected texts: it appears in the credit line and in the default
// title.
ConversionOptions Html5(Format format = Format::SmartFormat) {
    ConversionOptions options;
    options.OutFormat = format;
    options.Style = PageStyle::Html5;
    options.ProgramName = "Quorvel";
    return options;
}

// The user's values in the page, the page's own rules left out.
TEST(Html5Page, WholeSmartFormatPage) {
    ConversionOptions options = Html5();
    // Leaves out the page's built-in rules, so the style block below holds just what the options
    // and the centring ask for.
    options.DefaultStyle = false;
    options.Language = "en";
    options.FontFace = "Arial, sans-serif";
    options.FontColor = "navy";
    options.TextColor = "black";
    options.BGColor = "white";
    options.Footer = "<i>by me</i>";
    RecordingHost host = WebPageHost();
    host.title = "Notes & <more>";
    host.centre = 1;
    // The title is escaped in both places where it appears, while the footer is markup and goes in
    // as written. Family names are quoted but the generic sans-serif is not, since quotes would
    // turn it into an ordinary font name. The blank line in the input becomes a paragraph tag
    // without a closing one, which HTML allows.
    EXPECT_EQ(Page(options, "Hello www.x.example/?a=1&b=2\n\nBye", host),
              "<!DOCTYPE html>\r\n"
              "<html lang=\"en\">\r\n"
              "<head>\r\n"
              "<meta charset=\"utf-8\">\r\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
              "<title>Notes &amp; &lt;more&gt;</title>\r\n"
              "<style>\r\n"
              "body{color:black;background-color:white;}\r\n"
              "h1, .credit{text-align:center;}\r\n"
              ".centre{text-align:center;}\r\n"
              ".font{font-family:\"Arial\", sans-serif;color:navy;}\r\n"
              "</style>\r\n"
              "</head>\r\n"
              "<body>\r\n"
              "<header>\r\n"
              "<h1>Notes &amp; &lt;more&gt;</h1>\r\n"
              "</header>\r\n"
              "<main>\r\n"
              "<div class=\"centre\">\r\n"
              "<div class=\"font\">\r\n"
              "Hello www.x.example/?a=1&amp;b=2 \r\n"
              "<p>\r\n"
              "Bye \r\n"
              "</div>\r\n"
              "</div>\r\n"
              "</main>\r\n"
              "<footer>\r\n"
              "<i>by me</i>\r\n"
              "<hr>\r\n"
              "<p class=\"credit\">Web Page created with Quorvel v1.6.0<br>\r\n"
              "<a href=\"https://quorvel.example/\">https://quorvel.example/</a><br>\r\n"
              "Tuesday, December 22, 2026 2:04 AM</p>\r\n"
              "</footer>\r\n"
              "</body>\r\n"
              "</html>\r\n");
}

// The page's own rules come first, so that the user's win; its dark scheme
// only when the user chose no colours; the user's sheets are linked after
// the whole style block.
TEST(Html5Page, DefaultStyleSheetGivesWayToTheUsersChoices) {
    // Cuts from the start of the style block to the end of the head, so the linked sheets that
    // follow the block are part of the result; the ends_with check below relies on that.
    const auto styleOf = [](const ConversionOptions& options) {
        const std::string page = Page(options, "x", WebPageHost());
        const std::size_t start = page.find("<style>");
        return page.substr(start, page.find("</head>") - start);
    };
    ConversionOptions options = Html5();
    std::string style = styleOf(options);
    EXPECT_NE(style.find("body{max-width:40em;margin:0 auto;padding:0 1em;line-height:1.5;"
                         "overflow-wrap:anywhere;font-family:system-ui,"),
              std::string::npos)
        << style;
    EXPECT_NE(style.find("@media (prefers-color-scheme: dark) {\r\n"
                         "body{color:#e8e8e8;background-color:#121212;}\r\n"),
              std::string::npos)
        << style;
    EXPECT_NE(style.find("@media print {"), std::string::npos);

    // A font colour alone is enough to drop the dark scheme: its background could otherwise end up
    // behind a colour chosen for a light page.
    options.FontFace = "Georgia, serif";
    options.FontColor = "navy";
    // One option holds several sheets separated by a space. Each gets a link of its own, in the
    // given order, with the ampersand escaped for the attribute.
    options.StyleSheets = "https://x.example/a.css b&c.css";
    style = styleOf(options);
    EXPECT_NE(style.find("font-family:\"Georgia\", serif;}"), std::string::npos) << style;
    EXPECT_EQ(style.find("prefers-color-scheme"), std::string::npos) << style;
    EXPECT_TRUE(
        style.ends_with("</style>\r\n"
                        "<link rel=\"stylesheet\" href=\"https://x.example/a.css\">\r\n"
                        "<link rel=\"stylesheet\" href=\"b&amp;c.css\">\r\n"))
        << style;

    // The options from the previous step stay set, so the font rule must remain while the built-in
    // rules and both media blocks go.
    options.DefaultStyle = false;
    style = styleOf(options);
    EXPECT_EQ(style.find("max-width"), std::string::npos) << style;
    EXPECT_EQ(style.find("@media"), std::string::npos) << style;
    EXPECT_NE(style.find(".font{"), std::string::npos) << style;
}

// The expected title is written as it stands in the page, already escaped and in UTF-8. Printing
// the name alone keeps the megabytes of some rows out of the test output.
struct TitleCase {
    const char* name;
    Format format;
    std::string typed;
    std::string file;  // the input's name; empty: the clipboard
    std::string text;
    std::string title;
    friend void PrintTo(const TitleCase& row, std::ostream* os) { *os << row.name; }
};

class Html5Titles : public testing::TestWithParam<TitleCase> {};

// Words enough to make a line the writer hands on in several goes.
std::string LongWords() {
    // Adds 11 bytes at a time until 3 MiB is reached: 285,976 rounds give 3,145,736 bytes, and the
    // closing word makes 3,145,739. That word also keeps the text from ending in a space, so it
    // can be compared as a title unchanged.
    std::string words;
    while (words.size() < 3 * (std::size_t{1} << 20)) words += "many words ";
    return words + "end";
}

TEST_P(Html5Titles, AreNeverEmpty) {
    test::ScratchFolder folder;
    RecordingHost host = WebPageHost();
    host.title = GetParam().typed;
    const ConversionOptions options = Html5(GetParam().format);
    std::string page;
    // An empty file name selects the clipboard road, where there is no name to derive a title
    // from. Otherwise the input is a real file, and with an empty output path the document lands
    // beside it under the input's name plus .html.
    if (GetParam().file.empty()) {
        host.input = host.output = Source::Clipboard;
        host.clipboard = GetParam().text;
        ASSERT_EQ(ConvertText(host, options, "", "", kWindowRun), RunOutcome::Delivered);
        page = host.clipboard;
    } else {
        const std::string input = folder / GetParam().file;
        test::WriteBytes(input, GetParam().text);
        ASSERT_EQ(ConvertText(host, options, input, "", kCommandLineRun), RunOutcome::Delivered);
        page = test::ReadBytes(input + ".html");
    }
    // The title element and the visible heading must agree, so a title found late in the input has
    // to reach both.
    EXPECT_NE(page.find("<title>" + GetParam().title + "</title>"), std::string::npos) << page;
    EXPECT_NE(page.find("<h1>" + GetParam().title + "</h1>"), std::string::npos) << page;
}

// A typed title wins and keeps its spaces, but blanks alone or the program's default text count as
// unset. Then structured text takes its first heading, even after an introduction or a line of
// megabytes. Failing that, the file name serves without its last extension: log.1.txt gives log.1,
// while .profile has none to lose. The clipboard row keeps the default text although its input
// holds a heading.
INSTANTIATE_TEST_SUITE_P(
    Titles, Html5Titles,
    testing::Values(
        TitleCase{"Typed", Format::SmartFormat, " Mine ", "a.txt", "x", " Mine "},
        TitleCase{"FileName", Format::SmartFormat, "", "release notes.txt", "x", "release notes"},
        TitleCase{"DefaultTextIsUnset", Format::SmartFormat, "Converted by Quorvel", "log.1.txt",
                  "x", "log.1"},
        TitleCase{"DotFile", Format::SmartFormat, "  ", ".profile", "x", ".profile"},
        TitleCase{"Windows1252Name", Format::SmartFormat, "", "caf\xE9.txt", "x", "caf\xC3\xA9"},
        TitleCase{"FirstHeading", Format::StructuredText, "", "a.txt",
                  "intro\n\nR&D <notes>\n=====\n\ntext\n\nLater\n-----\n", "R&amp;D &lt;notes&gt;"},
        TitleCase{"FirstHeadingWithCr", Format::StructuredText, "", "a.txt", "Plans\r\n=====\r\n",
                  "Plans"},
        TitleCase{"NoHeading", Format::StructuredText, "", "plain.txt", "just text\n", "plain"},
        TitleCase{"HeadingAfterALongLine", Format::StructuredText, "", "a.txt",
                  LongWords() + "\n\nPlans\n=====\n", "Plans"},
        TitleCase{"ALongHeading", Format::StructuredText, "", "a.txt", "# " + LongWords() + "\n",
                  LongWords()},
        TitleCase{"NoHeadingInALongLine", Format::StructuredText, "", "long.txt",
                  LongWords() + "\n", "long"},
        TitleCase{"ClipboardKeepsTheDefault", Format::StructuredText, "", "", "Plans\n=====\n",
                  "Converted by Quorvel"}),
    test::RowName());

// The body is the entire document, because the test converts a fragment without any page frame
// around it.
struct EmptyLinesCase {
    const char* name;
    Format format;
    std::string text;
    std::string body;
    friend void PrintTo(const EmptyLinesCase& row, std::ostream* os) { *os << row.name; }
};

class Html5EmptyLines : public testing::TestWithParam<EmptyLinesCase> {};

TEST_P(Html5EmptyLines, MakeNoEmptyElements) {
    ConversionOptions options = Html5(GetParam().format);
    // Matters to the table row alone; the other formats do not split lines into cells.
    options.Separator = "comma";
    EXPECT_EQ(Page(options, GetParam().text), GetParam().body);
}

// Runs of blank lines give one paragraph tag, and blank lines at the end give none. In the list
// they stay as empty lines and open no item. The table's last row has four cells, so the first row
// is padded from three to four: the width of the whole input must be known before any row is
// written. Inside quotes a comma is text, and a doubled quote stands for one.
INSTANTIATE_TEST_SUITE_P(
    Formats, Html5EmptyLines,
    testing::Values(
        EmptyLinesCase{"SmartParagraphs", Format::SmartFormat, "\n\na\n\n\n\nb\n\n",
                       "<p>\r\na \r\n<p>\r\nb \r\n"},
        EmptyLinesCase{"SmartWithCr", Format::SmartFormat, "a\r\n\r\n\rb", "a \r\n<p>\r\nb \r\n"},
        EmptyLinesCase{"ListItems", Format::HtmlList, "a\n\n\nb\n\n",
                       "<ul>\r\n<li>a \r\n\r\n\r\n<li>b \r\n\r\n\r\n</ul>\r\n"},
        EmptyLinesCase{"TableRowsAsWideAsTheWidest", Format::HtmlTable,
                       "a,b,c\nd\n\n\"e,f\",\"g\"\"\",h,i",
                       "<table border=\"1\">\r\n"
                       "<tr><td>a </td><td>b </td><td>c </td><td> </td></tr>\r\n"
                       "<tr><td>d </td><td> </td><td> </td><td> </td></tr>\r\n"
                       "<tr><td> </td><td> </td><td> </td><td> </td></tr>\r\n"
                       "<tr><td>e,f </td><td>g&quot; </td><td>h </td><td>i </td></tr>\r\n"
                       "</table>\r\n"}),
    test::RowName());

// On several threads the paragraphs and rows come out as on one.
TEST(Html5EmptyLines, LargeInputsAsOnOneThread) {
    // Every seventh round adds blank lines, so paragraph breaks and empty rows fall all through
    // the text: 57,143 rounds of 2 bytes and 342,857 of 8 make 2,857,142 bytes.
    std::string text;
    for (int i = 0; i < 400'000; ++i) text += i % 7 == 0 ? "\n\n" : "a,b,c\nd\n";
    test::ScratchFolder folder;
    const std::string input = folder / "in.txt";
    test::WriteBytes(input, text);  // large enough for threads
    for (const Format format : {Format::SmartFormat, Format::HtmlTable}) {
        // Both runs write to the same output path, so the first document has to be read into a
        // string before the second run replaces it.
        const auto page = [&](const RunPolicy& policy) {
            RecordingHost host;
            EXPECT_EQ(ConvertText(host, Html5(format), input, "", policy), RunOutcome::Delivered);
            return test::ReadBytes(input + ".html");
        };
        const std::string many = page(kCommandLineRun);
        // Compares inside EXPECT_TRUE so that a mismatch does not print two documents of several
        // megabytes. The policy sets two fields by name and leaves the rest at their defaults.
        EXPECT_TRUE(many == page(RunPolicy{.readsAhead = true, .namedFilesOnly = true}));
        // Two paragraph tags in a row would be an empty paragraph, such as one left where two
        // chunks meet.
        EXPECT_EQ(many.find("<p>\r\n<p>"), std::string::npos);
    }
}

// One input line or two per format, with the exact fragment it must give, down to the space before
// each line end.
struct FormatCase {
    const char* name;
    Format format;
    std::string text;
    std::string body;  // the document of a fragment
    friend void PrintTo(const FormatCase& row, std::ostream* os) { *os << row.name; }
};

class Html5Formats : public testing::TestWithParam<FormatCase> {};

TEST_P(Html5Formats, SpellTheirTagsInLowerCase) {
    ConversionOptions options = Html5(GetParam().format);
    // All rows share these settings, and each format picks up what concerns it: the separator and
    // header shape the table, while the target shows up in the script of the Go button. The link
    // in the Linefeeds row carries no target although one is set.
    options.Separator = "comma";
    options.TableHeader = true;
    options.Target = "_blank";
    RecordingHost host;
    host.goButton = 1;
    EXPECT_EQ(Page(options, GetParam().text, host), GetParam().body);
}

// The heading in structured text starts at the second level and gets an id made from its text in
// lower case. In the selection box the option's value is the address alone while its label is the
// whole line, with the ampersand escaped in both. The form and select names share the suffix T1,
// and the button's script must use the same names to find the chosen entry.
INSTANTIATE_TEST_SUITE_P(
    Formats, Html5Formats,
    testing::Values(
        FormatCase{"Linefeeds", Format::RetainLinefeeds, "a http://x.example",
                   "a <a href=\"http://x.example\">http://x.example</a> <br>\r\n"},
        FormatCase{"Pre", Format::RetainFormat, "a  b",
                   "<pre tabindex=\"0\">\r\na  b \r\n</pre>\r\n"},
        FormatCase{"List", Format::HtmlList, "one\ntwo",
                   "<ul>\r\n<li>one \r\n<li>two \r\n</ul>\r\n"},
        FormatCase{"Structured", Format::StructuredText, "Notes\n=====\n\n* one\n* two",
                   "<h2 id=\"notes\">Notes </h2>\r\n<ul>\r\n<li>one \r\n</li>\r\n<li>two \r\n"
                   "</li>\r\n</ul>\r\n"},
        FormatCase{"TableWithHeader", Format::HtmlTable, "h1,h2\na,b",
                   "<table border=\"1\">\r\n<tr><th scope=\"col\">h1 </th><th scope=\"col\">h2 "
                   "</th></tr>\r\n"
                   "<tr><td>a </td><td>b </td></tr>\r\n</table>\r\n"},
        FormatCase{"SelectionBox", Format::SelectionBox, "site http://x.example/?a&b",
                   "<form name=\"FNT1\">\r\n"
                   "<label><select aria-label=\"Links\" name=\"SNT1\">\r\n"
                   "<option value=\"http://x.example/?a&amp;b\">site http://x.example/?a&amp;b"
                   "</option>\r\n"
                   "</select></label>\r\n"
                   "<input type=\"button\" value=\"Go\"\r\n"
                   "\tonclick=\"\r\n"
                   "\tvar LinkObj=document.FNT1.SNT1;\r\n"
                   "\tvar Index=LinkObj.selectedIndex;\r\n"
                   "\tvar link=LinkObj.options[Index].value;\r\n"
                   "\twindow.open(link,'_blank')\">\r\n"
                   "</form>\r\n"}),
    test::RowName());

// A fragment goes into someone else's page, which holds no style sheet for
// it: its font and centring are declared where they apply.
TEST(Html5Page, FragmentCarriesItsOwnDeclarations) {
    ConversionOptions options = Html5();
    options.FontFace = "Arial";
    options.FontColor = "navy";
    RecordingHost host;
    host.centre = 1;
    // The declarations sit in a double-quoted attribute, so the quotes around the family name are
    // written as entities. The browser decodes them before it reads the CSS; of the two semicolons
    // in a row, the first ends the entity and the second ends the declaration.
    EXPECT_EQ(Page(options, "x", host),
              "<div style=\"text-align:center\">\r\n"
              "<div style=\"font-family:&quot;Arial&quot;;color:navy;\">\r\n"
              "x \r\n"
              "</div>\r\n"
              "</div>\r\n");
}

// The page options are outside input here: a script may pass any text.
TEST(Html5Page, OptionValuesCannotLeaveTheirPlace) {
    // Each value tries to end the construct it is placed in: a CSS string, a declaration, the
    // style element, an HTML attribute and a script string. Each place therefore needs an escaping
    // of its own.
    ConversionOptions options = Html5(Format::SelectionBox);
    options.FontFace = "Arial\"; } body { display:none";
    options.FontColor = "red;background:url(x)";
    options.BGImage = "x\"); } </style><script>alert(1)</script>";
    options.Language = "en\" onload=\"alert(1)";
    options.Target = "x');alert(1);('";
    RecordingHost host = WebPageHost();
    host.goButton = 1;
    const std::string page = Page(options, "http://x.example\n", host);
    // The quote becomes a CSS escape, 22 in hexadecimal, and the space after it ends the escape so
    // that following characters are not read as more digits. The rule holds no colour, because the
    // one given is not a single colour and is dropped whole.
    EXPECT_NE(page.find(".font{font-family:\"Arial\\22 ; } body { display:none\";}"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("red;"), std::string::npos) << page;
    // A less-than sign must be escaped even inside a CSS string: the HTML parser ends the style
    // element at its closing tag without regard to CSS quotes.
    EXPECT_NE(
        page.find("url(\"x\\22 ); } \\3c /style\\3e \\3c script\\3e alert(1)\\3c /script\\3e \")"),
        std::string::npos)
        << page;
    EXPECT_NE(page.find("<html lang=\"en&quot; onload=&quot;alert(1)\">"), std::string::npos);
    // The target stands in a script string within an attribute, so quotes, brackets and semicolons
    // are written as hexadecimal script escapes, which the HTML decoding leaves alone.
    EXPECT_NE(page.find("window.open(link,'x\\x27\\x29\\x3Balert\\x281\\x29\\x3B\\x28\\x27')\">"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("<script"), std::string::npos);
}

struct CssCase {
    const char* name;
    std::string value;
    std::string css;  // empty: left out
    friend void PrintTo(const CssCase& row, std::ostream* os) { *os << row.name; }
};

class CssColours : public testing::TestWithParam<CssCase> {};

TEST_P(CssColours, TakeOnlyWhatIsAColour) {
    // A refused value and an empty result both compare as empty here, so an empty css field in a
    // row means that no colour is written.
    EXPECT_EQ(CssColour(GetParam().value).value_or(""), GetParam().css);
}

// Six bare hexadecimal digits gain the hash sign that CSS needs, whereas abcd stays as it is, like
// a colour name. Five digits after a hash fit none of the CSS lengths 3, 4, 6 and 8, and a
// semicolon or a space rules the value out.
INSTANTIATE_TEST_SUITE_P(
    Values, CssColours,
    testing::Values(CssCase{"Name", "navy", "navy"}, CssCase{"Hash6", "#FF0080", "#FF0080"},
                    CssCase{"Hash3", "#abc", "#abc"}, CssCase{"Hash8", "#11223344", "#11223344"},
                    CssCase{"BareHex6", "000080", "#000080"}, CssCase{"BareHex4", "abcd", "abcd"},
                    CssCase{"HashFive", "#12345", ""}, CssCase{"Declaration", "red;x:y", ""},
                    CssCase{"Empty", "", ""}, CssCase{"Spaces", "light blue", ""}),
    test::RowName());

// Names are trimmed, and empty ones between commas vanish. Sizes follow the old HTML scale from 1
// to 7, with signed values counted from 3: +1 gives 4, which is large, and -5 is held at 1. The
// huge increment must be limited without overflowing an int when 3 is added. Text without a number
// gives nothing.
TEST(CssValues, FontFamiliesAndSizes) {
    EXPECT_EQ(CssFontFamily(" Times New Roman ,serif,, "), "\"Times New Roman\", serif");
    EXPECT_EQ(CssFontFamily(" , "), "");
    EXPECT_EQ(CssFontSize("1"), "x-small");
    EXPECT_EQ(CssFontSize("+1"), "large");
    EXPECT_EQ(CssFontSize("-5"), "x-small");
    EXPECT_EQ(CssFontSize("9"), "xxx-large");
    EXPECT_EQ(CssFontSize("+2147483647"), "xxx-large");
    EXPECT_EQ(CssFontSize("big"), "");
    EXPECT_EQ(CssFontSize("+"), "");
}

// A pair of inputs that must lead to the same page: the raw bytes and their UTF-8 form.
struct EncodingCase {
    const char* name;
    std::string text;
    std::string utf8;  // the same text written in UTF-8
    friend void PrintTo(const EncodingCase& row, std::ostream* os) { *os << row.name; }
};

class Html5Encoding : public testing::TestWithParam<EncodingCase> {};

// On both roads, on one thread and on several, in a format read in runs and
// in one read a line at a time: the page of a text is the page of the same
// text in UTF-8, read once, whatever bytes it holds and wherever they stand.
TEST_P(Html5Encoding, PagesAreUtf8ReadInOnePass) {
    // The three pairs cover the window and command-line policies, and on the latter a format read
    // in runs and one read by lines.
    for (const auto& run : {std::pair{kWindowRun, Format::SmartFormat},
                            std::pair{kCommandLineRun, Format::SmartFormat},
                            std::pair{kCommandLineRun, Format::HtmlTable}}) {
        // Copies, not bindings: the lambda below captures them.
        const auto policy = run.first;
        const Format format = run.second;
        test::ScratchFolder folder;
        const auto page = [&](const std::string& name, const std::string& text) {
            const std::string input = folder / name;
            test::WriteBytes(input, text);
            ConversionOptions options = Html5();
            options.OutFormat = format;
            options.CharSet = "windows-1252";  // the classic style's option only
            RecordingHost host = WebPageHost();
            // A fixed title is needed for the comparison: without one it would come from the file
            // name, and in.txt and utf8.txt would give different pages.
            host.title = "Notes";
            EXPECT_EQ(ConvertText(host, options, input, "", policy), RunOutcome::Delivered);
            return test::ReadBytes(input + ".html");
        };
        const std::string read = page("in.txt", GetParam().text);
        EXPECT_NE(read.find("<meta charset=\"utf-8\">\r\n"), std::string::npos);
        // First and last position agree when there is one head. A second one would mean that the
        // page was begun again after output had already been written.
        EXPECT_EQ(read.find("<head>"), read.rfind("<head>")) << "one head only";
        // Prints the first 600 bytes at most, as some of these pages run to megabytes.
        EXPECT_TRUE(read == page("utf8.txt", GetParam().utf8)) << read.substr(0, 600);
    }
}

std::string Repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Pure ASCII reads the same in either encoding, so a long stretch of it puts off the first byte
// that can tell them apart.
const std::string kLongAscii(300'000, 'a');

// Valid UTF-8 sequences are kept, and other bytes are read as Windows-1252 one at a time, even
// within one line: in Mixed the first accent stays and the second is converted. A cut sequence
// falls apart the same way, so E2 82 becomes two characters. Byte 81, which has no character in
// that code page, becomes U+0081. Byte 80 grows to three bytes, so 3,000,000 of them give
// 9,000,000.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Html5Encoding,
    testing::Values(
        EncodingCase{"Utf8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n",
                     "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n"},
        EncodingCase{"Windows1252", "caf\xE9 \x80 \x93q\x94 \x81\n",
                     "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC2\x81\n"},
        EncodingCase{"Mixed", "caf\xC3\xA9 and caf\xE9\n", "caf\xC3\xA9 and caf\xC3\xA9\n"},
        EncodingCase{"CutSequences", "\xC3 \xE2\x82 \xF0\x9F\x98\nend\xC3",
                     "\xC3\x83 \xC3\xA2\xE2\x80\x9A \xC3\xB0\xC5\xB8\xCB\x9C\nend\xC3\x83"},
        EncodingCase{"LateWithCr", kLongAscii + "\r\n\xA3 last line",
                     kLongAscii + "\r\n\xC2\xA3 last line"},
        EncodingCase{"SpreadOverALargeFile", Repeated("line caf\xE9 \x93x\x94\n", 200'000),
                     Repeated("line caf\xC3\xA9 \xE2\x80\x9Cx\xE2\x80\x9D\n", 200'000)},
        EncodingCase{"EveryByteAtItsLongest", std::string(3'000'000, '\x80'),
                     Repeated("\xE2\x82\xAC", 3'000'000)},
        EncodingCase{"LateInALargeFile", std::string(3'000'000, 'b') + "\n\xE9 last line",
                     std::string(3'000'000, 'b') + "\n\xC3\xA9 last line"}),
    test::RowName());

TEST(Html5Encoding, ClipboardTextIsUtf8Too) {
    EXPECT_NE(Page(Html5(), "caf\xE9", WebPageHost()).find("caf\xC3\xA9 "), std::string::npos);
}

// The switches shared by both styles.
TEST(PageSwitches, TableHeaderInTheClassicStyle) {
    // Style is left at its default, which is the classic one with upper-case tags.
    ConversionOptions options;
    options.OutFormat = Format::HtmlTable;
    options.TableHeader = true;
    EXPECT_EQ(
        Page(options, "h\na"),
        "<TABLE BORDER=\"1\">\r\n<TR><TH>h </TH></TR>\r\n<TR><TD>a </TD></TR>\r\n</TABLE>\r\n");
}

// A large table converts on one thread when its first row differs: the rows
// that follow are data, however the input is cut into chunks.
TEST(PageSwitches, TableHeaderIsTheFirstRowOnlyInALargeInput) {
    test::ScratchFolder folder;
    const std::string input = folder / "in.txt";
    std::string text;
    // All 600,000 rows are alike, 3,000,000 bytes in total, so a header cell elsewhere could come
    // only from a chunk that took its own first row for the first of the table.
    for (int i = 0; i < 600'000; ++i) text += "cell\n";  // past the size that takes threads
    test::WriteBytes(input, text);
    ConversionOptions options;
    options.OutFormat = Format::HtmlTable;
    options.TableHeader = true;
    RecordingHost host;
    ASSERT_EQ(ConvertText(host, options, input, "", kCommandLineRun), RunOutcome::Delivered);
    const std::string page = test::ReadBytes(input + ".html");
    // Equal positions rule out a second header cell but would also hold with none at all; the next
    // check requires one, in the very first row.
    EXPECT_EQ(page.find("<TH>"), page.rfind("<TH>"));
    EXPECT_EQ(page.find("<TR><TH>cell </TH></TR>"), page.find("<TR>"));
}

TEST(PageSwitches, CreditBlockLeftOutInBothStyles) {
    ConversionOptions classic;
    classic.OutFormat = Format::SmartFormat;
    classic.Credit = false;
    classic.Footer = "bye";
    const std::string page = Page(classic, "x", WebPageHost());
    // Compares everything from the converted text to the end of the page, so a leftover rule or
    // credit line would show.
    EXPECT_EQ(page.substr(page.find("x \r\n")), "x \r\nbye\r\n</BODY></HTML>\r\n");

    ConversionOptions html5 = Html5();
    html5.Credit = false;
    const std::string page5 = Page(html5, "x", WebPageHost());
    // No credit and no footer: no empty <footer> landmark either.
    EXPECT_EQ(page5.substr(page5.find("x \r\n")), "x \r\n</main>\r\n</body>\r\n</html>\r\n");

    // A fragment has no landmarks of its own: it goes inside someone else's page.
    html5.Footer = "bye";
    // The footer is set and this host asks for no web page, so the absence of the footer element
    // is down to the fragment and not to an empty option.
    const std::string fragment = Page(html5, "x", RecordingHost());
    for (const char* landmark : {"<header>", "<main>", "<footer>"})
        EXPECT_EQ(fragment.find(landmark), std::string::npos) << landmark;
}

TEST(PageSwitches, ReproducibleNamesComeFromTheContent) {
    ConversionOptions options;
    options.OutFormat = Format::SelectionBox;
    RecordingHost host;
    // Page works on a copy of this host, so each call below starts from the same state and just
    // the text differs.
    host.reproducibleRun = true;
    const auto formName = [&](const std::string& text) {
        const std::string page = Page(options, text, host);
        // The form tag is the first line of the fragment, and its name is what the calls below
        // compare.
        return page.substr(0, page.find("\r\n"));
    };
    const std::string first = formName("http://x.example\n");
    EXPECT_EQ(first, formName("http://x.example\n"));
    EXPECT_NE(first, formName("http://y.example\n"));
    EXPECT_EQ(first.find("T1"), std::string::npos) << first;  // not the host's clock suffix
    // Only the length is compared: FN followed by eight characters, whatever they are.
    EXPECT_EQ(first.size(), std::string("<FORM NAME=\"FN12345678\">").size()) << first;
}

}  // namespace
}  // namespace qv
