// The table of contents: its nesting, and the ids it links to, which must be
// the ones the body gives its headings, on every road a run takes.
#include "convert/table_of_contents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "support/document_checks.h"
#include "support/file_bytes.h"
#include "support/param_name.h"
#include "support/recording_host.h"

namespace qv {
namespace {

struct NestingCase {
    const char* name;
    std::vector<int> levels;
    std::string outline;  // "(" opens a list, ")" closes it, an item is its level's digit
    friend void PrintTo(const NestingCase& row, std::ostream* os) { *os << row.name; }
};

// The lists and items of the contents: "(" and ")" for a list, an item the
// first letter of the id it links to.
std::string Outline(const std::string& html) {
    std::string outline;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        if (html.compare(at, 4, "<UL>") == 0) outline += '(';
        if (html.compare(at, 5, "</UL>") == 0) outline += ')';
        if (html.compare(at, 13, "<LI><A HREF=\"") == 0) outline += html[at + 14];
    }
    return outline;
}

class ContentsNesting : public testing::TestWithParam<NestingCase> {};

TEST_P(ContentsNesting, FollowsTheLevels) {
    std::vector<ContentsEntry> entries;
    for (const int level : GetParam().levels)
        entries.push_back({level, "t", std::to_string(level)});
    std::string html;
    AppendContents(entries, PageStyle::Classic, html);
    EXPECT_EQ(Outline(html), GetParam().outline) << html;
    const std::string unsound = checks::FindUnsoundMarkup(html);
    EXPECT_TRUE(unsound.empty()) << unsound;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ContentsNesting,
    testing::Values(NestingCase{"None", {}, ""}, NestingCase{"Flat", {2, 2}, "(22)"},
                    NestingCase{"DeeperAndBack", {2, 3, 3, 2}, "(2(33)2)"},
                    NestingCase{"ASkippedLevelOpensOneList", {2, 4, 2}, "(2(4)2)"},
                    NestingCase{"ALevelBetweenJoinsTheDeeperList", {2, 4, 3, 2}, "(2(43)2)"},
                    NestingCase{"AStartDeeperThanWhatFollows", {3, 2, 3}, "(32(3))"}),
    test::RowName{});

TEST(Contents, Html5LabelsANavigationLandmarkAndEscapes) {
    std::string html;
    AppendContents(std::vector<ContentsEntry>{{2, "A & <b>", "a-b"}}, PageStyle::Html5, html);
    EXPECT_EQ(html,
              "<nav aria-label=\"Contents\">\r\n<ul>\r\n<li><a href=\"#a-b\">A &amp; "
              "&lt;b&gt;</a>\r\n</li>\r\n</ul>\r\n</nav>\r\n");
}

// A whole run: the contents come after the heading and before the body, and
// every link has its heading, duplicates numbered alike, CR line ends too.
TEST(Contents, LinksEveryHeadingOfTheBody) {
    test::ScratchFolder folder;
    const std::string in = folder / "notes.txt";
    const std::string out = folder / "notes.html";
    test::WriteBytes(in, "News\r\n====\r\n\r\n# Usage\r\n\r\nNews\r\n----\r\n\r\n1. Install\r\n");
    test::RecordingHost host;
    host.webPage = 1;
    ConversionOptions options;
    options.ProgramName = "Quorvel";
    options.OutFormat = Format::StructuredText;
    options.TableOfContents = true;
    ASSERT_EQ(ConvertText(host, options, in, out, kWindowRun), RunOutcome::Delivered);
    const std::string html = test::ReadBytes(out);
    const std::size_t contents = html.find("<UL>");
    ASSERT_NE(contents, std::string::npos);
    EXPECT_LT(html.find("</B></FONT></DIV>"), contents);  // the page heading
    const std::vector<std::string> ids = {"news", "usage", "news_2", "section-1-install"};
    std::size_t body = contents;
    for (const std::string& id : ids) {
        EXPECT_NE(html.find("<A HREF=\"#" + id + "\">"), std::string::npos) << id;
        const std::size_t heading = html.find(" ID=\"" + id + "\">");
        EXPECT_GT(heading, body) << id;  // in order, after the contents
        body = heading;
    }
    EXPECT_EQ(Outline(html.substr(contents)), "(nu(n)s)");

    options.TableOfContents = false;
    ASSERT_EQ(ConvertText(host, options, in, out, kWindowRun), RunOutcome::Delivered);
    EXPECT_EQ(test::ReadBytes(out).find("<UL>"), std::string::npos);
}

// The contents nest as the body places its headings: a text that starts at a
// subsection and jumps two levels down skips no list, in either page style.
TEST(Contents, NestAsTheBodyPlacesItsHeadings) {
    test::ScratchFolder folder;
    const std::string in = folder / "faq.txt";
    const std::string out = folder / "faq.html";
    test::WriteBytes(in, "Asking\n------\n\nBugs\n^^^^\n\nHelp\n----\n");
    test::RecordingHost host;
    ConversionOptions options;
    options.OutFormat = Format::StructuredText;
    options.TableOfContents = true;
    ASSERT_EQ(ConvertText(host, options, in, out, kWindowRun), RunOutcome::Delivered);
    std::string html = test::ReadBytes(out);
    EXPECT_EQ(Outline(html), "(a(b)h)");
    for (const std::string_view heading :
         {"<H2 ID=\"asking\">", "<H3 ID=\"bugs\">", "<H2 ID=\"help\">"})
        EXPECT_NE(html.find(heading), std::string::npos) << heading;

    options.Style = PageStyle::Html5;
    ASSERT_EQ(ConvertText(host, options, in, out, kWindowRun), RunOutcome::Delivered);
    html = test::ReadBytes(out);
    EXPECT_NE(html.find("<ul>\r\n<li><a href=\"#asking\">Asking</a>\r\n<ul>\r\n"
                        "<li><a href=\"#bugs\">Bugs</a>\r\n</li>\r\n</ul>\r\n</li>\r\n"
                        "<li><a href=\"#help\">"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<h3 id=\"bugs\">"), std::string::npos);
}

}  // namespace
}  // namespace qv
