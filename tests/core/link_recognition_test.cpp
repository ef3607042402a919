/*
 * Checks how a piece of text, cut at blanks, is recognised as a web, ftp or e-mail address and
 * written as an HTML anchor. Tables of pieces go through the in-place and the appending form,
 * which must agree on both the answer and the text. Further tests read the recognised spans
 * directly, look for the first link in a longer text, and try the helpers that peel brackets,
 * quotes and punctuation off a piece. A seeded random comparison and pieces of several million
 * bytes cover what hand-written rows cannot. The tests share only constants and the anchor
 * builder, so they may run in any order.
 */
#include "text/link_recognition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "support/link_spans_text.h"
#include "support/param_name.h"

namespace qv {
namespace {

// Joins the strings as given and escapes nothing, so a row must write its entities itself: the
// address "a?b&c" is expected as Anchor("a?b&amp;c"). If this helper escaped, a missing escape in
// the code under test could go unnoticed.
std::string Anchor(const std::string& target, const std::string& visible) {
    return "<A HREF=\"" + target + "\">" + visible + "</A>";
}
std::string Anchor(const std::string& address) { return Anchor(address, address); }

// The four switches; every case has them on unless it says otherwise.
constexpr LinkSwitches kAllOn{true, true, true, true};
// The switches are given by position, in the order www, ftp, e-mail, punctuation. A reordering of
// the fields of LinkSwitches would still compile and would silently change what the rows below
// test.
constexpr LinkSwitches kWwwOff{false, true, true, true};
constexpr LinkSwitches kFtpOff{true, false, true, true};
constexpr LinkSwitches kEmailOff{true, true, false, true};
// With this switch off, one trailing mark goes back into a scheme or www address, while an e-mail
// address still leaves its mark outside.
constexpr LinkSwitches kPunctuationOff{true, true, true, false};
// Addresses with a scheme are recognised even here, because none of the four switches governs
// them.
constexpr LinkSwitches kAllOff{false, false, false, false};

// One row of the MarkLinks tables: a piece, the switches it is tried under and what must come out.
// The fields are filled by position, so their order matters to each row.
struct LinkCase {
    const char* name;
    std::string piece;
    bool taken;
    std::string expected;  // the piece afterwards
    // Comes last and has a default, so a row names its switches only when one of them is off.
    LinkSwitches switches = kAllOn;
};

// GoogleTest finds this overload through the argument's namespace and prints a failing row with
// it, instead of dumping the bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name << ": «" << c.piece << "»"; }

// Adds nothing to the base; it gives the four instantiations below one common name, so that each
// of their rows runs through the same test body.
class MarkLinksTable : public testing::TestWithParam<LinkCase> {};

// Runs each row through both forms. They differ in what they do with a piece that is not taken:
// the in-place form leaves it standing, the appending form writes nothing and leaves that to its
// caller.
TEST_P(MarkLinksTable, InPlaceAndAppendingFormsAgree) {
    const LinkCase& c = GetParam();
    // A copy, because MarkLinks rewrites its argument and the row is needed unchanged for the
    // second form.
    std::string piece = c.piece;
    EXPECT_EQ(MarkLinks(piece, c.switches), c.taken);
    EXPECT_EQ(piece, c.expected);

    // Text already in the output shows that AppendLinked adds to the end and neither clears nor
    // rewrites what stands there.
    std::string out = "before|";
    EXPECT_EQ(AppendLinked(c.piece, c.switches, out), c.taken);
    // For "hello" the row expects "hello" from the in-place form, but here the output must still
    // be just "before|".
    EXPECT_EQ(out, "before|" + (c.taken ? c.expected : std::string()));
}

const std::string kOrg = "http://example.org";
const std::string kMail = "user@example.com";

INSTANTIATE_TEST_SUITE_P(
    Addresses, MarkLinksTable,
    testing::Values(
        LinkCase{"Scheme", kOrg, true, Anchor(kOrg)},
        LinkCase{"SchemeTrailingMarkOutside", kOrg + ".", true, Anchor(kOrg) + "."},
        LinkCase{"SchemeTrailingMarkKeptWhenBoxOff", kOrg + ".", true, Anchor(kOrg + "."),
                 kPunctuationOff},
        LinkCase{"SchemeEveryMarkOutside", kOrg + "...", true, Anchor(kOrg) + "..."},
        LinkCase{"SchemeOneMarkKeptWhenBoxOff", kOrg + "...", true, Anchor(kOrg + ".") + "..",
                 kPunctuationOff},
        LinkCase{"SchemeBracketsThenMark", "(" + kOrg + ").", true, "(" + Anchor(kOrg) + ")."},
        LinkCase{"SchemeQuotesThenComma", "\"" + kOrg + "\",", true,
                 "&quot;" + Anchor(kOrg) + "&quot;,"},
        LinkCase{"SchemeApostrophes", "'ftp://ftp.example.org/pub'", true,
                 "'" + Anchor("ftp://ftp.example.org/pub") + "'"},
        LinkCase{"SchemeAmpersandAsEntity", kOrg + "/a?b=1&c=2", true,
                 Anchor(kOrg + "/a?b=1&amp;c=2")},
        LinkCase{"SchemeUnopenedBracketOutside", kOrg + ");", true, Anchor(kOrg) + ");"},
        LinkCase{"SchemeQuotEntityAnyCaseWrittenAsTyped", "&QUOT;" + kOrg + "&QUOT;", true,
                 "&amp;QUOT;" + Anchor(kOrg) + "&amp;QUOT;"},
        LinkCase{"SchemeQuotEntityAtEndOutsideWhole", kOrg + "&quot;", true,
                 Anchor(kOrg) + "&amp;quot;"},
        LinkCase{"SchemePunctuationBeforeMarkDeclined", "e.g." + kOrg, true, "e.g." + kOrg},
        LinkCase{"SchemeColonBeforeMarkDeclined", "see:" + kOrg, true, "see:" + kOrg},
        LinkCase{"SchemeShortest", "x://", true, Anchor("x://")},
        LinkCase{"SchemeTakenWithEverySwitchOff", kOrg, true, Anchor(kOrg), kAllOff},
        LinkCase{"SchemeMarkFirstIsNoScheme", "://example", false, "://example"},
        LinkCase{"SchemeMarkFirstMayStillBeEmail", "://" + kMail, true,
                 Anchor("mailto:://" + kMail, "://" + kMail)},
        LinkCase{"WebHost", "www.example.org", true,
                 Anchor("http://www.example.org", "www.example.org")},
        LinkCase{"WebHostKeepsCaseMarkOutside", "WWW.Example.org.", true,
                 Anchor("http://WWW.Example.org", "WWW.Example.org") + "."},
        LinkCase{"WebHostMarkKeptWhenBoxOff", "WWW.Example.org.", true,
                 Anchor("http://WWW.Example.org.", "WWW.Example.org."), kPunctuationOff},
        LinkCase{"WebHostOff", "www.example.org", false, "www.example.org", kWwwOff},
        LinkCase{"FtpHost", "ftp.example.org", true,
                 Anchor("ftp://ftp.example.org", "ftp.example.org")},
        LinkCase{"FtpHostOff", "ftp.example.org", false, "ftp.example.org", kFtpOff},
        LinkCase{"Email", kMail, true, Anchor("mailto:" + kMail, kMail)},
        LinkCase{"EmailInBrackets", "(" + kMail + ")", true,
                 "(" + Anchor("mailto:" + kMail, kMail) + ")"},
        LinkCase{"EmailBracketsThenComma", "(" + kMail + "),", true,
                 "(" + Anchor("mailto:" + kMail, kMail) + "),"},
        LinkCase{"EmailInAngles", "<" + kMail + ">", true,
                 "&lt;" + Anchor("mailto:" + kMail, kMail) + "&gt;"},
        LinkCase{"EmailInQuotes", "\"" + kMail + "\"", true,
                 "&quot;" + Anchor("mailto:" + kMail, kMail) + "&quot;"},
        LinkCase{"EmailMarkOutside", kMail + ",", true, Anchor("mailto:" + kMail, kMail) + ","},
        LinkCase{"EmailMarkOutsideWhenBoxOff", kMail + ",", true,
                 Anchor("mailto:" + kMail, kMail) + ",", kPunctuationOff},
        LinkCase{"EmailDotBeforeAt", "a.b@cd", true, Anchor("mailto:a.b@cd", "a.b@cd")},
        // An address that brings its own scheme is not given a second one.
        LinkCase{"EmailWithItsScheme", "mailto:" + kMail, true,
                 Anchor("mailto:" + kMail, "mailto:" + kMail)},
        LinkCase{"EmailWithItsSchemeInCapitals", "<MailTo:" + kMail + ">", true,
                 "&lt;" + Anchor("MailTo:" + kMail, "MailTo:" + kMail) + "&gt;"},
        LinkCase{"EmailTooShort", "a@b.c", false, "a@b.c"},
        LinkCase{"EmailAtFirst", "@example.com", false, "@example.com"},
        LinkCase{"EmailWithoutDot", "user@example", false, "user@example"},
        LinkCase{"EmailOff", kMail, false, kMail, kEmailOff}, LinkCase{"EmptyPiece", "", false, ""},
        LinkCase{"PlainWord", "hello", false, "hello"},
        LinkCase{"PlainWordWithMarkup", "<b>&amp;", false, "<b>&amp;"},
        LinkCase{"ColonWithoutScheme", "Note:", false, "Note:"}),
    test::RowName());

// Input never becomes markup: addresses keep "<", ">" and the double quote as
// entities, and declined scheme pieces are escaped like any other text.
INSTANTIATE_TEST_SUITE_P(
    Injection, MarkLinksTable,
    testing::Values(LinkCase{"MarkupBeforeSchemeIsText", "<b>x</b>://", true,
                             "&lt;b&gt;x&lt;" + Anchor("/b&gt;://")},
                    LinkCase{"DeclinedSchemeIsEscaped", "<script>e.g.http://x", true,
                             "&lt;script&gt;e.g.http://x"},
                    LinkCase{"DeclinedSchemeEscapesAmpersand", "e.g.http://a?b&c", true,
                             "e.g.http://a?b&amp;c"},
                    LinkCase{"DeclinedSchemeEscapesQuotes", "\"e.g.http://x\"", true,
                             "&quot;e.g.http://x&quot;"},
                    LinkCase{"QuoteInSchemeAddress", kOrg + "/\"onclick=\"f()", true,
                             Anchor(kOrg + "/&quot;onclick=&quot;f()")},
                    LinkCase{"QuoteInWebHost", "www.x.org\"onmouseover=\"alert(1)", true,
                             Anchor("http://www.x.org&quot;onmouseover=&quot;alert(1)",
                                    "www.x.org&quot;onmouseover=&quot;alert(1)")},
                    LinkCase{"AnglesInFtpHost", "ftp.x<y>", true,
                             Anchor("ftp://ftp.x&lt;y", "ftp.x&lt;y") + "&gt;"},
                    LinkCase{
                        "MarkupInEmail", "us<b>er@example.com", true,
                        Anchor("mailto:us&lt;b&gt;er@example.com", "us&lt;b&gt;er@example.com")},
                    LinkCase{"EmailTrailAngleEscaped", "(" + kMail + ">", true,
                             "(" + Anchor("mailto:" + kMail, kMail) + "&gt;"},
                    LinkCase{"EmailLessThanIsNoCloser", "'" + kMail + "<", true,
                             "'" + Anchor("mailto:" + kMail + "&lt;", kMail + "&lt;")},
                    LinkCase{"EmailTrailQuoteEscaped", "(" + kMail + "\"", true,
                             "(" + Anchor("mailto:" + kMail, kMail) + "&quot;"}),
    test::RowName());

// An ampersand in an address reaches the browser as an ampersand, in the
// target and in the text alike: left bare, "&para=2" and "&copy=3" would read
// as the characters those entities name.
INSTANTIATE_TEST_SUITE_P(
    Ampersands, MarkLinksTable,
    testing::Values(LinkCase{"SchemeQuery", "http://x.example/?a=1&para=2&copy=3", true,
                             Anchor("http://x.example/?a=1&amp;para=2&amp;copy=3")},
                    LinkCase{"WebHostQuery", "www.x.example/?q=a&b", true,
                             Anchor("http://www.x.example/?q=a&amp;b", "www.x.example/?q=a&amp;b")},
                    LinkCase{"FtpPath", "ftp.x.example/a&b", true,
                             Anchor("ftp://ftp.x.example/a&amp;b", "ftp.x.example/a&amp;b")},
                    LinkCase{"EmailLocalPart", "a&b@example.com", true,
                             Anchor("mailto:a&amp;b@example.com", "a&amp;b@example.com")},
                    LinkCase{"AlreadyAnEntityStaysAsTyped", "http://x.example/?a&amp;b", true,
                             Anchor("http://x.example/?a&amp;amp;b")},
                    LinkCase{"TrailingAmpersandBeforeMark", "http://x.example/&.", true,
                             Anchor("http://x.example/&amp;") + "."}),
    test::RowName());

// After an opener, an e-mail address ends where the sentence's closers
// begin, and a letter that ends the piece is the address's own.
INSTANTIATE_TEST_SUITE_P(
    EmailTrail, MarkLinksTable,
    testing::Values(LinkCase{"QuotedThenComma", "\"" + kMail + "\",", true,
                             "&quot;" + Anchor("mailto:" + kMail, kMail) + "&quot;,"},
                    LinkCase{"AngledThenStop", "<" + kMail + ">.", true,
                             "&lt;" + Anchor("mailto:" + kMail, kMail) + "&gt;."},
                    LinkCase{"BracketThenUtf8Letter", "(" + kMail + "\xC3\xA9", true,
                             "(" + Anchor("mailto:" + kMail + "\xC3\xA9", kMail + "\xC3\xA9")},
                    LinkCase{"BracketThenWindows1252Letter", "(" + kMail + "\xE9", true,
                             "(" + Anchor("mailto:" + kMail + "\xE9", kMail + "\xE9")}),
    test::RowName());

// Schemes that would run script are written as text, however they are dressed.
INSTANTIATE_TEST_SUITE_P(
    UnsafeScheme, MarkLinksTable,
    testing::Values(
        LinkCase{"JavaScript", "javascript://%0Aalert(1)", true, "javascript://%0Aalert(1)"},
        LinkCase{"JavaScriptAnyCase", "JavaScript://%0Aalert(1)", true, "JavaScript://%0Aalert(1)"},
        LinkCase{"VbScript", "VBScript://x", true, "VBScript://x"},
        LinkCase{"Data", "data://text/html,<script>", true, "data://text/html,&lt;script&gt;"},
        LinkCase{"InBracketsAndQuotes", "('javascript://x')", true, "('javascript://x')"},
        LinkCase{"AfterControlBytes", "\x01\x1Fjavascript://x", true, "\x01\x1Fjavascript://x"},
        LinkCase{"WithLineBreakInside", "java\nscript://x", true, "java\nscript://x"},
        LinkCase{"AsCharacterReferences", "&#106avascript://x", true, "&amp;#106avascript://x"},
        LinkCase{"AsHexReferences", "&#X4A&#x41vascript://x", true,
                 "&amp;#X4A&amp;#x41vascript://x"},
        LinkCase{"EndedByReferencedColon", "javascript&#58alert//x://y", true,
                 "javascript&amp;#58alert//x://y"},
        LinkCase{"OpenerEndsTheName", "javascript&#58alert(1)//x://y", true,
                 "javascript&amp;#58alert(" + Anchor("1)//x://y")},
        LinkCase{"LongerNameIsSafe", "javascripts://x", true, Anchor("javascripts://x")},
        LinkCase{"NameInsideIsSafe", "mydata://x", true, Anchor("mydata://x")},
        LinkCase{"ReferenceToOtherLetterIsSafe", "&#107avascript://x", true,
                 Anchor("&amp;#107avascript://x")}),
    test::RowName());

using test::SpansText;

// Looks at the recognition itself, before anything is escaped or written. Two outcomes without an
// anchor are kept apart: "none" for a piece that holds no address, and "declined" for one that has
// a scheme mark but must stay text.
TEST(RecogniseLink, AnswersTheSpansOfEachKind) {
    const struct {
        std::string piece;
        std::string spans;
    } rows[] = {
        {"plain", "none"},
        {"(&QUOT;http://x.org&QUOT;).", "(&QUOT;⟨|http://x.org⟩&QUOT;)."},
        {"'http://x.org'", "'⟨|http://x.org⟩'"},
        {"www.x.org", "⟨http://|www.x.org⟩"},
        {"ftp.x.org", "⟨ftp://|ftp.x.org⟩"},
        {"<user@example.com>", "<⟨mailto:|user@example.com⟩>"},
        {"\"user@example.com\"", "\"⟨mailto:|user@example.com⟩\""},
        {"see:http://x.org", "declined"},
        {"javascript://x", "declined"},
    };
    // The spans hold the input's own characters, so "&QUOT;" comes back here in capitals and
    // unescaped; escaping belongs to the writing step.
    for (const auto& row : rows)
        EXPECT_EQ(SpansText(RecogniseLink(row.piece, kAllOn)), row.spans) << row.piece;
}

TEST(FirstLink, IsTheFirstPieceWrittenAsAnAnchor) {
    // The first piece is declined and the second is a plain word, so both are passed over. A tab
    // separates pieces just as a space does, and the search stops at the first anchor although
    // another follows.
    EXPECT_EQ(SpansText(FirstLink("e.g.http://x plain\twww.y.org http://z.org", kAllOn)),
              "⟨http://|www.y.org⟩");
    // Leading blanks make empty pieces, which must not end the search. The comma is still
    // reported, as the part after the anchor.
    EXPECT_EQ(SpansText(FirstLink("  user@example.com,", kAllOn)), "⟨mailto:|user@example.com⟩,");
    // Only the piece that holds the link is described: "see" is missing from the spans, while the
    // brackets and the full stop belong to the piece and stay.
    EXPECT_EQ(SpansText(FirstLink("see (www.y.org).", kAllOn)), "(⟨http://|www.y.org⟩).");
    // With the www switch off the first piece is no address, and the second is declined. The
    // answer is None, so a declined piece met on the way is not what the caller gets.
    EXPECT_EQ(FirstLink("www.y.org javascript://x", kWwwOff).kind, LinkKind::None);
    EXPECT_EQ(FirstLink("", kAllOn).kind, LinkKind::None);
}

// FirstLink looks only at the pieces that hold a byte an address needs, and
// at a dot only where it ends an opening "www." or "ftp."; it must find what
// trying every piece in turn finds, under every switch that changes which
// pieces are addresses.
TEST(FirstLink, FindsWhatTryingEveryPieceFinds) {
    static constexpr std::string_view kAlphabet = "wWfFtp.:/@x \t(\"*_";
    // The seed is fixed and the numbers are reduced with % instead of a library distribution,
    // whose results may differ between standard libraries. The same texts therefore come up on
    // each run, and a failure can be repeated.
    std::mt19937 random(20261222);
    std::string text;
    for (const LinkSwitches& switches : {kAllOn, kWwwOff, kFtpOff, kAllOff}) {
        for (int round = 0; round < 100000; ++round) {
            text.clear();
            // Lengths run from 0 to 39, so the empty text is tried as well.
            const auto length = random() % 40;
            for (unsigned i = 0; i < length; ++i) text += kAlphabet[random() % kAlphabet.size()];
            // Stays as constructed when no piece is an anchor, and must then read the same as
            // FirstLink's own answer for a text without a link.
            LinkSpans expected;
            // The plain search that FirstLink is measured against. The bound is <= so that an
            // empty last piece is tried too. In "a b" the pieces are 0 to 1 and 2 to 3; then start
            // becomes 4, past the size of 3, and the loop ends.
            for (std::size_t start = 0; start <= text.size();) {
                // When no separator is left, find_first_of returns npos. Without the min, end + 1
                // would wrap round to 0 and the loop would start over.
                const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
                const LinkSpans link =
                    RecogniseLink(std::string_view(text).substr(start, end - start), switches);
                // Both None and a declined piece let the search go on; only an anchor ends it.
                if (link.kind == LinkKind::Anchor) {
                    expected = link;
                    break;
                }
                start = end + 1;
            }
            // Stops at the first difference, since one of up to 400,000 texts is enough to go by,
            // and prints that text.
            ASSERT_EQ(SpansText(FirstLink(text, switches)), SpansText(expected)) << text;
        }
    }
}

// MarkSchemeLink leaves a declined piece raw, with "</b>" unescaped, whereas MarkLinks writes a
// declined piece with its markup escaped. A caller of this function has to deal with the text of
// such a piece itself.
TEST(MarkSchemeLink, DeclinedPieceStaysExactlyAsGiven) {
    // Each entry becomes a string of its own, so the original is still there to compare with after
    // the copy has been passed for rewriting.
    for (const std::string given :
         {"e.g.http://x</b>.", "(see:http://x).", "plain", "javascript://x", "(://x)"}) {
        std::string piece = given;
        MarkSchemeLink(piece, true);
        EXPECT_EQ(piece, given);
    }
}

// The wrapping comes off from the outside in: first "!", then the square brackets, then the
// quotes. It is written back in the same order around the anchor, with the double quotes as
// entities.
TEST(MarkSchemeLink, AnchorsTheCoreInsideItsWrapping) {
    std::string piece = "[\"http://x.org\"]!";
    MarkSchemeLink(piece, true);
    EXPECT_EQ(piece, "[&quot;" + Anchor("http://x.org") + "&quot;]!");
}

// One row for either splitting function. Both tables use the same struct, so the quote rows leave
// the closing bracket empty.
struct SplitCase {
    const char* name;
    std::string piece;
    std::string first;      // opening bracket, or quote
    std::string second;     // closing bracket (unused for quotes)
    std::string remaining;  // the piece afterwards
};

// Serves both splitting tables, as they share the row type.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name << ": «" << c.piece << "»"; }

class SplitBracketsTable : public testing::TestWithParam<SplitCase> {};

// The function hands its results back through three references, and each of them is checked,
// including when nothing was cut.
TEST_P(SplitBracketsTable, CutsOneMatchingPair) {
    const SplitCase& c = GetParam();
    // The outputs start with old text, so a function that returned early without clearing them
    // would fail on rows such as "(x]", which expect empty strings.
    std::string piece = c.piece, opening = "stale", closing = "stale";
    SplitBrackets(piece, opening, closing);
    EXPECT_EQ(opening, c.first);
    EXPECT_EQ(closing, c.second);
    EXPECT_EQ(piece, c.remaining);
}

// Only the outermost pair goes: "((x))" becomes "(x)", and a caller that wants more must call
// again. A single "(" is too short to be both ends of a pair and stays whole, while "()" is a pair
// around nothing.
INSTANTIATE_TEST_SUITE_P(Pieces, SplitBracketsTable,
                         testing::Values(SplitCase{"Round", "(x)", "(", ")", "x"},
                                         SplitCase{"Square", "[x]", "[", "]", "x"},
                                         SplitCase{"Curly", "{x}", "{", "}", "x"},
                                         SplitCase{"OnlyOnePair", "((x))", "(", ")", "(x)"},
                                         SplitCase{"EmptyPair", "()", "(", ")", ""},
                                         SplitCase{"Mismatched", "(x]", "", "", "(x]"},
                                         SplitCase{"ClosingOnly", "x)", "", "", "x)"},
                                         SplitCase{"LoneBracket", "(", "", "", "("},
                                         SplitCase{"Empty", "", "", "", ""}),
                         test::RowName());

// Separate from the bracket table because SplitQuotes has one output fewer; a quote is the same at
// both ends.
class SplitQuotesTable : public testing::TestWithParam<SplitCase> {};

// The row's second field is not looked at here.
TEST_P(SplitQuotesTable, CutsOneMatchingPair) {
    const SplitCase& c = GetParam();
    std::string piece = c.piece, quote = "stale";
    SplitQuotes(piece, quote);
    EXPECT_EQ(quote, c.first);
    EXPECT_EQ(piece, c.remaining);
}

// The entity counts as a quote in any letter case and is handed back in lower case, so the
// original spelling is lost to the caller. One entity alone must not serve as both ends: "&quot;"
// stays whole, and only "&quot;&quot;" is cut, leaving an empty piece. Two different quotes make
// no pair.
INSTANTIATE_TEST_SUITE_P(
    Pieces, SplitQuotesTable,
    testing::Values(SplitCase{"Apostrophes", "'x'", "'", "", "x"},
                    SplitCase{"DoubleQuotes", "\"x\"", "\"", "", "x"},
                    SplitCase{"EntityHandedBackInLowerCase", "&QUOT;x&Quot;", "&quot;", "", "x"},
                    SplitCase{"OnlyOnePair", "''x''", "'", "", "'x'"},
                    SplitCase{"EmptyPair", "''", "'", "", ""},
                    SplitCase{"EntityPairAlone", "&quot;&quot;", "&quot;", "", ""},
                    SplitCase{"Mixed", "'x\"", "", "", "'x\""},
                    SplitCase{"AmpersandFirstOnlyLosesEntity", "&'x'", "", "", "&'x'"},
                    SplitCase{"LoneQuote", "'", "", "", "'"},
                    SplitCase{"LoneEntity", "&quot;", "", "", "&quot;"},
                    SplitCase{"Empty", "", "", "", ""}),
    test::RowName());

// The argument is a whole string, not a character, so length counts as much as content.
TEST(IsPunctuation, ExactlyTheSixMarksAlone) {
    for (const char* mark : {",", ".", ":", ";", "?", "!"})
        EXPECT_TRUE(IsPunctuation(mark)) << mark;
    // The empty string, a doubled mark and a mark with a blank behind it are refused. The last
    // entry is a byte above 127, which is a negative number where char is signed.
    for (const char* other : {"", "-", "'", ")", ",,", ". ", "\xA1"})
        EXPECT_FALSE(IsPunctuation(other)) << other;
}

// Long and repetitive pieces: linear work, and the output has the expected shape.
TEST(LinkRecognitionPathological, LongPiecesKeepTheirShape) {
    // Large enough that work growing with the square of the length would take some
    // 4,000,000,000,000 steps and be noticed as a hang. No time is measured.
    const std::size_t n = 2'000'000;

    std::string out;
    std::string web = "www.";
    for (std::size_t i = 0; i < n; ++i) web += "www.";
    ASSERT_TRUE(AppendLinked(web, kAllOn, out));
    const std::string host = web.substr(0, web.size() - 1);  // the last full stop ends the sentence
    EXPECT_EQ(out, Anchor("http://" + host, host) + ".");

    std::string schemes;
    // The first "://" settles the scheme and the later ones are part of the address, so a single
    // anchor is expected around the whole piece.
    for (std::size_t i = 0; i < n; ++i) schemes += "a://";
    out.clear();
    ASSERT_TRUE(AppendLinked(schemes, kAllOn, out));
    EXPECT_EQ(out, Anchor(schemes));

    // An "@" in first place is no address, so nothing is taken and nothing is written. That is why
    // the output needs no clearing before the next call.
    std::string ats(n, '@');
    out.clear();
    EXPECT_FALSE(AppendLinked(ats, kAllOn, out));
    // Now something stands before the first "@" and there is a dot, which may come before the "@",
    // so the whole piece is one address.
    ats.insert(0, "a.");
    EXPECT_TRUE(AppendLinked(ats, kAllOn, out));
    // The address appears twice, as target and as text, plus 22 bytes of markup: 2 * 2,000,002 +
    // 22 = 4,000,026. Comparing sizes avoids building the expected text.
    EXPECT_EQ(out.size(), 2 * ats.size() + std::string_view("<A HREF=\"mailto:\"></A>").size());

    // The quotes open but never close. Each must still come out before the anchor as an entity,
    // which makes 12,000,000 bytes.
    std::string quotes(n, '"');
    std::string escapedQuotes;
    for (std::size_t i = 0; i < n; ++i) escapedQuotes += "&quot;";
    out.clear();
    ASSERT_TRUE(AppendLinked(quotes + "x://", kAllOn, out));
    EXPECT_EQ(out, escapedQuotes + Anchor("x://"));

    // Closers after an address that holds many brackets: they are counted
    // once, not once for each closer.
    const std::string opened = "http://x/" + std::string(n, '(') + std::string(n / 2, ')');
    // There are 2,000,000 openers and 3,000,000 closers in all. The address keeps as many closers
    // as it has openers, so 1,000,000 are left outside the anchor.
    out.clear();
    ASSERT_TRUE(AppendLinked(opened + std::string(n, ')'), kAllOn, out));
    EXPECT_EQ(out, Anchor(opened + std::string(n / 2, ')')) + std::string(n / 2, ')'));
}

}  // namespace
}  // namespace qv
