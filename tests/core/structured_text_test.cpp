// "Structured text": each rule with its near misses, whole lines in and the
// exact body out, and the structure found in a few small real-world texts.
#include "convert/structured_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "convert/conversion_options.h"
#include "convert/line_loop.h"
#include "support/document_checks.h"
#include "support/file_bytes.h"
#include "support/param_name.h"

namespace qv {
namespace {

// The expected bodies hold links made from bare web and mail addresses, so the switches for
// addresses are set here along with the format.
ConversionOptions StructuredOptions() {
    ConversionOptions options;
    options.OutFormat = Format::StructuredText;
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    return options;
}

// Through the line loop, as a run writes the body: the runs of lines given,
// then what the writer still owes.
std::string Convert(std::initializer_list<std::string_view> runs, bool crEndsLines = false) {
    // Declared before the loop, so it is destroyed after it and outlives any use the loop makes of
    // it.
    const ConversionOptions options = StructuredOptions();
    LineLoop loop(options);
    std::string out;
    // One loop takes all the runs and `out` only grows, so a block left open by one run is still
    // open when the next begins.
    for (const std::string_view lines : runs)
        EXPECT_TRUE(loop.appendLines(lines, crEndsLines, out, nullptr));
    // Blocks still open can be closed only here: after "* a" an indented line could still go on
    // with the item, so nothing before this call tells that </LI> and </UL> are due.
    loop.finish(out);
    return out;
}

// The braces pick the overload above, since C++ prefers an initializer_list parameter for a braced
// list, so this does not call itself. LF ends the lines here, as `crEndsLines` keeps its default.
std::string Convert(std::string_view input) { return Convert({input}); }

// The body lines, each ended by CR LF as the writer ends them.
std::string Body(std::initializer_list<std::string_view> lines) {
    // Only CR LF is added. The blank that the writer puts after each line of text is spelled out
    // in the rows, as in "one ", while lines of bare tags have none. An empty list gives an empty
    // body.
    std::string body;
    for (const std::string_view line : lines) (body += line) += "\r\n";
    return body;
}

// Builds inputs and expected bodies too long to write out, such as the 3,000 bytes of "(_a" in the
// Emphasis rows.
std::string Repeated(std::string_view text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

// Holds strings and not views because many rows build their input or body with Body or Repeated,
// whose results are temporaries that would be gone before the test runs.
struct RuleCase {
    const char* name;
    std::string input;
    std::string body;
    friend void PrintTo(const RuleCase& row, std::ostream* os) { *os << row.name; }
};

// Instantiated once for each group of rules. The first argument of each instantiation becomes part
// of the test names, so a new group needs a prefix not used yet.
class StructureRules : public testing::TestWithParam<RuleCase> {};

// The whole body is compared, so a missing closing tag, a lost blank or a block too many fails the
// row.
TEST_P(StructureRules, WriteTheBody) {
    const std::string body = Convert(GetParam().input);
    EXPECT_EQ(body, GetParam().body);
    // Checked on its own as well as by the comparison: if a row's expected body is itself unsound
    // and the writer agrees with it, this still fails. An empty answer means nothing was found,
    // otherwise it is printed.
    const std::string unsound = checks::FindUnsoundMarkup(body);
    EXPECT_TRUE(unsound.empty()) << unsound;
}

// A line of blanks ends a paragraph just as an empty one does: in "one\n  \t\ntwo" the middle line
// closes the first paragraph, and "two" needs no line end to be written. Spacing inside a line
// stays as it was. Input without text gives no body at all, not even an empty paragraph.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, StructureRules,
    testing::Values(
        RuleCase{"LinesRunTogetherUntilABlankLine", "one\ntwo &\n\nthree\n",
                 Body({"<P>", "one ", "two &amp; ", "</P>", "<P>", "three ", "</P>"})},
        RuleCase{"SpacesAloneMakeABlankLine", "one\n  \t\ntwo",
                 Body({"<P>", "one ", "</P>", "<P>", "two ", "</P>"})},
        RuleCase{"SpacingAndLinksAsBodyText", "see  www.example.org now",
                 Body({"<P>", "see  <A HREF=\"http://www.example.org\">www.example.org</A> now ",
                       "</P>"})},
        RuleCase{"NothingForAnEmptyInput", "", ""},
        RuleCase{"NothingForBlankLines", "\n \n\n", ""}),
    test::RowName{});

// The line after a title decides what the title is, so it cannot be written before that line is
// seen. An underline counts only below the first line of a paragraph and at the same quote depth.
// Under a second line, equals signs stay text, but dashes close the paragraph and make a rule.
// Capitals need a blank line, or an end of the text, on both sides: "NOTE" with text right under
// it begins a paragraph. The underline itself is never written as text once it has made a heading.
INSTANTIATE_TEST_SUITE_P(
    Headings, StructureRules,
    testing::Values(
        RuleCase{"EqualsUnderlineMakesASection", "Title\n=====\ntext",
                 Body({"<H2 ID=\"title\">Title </H2>", "<P>", "text ", "</P>"})},
        RuleCase{"DashUnderlineMakesASubsection", "Title\n=====\n  Usage  \n---\n",
                 Body({"<H2 ID=\"title\">Title </H2>", "<H3 ID=\"usage\">Usage </H3>"})},
        RuleCase{"TwoEqualsAreText", "Title\n==\n", Body({"<P>", "Title ", "== ", "</P>"})},
        RuleCase{"UnderlineUnderASecondLineIsNoHeading", "one\ntwo\n=====\n",
                 Body({"<P>", "one ", "two ", "===== ", "</P>"})},
        RuleCase{"DashesUnderASecondLineAreARule", "one\ntwo\n-----\n",
                 Body({"<P>", "one ", "two ", "</P>", "<HR>"})},
        RuleCase{"CapitalsAloneMakeASection", "intro\n\nSEE ALSO\n\nmore\n",
                 Body({"<P>", "intro ", "</P>", "<H2 ID=\"see-also\">SEE ALSO </H2>", "<P>",
                       "more ", "</P>"})},
        RuleCase{"CapitalsAtTheStartAndEnd", "NAME\n\nEND",
                 Body({"<H2 ID=\"name\">NAME </H2>", "<H2 ID=\"end\">END </H2>"})},
        RuleCase{"CapitalsFollowedByTextAreAParagraph", "NOTE\nthis is text\n",
                 Body({"<P>", "NOTE ", "this is text ", "</P>"})},
        RuleCase{"CapitalsInsideAParagraphAreText", "text\nNOTE\n\n",
                 Body({"<P>", "text <BR>", "NOTE ", "</P>"})},
        RuleCase{"OneLowerCaseLetterIsText", "NOTe\n\n", Body({"<P>", "NOTe ", "</P>"})},
        RuleCase{"HeadingInAQuote", "> Title\n> =====\n",
                 Body({"<BLOCKQUOTE>", "<H2 ID=\"title\">Title </H2>", "</BLOCKQUOTE>"})},
        RuleCase{"UnderlineAtAnotherQuoteDepthIsNoUnderline", "Title\n> ===\n",
                 Body({"<P>", "Title ", "</P>", "<BLOCKQUOTE>", "<P>", "=== ", "</P>",
                       "</BLOCKQUOTE>"})}),
    test::RowName{});

// START is written only when a list does not begin at 1: "3." gives START="3" and "b." gives
// START="2", but "A)" gives none. A stop or a bracket after the number makes no difference, while
// another kind of marker or another letter case starts a new list. After a blank line the column
// of the item's text decides: in "- a" the text starts at column 2, so "  b" becomes a paragraph
// inside the item, while " b" ends the list. A nested list is written before the </LI> of the item
// that holds it.
INSTANTIATE_TEST_SUITE_P(
    Lists, StructureRules,
    testing::Values(
        RuleCase{"BulletsOfEveryKind", "* a\n- b\n+ c\n\xE2\x80\xA2 d\n",
                 Body({"<UL>", "<LI>a ", "</LI>", "<LI>b ", "</LI>", "<LI>c ", "</LI>", "<LI>d ",
                       "</LI>", "</UL>"})},
        RuleCase{"NumbersKeepTheirStart", "3. c\n4) d\n",
                 Body({"<OL START=\"3\">", "<LI>c ", "</LI>", "<LI>d ", "</LI>", "</OL>"})},
        RuleCase{"LettersKeepTheirCaseAndStart", "b. x\nc. y\n\nA) z\n",
                 Body({"<OL TYPE=\"a\" START=\"2\">", "<LI>x ", "</LI>", "<LI>y ", "</LI>", "</OL>",
                       "<OL TYPE=\"A\">", "<LI>z ", "</LI>", "</OL>"})},
        RuleCase{"DeeperIndentationNests", "* a\n  * b\n    * c\n  * d\n* e\n",
                 Body({"<UL>", "<LI>a ", "<UL>", "<LI>b ", "<UL>", "<LI>c ", "</LI>", "</UL>",
                       "</LI>", "<LI>d ", "</LI>", "</UL>", "</LI>", "<LI>e ", "</LI>", "</UL>"})},
        RuleCase{"IndentedLinesContinueTheItem", "* a\n  more\n\tand more\n",
                 Body({"<UL>", "<LI>a ", "more ", "and more ", "</LI>", "</UL>"})},
        RuleCase{"AnUnindentedLineEndsTheList", "* a\nafter\n",
                 Body({"<UL>", "<LI>a ", "</LI>", "</UL>", "<P>", "after ", "</P>"})},
        RuleCase{"ABlankLineAndTheNextItemKeepTheListGoing", "1. a\n\n2. b\n",
                 Body({"<OL>", "<LI>a ", "</LI>", "<LI>b ", "</LI>", "</OL>"})},
        RuleCase{"ABlankLineAndTextAtTheItemsTextGoOnWithTheItem", "- a\n\n  b\n",
                 Body({"<UL>", "<LI>a ", "<P>", "b ", "</P>", "</LI>", "</UL>"})},
        RuleCase{"ABlankLineAndTextShortOfTheItemsTextEndTheList", "- a\n\n b\n",
                 Body({"<UL>", "<LI>a ", "</LI>", "</UL>", "<P>", " b ", "</P>"})},
        RuleCase{"AnotherMarkerKindStartsAnotherList", "- a\n1. b\n",
                 Body({"<UL>", "<LI>a ", "</LI>", "</UL>", "<OL>", "<LI>b ", "</LI>", "</OL>"})},
        RuleCase{"OneStartsAListInsideAParagraph", "Steps:\n1. go\n2. stop\n",
                 Body({"<P>", "Steps: ", "</P>", "<OL>", "<LI>go ", "</LI>", "<LI>stop ", "</LI>",
                       "</OL>"})},
        RuleCase{"AWrappedYearStaysText", "It was late in\n1984. Then it rained.\n",
                 Body({"<P>", "It was late in <BR>", "1984. Then it rained. ", "</P>"})},
        RuleCase{"AWrappedInitialStaysText", "Written by\nA. Smith\n",
                 Body({"<P>", "Written by <BR>", "A. Smith ", "</P>"})},
        RuleCase{"StarWithoutSpaceIsNoBullet", "*bold* text\n",
                 Body({"<P>", "<STRONG>bold</STRONG> text ", "</P>"})}),
    test::RowName{});

// Only the change in depth between lines opens or closes a quote. Here the depths run 1, 2, 2, 1,
// 0: "> > b" opens the inner quote, ">> c" has the same depth though it is spaced differently and
// goes on with the paragraph, "> d" closes the inner quote and "e" the outer one. A lone ">" is a
// blank line at its own depth, so it ends the paragraph and leaves the quote open.
INSTANTIATE_TEST_SUITE_P(
    Quotes, StructureRules,
    testing::Values(RuleCase{"NestByTheirCount", "> a\n> > b\n>> c\n> d\ne\n",
                             Body({"<BLOCKQUOTE>", "<P>", "a ", "</P>", "<BLOCKQUOTE>", "<P>", "b ",
                                   "c ", "</P>", "</BLOCKQUOTE>", "<P>", "d ", "</P>",
                                   "</BLOCKQUOTE>", "<P>", "e ", "</P>"})},
                    RuleCase{"AQuotedBlankLineEndsAParagraphOnly", "> a\n>\n> b\n",
                             Body({"<BLOCKQUOTE>", "<P>", "a ", "</P>", "<P>", "b ", "</P>",
                                   "</BLOCKQUOTE>"})},
                    RuleCase{"StructureInside", "> - x\n> - y\n",
                             Body({"<BLOCKQUOTE>", "<UL>", "<LI>x ", "</LI>", "<LI>y ", "</LI>",
                                   "</UL>", "</BLOCKQUOTE>"})},
                    RuleCase{"AnIndentedMarkIsText", "  > not a quote\n",
                             Body({"<P>", "  &gt; not a quote ", "</P>"})}),
    test::RowName{});

// Four columns of indentation are preformatted only after a blank line or at the start of the
// text; elsewhere they go on with the paragraph. Blank lines are kept only if more preformatted
// text follows: the two between "a" and "b" are written, the one before "c" is dropped. Inside an
// item the indentation counts from the item's text: under "1. a" that is column 3, so seven spaces
// leave four, and those four are what the body shows.
INSTANTIATE_TEST_SUITE_P(
    Preformatted, StructureRules,
    testing::Values(
        RuleCase{"FourSpacesAfterABlankLine", "text\n\n    a  b\n      c\nafter\n",
                 Body({"<P>", "text ", "</P>", "<PRE>", "    a  b ", "      c ", "</PRE>", "<P>",
                       "after ", "</P>"})},
        RuleCase{"ATabReachesEight", "\tx <y>\n", Body({"<PRE>", "\tx &lt;y&gt; ", "</PRE>"})},
        RuleCase{"BlankLinesInsideAreKept", "    a\n\n\n    b\n\nc\n",
                 Body({"<PRE>", "    a ", " ", " ", "    b ", "</PRE>", "<P>", "c ", "</P>"})},
        RuleCase{"ThreeSpacesAreText", "   a\n", Body({"<P>", "   a ", "</P>"})},
        RuleCase{"WithoutABlankLineItContinuesTheParagraph", "a\n    b\n",
                 Body({"<P>", "a ", "    b ", "</P>"})},
        RuleCase{"InAnItemItBelongsToTheItem", "1. a\n\n       x\n2. b\n",
                 Body({"<OL>", "<LI>a ", "<PRE>", "    x ", "</PRE>", "</LI>", "<LI>b ", "</LI>",
                       "</OL>"})},
        RuleCase{"InAQuote", "> a\n>\n>     x\n",
                 Body({"<BLOCKQUOTE>", "<P>", "a ", "</P>", "<PRE>", "    x ", "</PRE>",
                       "</BLOCKQUOTE>"})}),
    test::RowName{});

// A rule is tried before a list item, so "***" under "* a" closes the list instead of adding to
// it. "- - -" has blanks between its marks and so is no rule; its first dash is then a bullet and
// the other two are the item's text. "--" is too short for a rule and lacks the space a bullet
// needs.
INSTANTIATE_TEST_SUITE_P(
    Rules, StructureRules,
    testing::Values(RuleCase{"DashesStarsAndUnderscores", "---\n\n***\n\n___\n",
                             Body({"<HR>", "<HR>", "<HR>"})},
                    RuleCase{"ARuleEndsAList", "* a\n***\n",
                             Body({"<UL>", "<LI>a ", "</LI>", "</UL>", "<HR>"})},
                    RuleCase{"SpacedDashesAreAListItem", "- - -\n",
                             Body({"<UL>", "<LI>- - ", "</LI>", "</UL>"})},
                    RuleCase{"TwoDashesAreText", "--\n", Body({"<P>", "-- ", "</P>"})}),
    test::RowName{});

INSTANTIATE_TEST_SUITE_P(
    Emphasis, StructureRules,
    testing::Values(
        RuleCase{"StarsUnderscoresAndSlashes", "a *b* _c_ /d/ **e f**\n",
                 Body({"<P>", "a <STRONG>b</STRONG> <EM>c</EM> <EM>d</EM> <STRONG>e f</STRONG> ",
                       "</P>"})},
        RuleCase{"BracketsAndPunctuationAroundTheMarks", "(*a few words*), \"_x_\".\n",
                 Body({"<P>", "(<STRONG>a few words</STRONG>), &quot;<EM>x</EM>&quot;. ", "</P>"})},
        RuleCase{
            "AnAddressInsideIsLinked", "see *www.example.org*\n",
            Body({"<P>",
                  "see <STRONG><A HREF=\"http://www.example.org\">www.example.org</A></STRONG> ",
                  "</P>"})},
        RuleCase{"InItems", "* a _b_\n", Body({"<UL>", "<LI>a <EM>b</EM> ", "</LI>", "</UL>"})},
        // Near misses: each mark stands inside a word, an identifier, a
        // path, a sum or an address, or has no partner on its line.
        RuleCase{"IdentifiersAndSums", "snake_case_name 2*3*4 a * b * c __init__\n",
                 Body({"<P>", "snake_case_name 2*3*4 a * b * c __init__ ", "</P>"})},
        RuleCase{"Paths", "/usr/bin/ and /etc/passwd and either/or\n",
                 Body({"<P>", "/usr/bin/ and /etc/passwd and either/or ", "</P>"})},
        RuleCase{"AddressesKeepTheirMarks", "http://example.org/_a_/x me_you@example.org\n",
                 Body({"<P>",
                       "<A HREF=\"http://example.org/_a_/x\">http://example.org/_a_/x</A> "
                       "<A HREF=\"mailto:me_you@example.org\">me_you@example.org</A> ",
                       "</P>"})},
        RuleCase{"AMarkBeforeABlankClosesNothing", "*nix and *BSD* *a *\n",
                 Body({"<P>", "*nix and <STRONG>BSD</STRONG> *a * ", "</P>"})},
        // Decoys ahead of the marks that count: a bracket with no link after
        // it, a first "_" whose partner ends no word, a path's slashes.
        RuleCase{"RunsAfterDecoys",
                 "[ Name ] _a b_c /usr/x and [it](www.x.org) _d_ /e/\n[x] **b**\n",
                 Body({"<P>",
                       "[ Name ] _a b_c /usr/x and <A HREF=\"http://www.x.org\">it</A> "
                       "<EM>d</EM> <EM>e</EM> ",
                       "[x] <STRONG>b</STRONG> ", "</P>"})},
        RuleCase{"APartnerOnTheNextLineIsNone", "*a\nb*\n", Body({"<P>", "*a ", "b* ", "</P>"})},
        RuleCase{"AMarkLeadingAnAddressClosesAfterIt", "_http://example.org/a_b_. *me@x.org*\n",
                 Body({"<P>",
                       "<EM><A HREF=\"http://example.org/a_b\">http://example.org/a_b</A></EM>. "
                       "<STRONG><A HREF=\"mailto:me@x.org\">me@x.org</A></STRONG> ",
                       "</P>"})},
        RuleCase{"MarkedLinks",
                 "See [the manual](http://example.org/m?a=1&b) or [it](www.x.org), "
                 "[write](mailto:me@x.org) [or](me@x.org).\n",
                 Body({"<P>",
                       "See <A HREF=\"http://example.org/m?a=1&amp;b\">the manual</A> or "
                       "<A HREF=\"http://www.x.org\">it</A>, "
                       "<A HREF=\"mailto:me@x.org\">write</A> <A HREF=\"mailto:me@x.org\">or</A>. ",
                       "</P>"})},
        // Near misses: no address, a space in it, marks of a footnote, text
        // with brackets, a script's scheme.
        RuleCase{"MarkedLinkNearMisses",
                 "[a](b) [a](http://x.org/ y) [1] [a [b]](http://x.org) [x](javascript:alert(1))\n",
                 Body({"<P>",
                       "[a](b) [a](<A HREF=\"http://x.org/\">http://x.org/</A> y) [1] [a "
                       "[b]](<A HREF=\"http://x.org\">http://x.org</A>) [x](javascript:alert(1)) ",
                       "</P>"})},
        RuleCase{"NotInPreformattedText", "    x = *p;  /* c */ _y_\n",
                 Body({"<PRE>", "    x = *p;  /* c */ _y_ ", "</PRE>"})},
        // Crowds of openings: only the last "[" before a "](" may open a
        // link, an address holds no other link's "](", and a mark that closes
        // nothing leaves the next to open its own run.
        RuleCase{"CrowdedBracketsAndMarks",
                 "[[[a](http://x.org) [a]](http://y.org) [b](c [d](http://z.org)\n"
                 "(_a(_a(_a_ [t](x[t](x[t](http://x.org) *b*\n",
                 Body({"<P>",
                       "[[<A HREF=\"http://x.org\">a</A> [a]](<A HREF=\"http://y.org\">"
                       "http://y.org</A>) [b](c <A HREF=\"http://z.org\">d</A> ",
                       "(_a(_a(<EM>a</EM> [t](x[t](x<A HREF=\"http://x.org\">t</A> "
                       "<STRONG>b</STRONG> ",
                       "</P>"})},
        RuleCase{"APieceLongerThanAnAddressFullOfMarks", Repeated("(_a", 1000) + "(_b_ end\n",
                 Body({"<P>", Repeated("(_a", 1000) + "(<EM>b</EM> end ", "</P>"})}),
    test::RowName{});

// The mark gives the level wanted: equals signs, dashes, tildes and carets go from H2 to H5, each
// hash or outline star more goes one deeper, and a section number counts its parts, so "1." is H2
// and "2.3" is H3. A number stays in the heading, and its id gets "section-" in front with a dash
// for the stop. Ids must differ within a body: the second "News" becomes "news_2", and "&&&",
// which leaves nothing to build an id from, becomes "section". Numbered lines after a list item
// stay in that list, as "2. Run It" does.
INSTANTIATE_TEST_SUITE_P(
    HeadingsByTheirLook, StructureRules,
    testing::Values(
        RuleCase{"TildesAndCaretsGoDeeper", "T\n===\nS\n---\nA\n~~~\n\nB\n^^^\n",
                 Body({"<H2 ID=\"t\">T </H2>", "<H3 ID=\"s\">S </H3>", "<H4 ID=\"a\">A </H4>",
                       "<H5 ID=\"b\">B </H5>"})},
        RuleCase{"HashesDropped", "# One\n## Two ##\n### Three\n###### Six\ntext\n",
                 Body({"<H2 ID=\"one\">One </H2>", "<H3 ID=\"two\">Two </H3>",
                       "<H4 ID=\"three\">Three </H4>", "<H5 ID=\"six\">Six </H5>", "<P>", "text ",
                       "</P>"})},
        RuleCase{"HashesCloseTheListBefore", "* a\n# B\n",
                 Body({"<UL>", "<LI>a ", "</LI>", "</UL>", "<H2 ID=\"b\">B </H2>"})},
        RuleCase{"HashNearMisses", "#include <x>\n\n####### seven\n\ntext\n# not inside\n",
                 Body({"<P>", "#include &lt;x&gt; ", "</P>", "<P>", "####### seven ", "</P>", "<P>",
                       "text ", "# not inside ", "</P>"})},
        RuleCase{"NumberedSectionsAlone", "1. Introduction\n\n2.3 Getting started\n\nx\n",
                 Body({"<H2 ID=\"section-1-introduction\">1. Introduction </H2>",
                       "<H3 ID=\"section-2-3-getting-started\">2.3 Getting started </H3>", "<P>",
                       "x ", "</P>"})},
        RuleCase{"ANumberedTitleUnderlined", "# Top\n1. Usage\n--------\n",
                 Body({"<H2 ID=\"top\">Top </H2>", "<H3 ID=\"section-1-usage\">1. Usage </H3>"})},
        // Near misses: a step in sentence case, a title that goes on a list,
        // a count, a sentence, a title with text under it.
        RuleCase{"NumberedNearMisses",
                 "1. Install the package\n\n2. Run It\n\n3 Apples\n\n2.1 Done.\n\n"
                 "5. Usage\n   text\n",
                 Body({"<OL>", "<LI>Install the package ", "</LI>", "<LI>Run It ", "</LI>", "</OL>",
                       "<P>", "3 Apples ", "</P>", "<P>", "2.1 Done. ", "</P>", "<OL START=\"5\">",
                       "<LI>Usage ", "text ", "</LI>", "</OL>"})},
        RuleCase{"ACentredTitleAlone", "text\n\n                            Preamble\n\nmore\n",
                 Body({"<P>", "text ", "</P>", "<H2 ID=\"preamble\">Preamble </H2>", "<P>", "more ",
                       "</P>"})},
        // Near misses: text further right is preformatted, a centred line
        // with another under it a paragraph.
        RuleCase{"FarRightIsPreformatted", "                                        Right Side\n",
                 Body({"<PRE>", "                                        Right Side ", "</PRE>"})},
        RuleCase{
            "CentredButNotAlone",
            "                    GNU GENERAL PUBLIC LICENSE\n                       Version 2\n",
            Body({"<P>", "                    GNU GENERAL PUBLIC LICENSE <BR>",
                  "                       Version 2 ", "</P>"})},
        RuleCase{"OutlineStarsAlone",
                 "# News\n* Release 1.2\n\n** Bug fixes\n\n  text\n\n** Bold** text\n",
                 Body({"<H2 ID=\"news\">News </H2>", "<UL>", "<LI>Release 1.2 ", "</LI>", "</UL>",
                       "<H3 ID=\"bug-fixes\">Bug fixes </H3>", "<P>", "  text ", "</P>", "<P>",
                       "** Bold** text ", "</P>"})},
        RuleCase{"IdsAreUniqueAndPlain", "News\n====\n\nNews\n----\n\n&&&\n===\n",
                 Body({"<H2 ID=\"news\">News </H2>", "<H3 ID=\"news_2\">News </H3>",
                       "<H2 ID=\"section\">&amp;&amp;&amp; </H2>"})}),
    test::RowName{});

// A heading is never more than one level below the one it falls under, the
// first one under the page's title: a text that starts at a subsection or
// jumps down several levels skips none, and headings shown alike under one
// heading keep one level.
INSTANTIATE_TEST_SUITE_P(
    HeadingLevels, StructureRules,
    testing::Values(
        RuleCase{"AFirstSubsectionTakesTheTopLevel", "Intro\n-----\ntext\n\nUsage\n-----\n",
                 Body({"<H2 ID=\"intro\">Intro </H2>", "<P>", "text ", "</P>",
                       "<H2 ID=\"usage\">Usage </H2>"})},
        RuleCase{"AJumpDownGoesOneLevel", "# A\n#### B\n### C\n## D\n#### E\n",
                 Body({"<H2 ID=\"a\">A </H2>", "<H3 ID=\"b\">B </H3>", "<H3 ID=\"c\">C </H3>",
                       "<H3 ID=\"d\">D </H3>", "<H4 ID=\"e\">E </H4>"})},
        RuleCase{"ASectionAfterADeepStartIsTheTopLevel",
                 "** Fixes\n\nRelease\n=======\n\n** Fixes\n\n*** Docs\n",
                 Body({"<H2 ID=\"fixes\">Fixes </H2>", "<H2 ID=\"release\">Release </H2>",
                       "<H3 ID=\"fixes_2\">Fixes </H3>", "<H4 ID=\"docs\">Docs </H4>"})}),
    test::RowName{});

// An "o" is a bullet only where a block may start, as in running text it is a word. A nested list
// needs no blank line if its marker stands at the text of the item above: in "   3. Steps" the
// text starts at column 6, where "A." stands, and the text of "A. First" starts at column 9, where
// "a)" stands. Under "1. Written by" the text starts at column 3, so " A. Smith" at column 1 goes
// on with the item.
INSTANTIATE_TEST_SUITE_P(
    ListsSecondRound, StructureRules,
    testing::Values(RuleCase{"OIsABullet", "o one\no two\n",
                             Body({"<UL>", "<LI>one ", "</LI>", "<LI>two ", "</LI>", "</UL>"})},
                    RuleCase{"AnOInRunningTextIsAWord", "uno\no dos\n",
                             Body({"<P>", "uno ", "o dos ", "</P>"})},
                    RuleCase{
                        "SubListsAtTheItemsTextNeedNoBlankLine",
                        "   3. Steps\n      A. First\n         a) a detail\n      B. Second\n",
                        Body({"<OL START=\"3\">", "<LI>Steps ", "<OL TYPE=\"A\">", "<LI>First ",
                              "<OL TYPE=\"a\">", "<LI>a detail ", "</LI>", "</OL>", "</LI>",
                              "<LI>Second ", "</LI>", "</OL>", "</LI>", "</OL>"})},
                    RuleCase{"ALetterShortOfTheItemsTextIsText", "1. Written by\n A. Smith\n",
                             Body({"<OL>", "<LI>Written by ", "A. Smith ", "</LI>", "</OL>"})}),
    test::RowName{});

// Each of these blocks is indented by four columns, which alone would make it preformatted. List
// markers win over that, and so does wrapped prose, which keeps its indentation inside the
// paragraph. The last row guards the other side: two of its lines end in a full stop like a
// sentence and must still stay preformatted, and the blank lines between its four lines do not
// split the block.
INSTANTIATE_TEST_SUITE_P(
    IndentedBlocks, StructureRules,
    testing::Values(
        RuleCase{
            "IndentedBulletsAreAList", "Why?\n\n    - a\n    - b\n",
            Body({"<P>", "Why? ", "</P>", "<UL>", "<LI>a ", "</LI>", "<LI>b ", "</LI>", "</UL>"})},
        RuleCase{"IndentedProseIsAParagraph",
                 "    This answer is wrapped and indented,\n    as in a list of questions.\n",
                 Body({"<P>", "    This answer is wrapped and indented, ",
                       "    as in a list of questions. ", "</P>"})},
        RuleCase{"CommandsStayPreformatted",
                 "    tar cf bag.tar items/\n\n    Make Install Now Please\n\n"
                 "    If x = 1 then it is done.\n\n    Name      Size    Date.\n",
                 Body({"<PRE>", "    tar cf bag.tar items/ ", " ", "    Make Install Now Please ",
                       " ", "    If x = 1 then it is done. ", " ", "    Name      Size    Date. ",
                       "</PRE>"})}),
    test::RowName{});

// A <BR> goes at the end of the line before the new one, so the next line must be known before a
// line can be finished. Short lines keep their breaks when the next starts with a capital or a
// digit, as "12 High Street" does, and the last line of a paragraph gets none. A next line in
// lower case runs on, and so does one after a hyphen even when it starts with a capital, as "Ated"
// does.
INSTANTIATE_TEST_SUITE_P(
    ShortLines, StructureRules,
    testing::Values(
        RuleCase{"AnAddressKeepsItsBreaks", "Jane Roe\n12 High Street\nSpringfield\n",
                 Body({"<P>", "Jane Roe <BR>", "12 High Street <BR>", "Springfield ", "</P>"})},
        RuleCase{"WrappedTextRunsOn",
                 "This is a line of text that is wrapped at the usual width of a\n"
                 "text, and a Short last line.\nNext one\n",
                 Body({"<P>", "This is a line of text that is wrapped at the usual width of a ",
                       "text, and a Short last line. ", "Next one ", "</P>"})},
        RuleCase{"ASentenceGoesOnInLowerCase", "one two\nthree four\n",
                 Body({"<P>", "one two ", "three four ", "</P>"})},
        RuleCase{"ABrokenWordGoesOn", "a hyphen-\nAted\n",
                 Body({"<P>", "a hyphen- ", "Ated ", "</P>"})}),
    test::RowName{});

// Bars need two rows with the same number of cells; columns set apart by spaces need three rows,
// or an underline below the first. Such an underline turns the row above into header cells and is
// not written itself. In the row with "Name     Size" the second cells all start at column 9, and
// "end", which has no second cell, closes the table. Lines held back as a possible table must
// still be read by the other rules when none comes of it: "NAME  SIZE" alone becomes a heading,
// and two lined-up rows a paragraph.
INSTANTIATE_TEST_SUITE_P(
    Tables, StructureRules,
    testing::Values(
        RuleCase{"BarsWithARuleUnderTheHeader", "| Name | Size |\n|------|-----:|\n| a *b* | 1 |\n",
                 Body({"<TABLE BORDER=\"1\">", "<TR><TH>Name </TH><TH>Size </TH></TR>",
                       "<TR><TD>a <STRONG>b</STRONG> </TD><TD>1 </TD></TR>", "</TABLE>"})},
        RuleCase{"BarsWithoutOuterBarsOrRule", "a | b\nc | d\n\ntext\n",
                 Body({"<TABLE BORDER=\"1\">", "<TR><TD>a </TD><TD>b </TD></TR>",
                       "<TR><TD>c </TD><TD>d </TD></TR>", "</TABLE>", "<P>", "text ", "</P>"})},
        RuleCase{
            "LinedUpColumnsWithAnUnderline",
            "Name     Size\n----     ----\nbag      2 kg\nbox      10 kg\nend\n",
            Body({"<TABLE BORDER=\"1\">", "<TR><TH>Name </TH><TH>Size </TH></TR>",
                  "<TR><TD>bag </TD><TD>2 kg </TD></TR>", "<TR><TD>box </TD><TD>10 kg </TD></TR>",
                  "</TABLE>", "<P>", "end ", "</P>"})},
        RuleCase{"ThreeLinedUpRowsWithoutHeader", "a  1\nb  2\nc  3\n",
                 Body({"<TABLE BORDER=\"1\">", "<TR><TD>a </TD><TD>1 </TD></TR>",
                       "<TR><TD>b </TD><TD>2 </TD></TR>", "<TR><TD>c </TD><TD>3 </TD></TR>",
                       "</TABLE>"})},
        RuleCase{"InAQuote", "> a | b\n> c | d\n",
                 Body({"<BLOCKQUOTE>", "<TABLE BORDER=\"1\">", "<TR><TD>a </TD><TD>b </TD></TR>",
                       "<TR><TD>c </TD><TD>d </TD></TR>", "</TABLE>", "</BLOCKQUOTE>"})},
        // Near misses: one row of bars, rows whose cells disagree, two
        // lined-up rows, gaps that do not line up, a pipe in a command.
        RuleCase{"OneRowOfBarsIsText", "a | b\nmore text\n",
                 Body({"<P>", "a | b ", "more text ", "</P>"})},
        RuleCase{"BarsThatDisagreeAreText", "a | b\nc | d | e\n",
                 Body({"<P>", "a | b ", "c | d | e ", "</P>"})},
        RuleCase{"TwoLinedUpRowsAreText", "a  1\nb  2\n\nSEE\n",
                 Body({"<P>", "a  1 ", "b  2 ", "</P>", "<H2 ID=\"see\">SEE </H2>"})},
        RuleCase{"GapsThatDoNotLineUpAreText",
                 "It ended.  Then a new\nsentence began.  And\nanother one.\n",
                 Body({"<P>", "It ended.  Then a new ", "sentence began.  And ", "another one. ",
                       "</P>"})},
        RuleCase{"ACandidateAloneStaysAHeading", "NAME  SIZE\n\n",
                 Body({"<H2 ID=\"name-size\">NAME  SIZE </H2>"})},
        RuleCase{"InsideAParagraphNoTableStarts", "text\na | b\nc | d\n",
                 Body({"<P>", "text ", "a | b ", "c | d ", "</P>"})}),
    test::RowName{});

// The cuts fall where the writer has to remember something: between a title and its underline,
// inside an item, and at the blank line that ends the list. Each run still ends with a whole line.
TEST(StructuredText, RunsOfLinesMayEndAnywhereBetweenLines) {
    EXPECT_EQ(Convert({"Title\n", "=====\n* a\n", "  b\n", "\n", "> q\n"}),
              Convert("Title\n=====\n* a\n  b\n\n> q\n"));
}

// The first text leaves a quote, a list and an item open. If finish closed them in the output but
// kept any of that state, the second text would not come out as a heading at the top level.
TEST(StructuredText, FinishingStartsAfresh) {
    const ConversionOptions options = StructuredOptions();
    LineLoop loop(options);
    std::string first, second;
    loop.appendLines("> * a\n", false, first, nullptr);
    loop.finish(first);
    // Capitals make a heading only with nothing before them, so this line also shows that the loop
    // takes itself to be at the start of a text again.
    loop.appendLines("TITLE\n", false, second, nullptr);
    loop.finish(second);
    EXPECT_EQ(first, Convert("> * a\n"));
    EXPECT_EQ(second, Body({"<H2 ID=\"title\">TITLE </H2>"}));
}

// When CR ends the lines, an LF right after it belongs to the same line end, while an LF alone is
// part of the text: "bare\nLF" is one line and keeps its LF in the body. The last CR has no LF
// after it and ends its line all the same.
TEST(StructuredText, CrLineEndsCutTheLines) {
    // Calls the overload that takes a list of runs, as the one for a single text has no way to
    // pass the flag.
    EXPECT_EQ(Convert({"Title\r\n=====\r\nbare\nLF\r"}, /*crEndsLines=*/true),
              Body({"<H2 ID=\"title\">Title </H2>", "<P>", "bare\nLF ", "</P>"}));
}

// The blocks of a document as one line: each tag of a block, containers with
// what they hold in brackets, paragraph and heading ends left out.
std::string Outline(std::string_view doc) {
    // Tags that can hold other blocks. Each one opened adds a bracket to the outline that its
    // closing tag must end.
    static constexpr std::string_view kContainers[] = {"UL", "OL", "LI", "BLOCKQUOTE"};
    // Blocks shown by name alone. A tag in neither list, such as A, STRONG, BR or TR, leaves no
    // trace in the outline.
    static constexpr std::string_view kLeaves[] = {"P",  "H2",  "H3", "H4",   "H5",
                                                   "H6", "PRE", "HR", "TABLE"};
    std::string outline;
    // The search goes on from the ">" of the tag just read, so each turn moves forward and text
    // between tags is skipped.
    for (std::size_t at = doc.find('<'); at != std::string_view::npos; at = doc.find('<', at)) {
        // Should no ">" follow, `end` is npos: the tag is then the rest of the document, and the
        // next search from npos ends the loop.
        const std::size_t end = doc.find('>', at);
        const std::string_view tag = doc.substr(at + 1, end - at - 1);
        at = end;
        const bool closing = tag.starts_with('/');
        // The name ends at the first space, so `OL START="3"` gives "OL". For a tag without a
        // space find answers npos, and substr cuts the huge length down to what is there, also
        // after the slash of a closing tag is taken off.
        const std::string_view name =
            tag.substr(closing ? 1 : 0, tag.find(' ') - (closing ? 1 : 0));
        const bool container = std::find(std::begin(kContainers), std::end(kContainers), name) !=
                               std::end(kContainers);
        // Closing tags end here in any case: those of containers close their bracket, the others
        // are dropped.
        if (closing) {
            if (!container) continue;
            // The bracket opened last is still at the end, so the container held no block: "LI("
            // goes back to "LI" instead of becoming "LI()".
            if (outline.ends_with('('))
                outline.pop_back();  // held nothing
            else
                outline += ')';
            continue;
        }
        if (!container &&
            std::find(std::begin(kLeaves), std::end(kLeaves), name) == std::end(kLeaves))
            continue;
        // A space parts a block from the one before it, but the first block in a container follows
        // the bracket directly.
        if (!outline.empty() && !outline.ends_with('(')) outline += ' ';
        // A container keeps its whole tag, so that the START and TYPE of a list show up in the
        // outline and can be compared.
        outline += container ? tag : name;  // a heading's id is left out
        if (container) outline += '(';
    }
    return outline;
}

// Tests the helper itself, as the fixtures below rely on it. The link leaves no trace, the inner
// item holds no block and so loses its bracket, and the paragraph after the list stands beside it,
// not inside.
TEST(StructuredText, OutlineReadsBlocks) {
    EXPECT_EQ(Outline(Body({"<UL>", "<LI>a <A HREF=\"x\">x</A>", "<UL>", "<LI>b", "</LI>", "</UL>",
                            "</LI>", "</UL>", "<P>", "c", "</P>"})),
              "UL(LI(UL(LI))) P");
}

// `file` is a name inside the "structured" folder of the test data, and `outline` is written in
// the form that Outline answers.
struct FixtureCase {
    const char* name;
    const char* file;
    std::string outline;
    friend void PrintTo(const FixtureCase& row, std::ostream* os) { *os << row.name; }
};

class StructureOfTexts : public testing::TestWithParam<FixtureCase> {};

// Compares only the order and nesting of blocks, so the wording of a fixture may change without
// touching its row as long as the structure stays.
TEST_P(StructureOfTexts, IsFound) {
    // QORVEX_TEST_DATA has to be a string literal, since it is joined to the folder name by
    // standing next to it.
    const std::string body =
        Convert(test::ReadBytes(std::string(QORVEX_TEST_DATA "/structured/") + GetParam().file));
    // Prints the whole body on failure, as an outline alone does not show which line was read
    // differently.
    EXPECT_EQ(Outline(body), GetParam().outline) << body;
    const std::string unsound = checks::FindUnsoundMarkup(body);
    EXPECT_TRUE(unsound.empty()) << unsound;
}

// The brackets show whether a list went on or started again: "OL(LI LI(PRE) LI)" is one list whose
// second item holds the command, while a list broken by it would show as two. In the changelog
// "UL(LI LI) P UL(LI)" is meant to be two lists with a paragraph between them.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, StructureOfTexts,
    testing::Values(
        // Underlined headings, numbered steps with a command inside the
        // second, a heading in capitals, bullets that go on over two lines.
        FixtureCase{"Readme", "readme.txt", "H2 P H3 OL(LI LI(PRE) LI) H2 UL(LI LI) H3 P"},
        // Bullets indented under each release; the maintainer's bracketed
        // name starts a paragraph and the next bullets a list of their own.
        FixtureCase{"Changelog", "changelog.txt", "P UL(LI LI) P UL(LI) P P UL(LI) P"},
        // Two quote depths, a list inside the outer one, the signature as text.
        FixtureCase{"MailWithNestedQuotes", "mail.txt",
                    "P P P BLOCKQUOTE(P BLOCKQUOTE(P) P UL(LI LI) BLOCKQUOTE(P)) P P"},
        // Three levels, mixed kinds, numbers and letters that keep their start,
        // items apart by blank lines, a paragraph and a command inside items.
        FixtureCase{"NestedLists", "lists.txt",
                    "P UL(LI(UL(LI LI(OL(LI LI)))) LI(UL(LI LI))) "
                    "OL START=\"3\"(LI LI) OL TYPE=\"a\"(LI LI) "
                    "UL(LI LI(P) LI(PRE) LI)"}),
    test::RowName{});

}  // namespace
}  // namespace qv
