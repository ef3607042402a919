// Where an address begins and ends inside its piece: the anchor holds the
// address as written and nothing of the sentence around it, and the page
// shows the piece exactly as it was typed.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/link_spans_text.h"
#include "support/param_name.h"
#include "text/entity_escaping.h"
#include "text/link_recognition.h"
#include "text/link_writer.h"

namespace qv {
namespace {

using test::SpansText;

constexpr LinkSwitches kOn{true, true, true, true};
constexpr LinkSwitches kOff{true, true, true, false};  // "Remove trailing punctuation" off

struct BoundaryCase {
    const char* name;
    std::string piece;
    std::string on;   // the spans with "Remove trailing punctuation" on
    std::string off;  // and off
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name << ": «" << c.piece << "»"; }

BoundaryCase Same(const char* name, std::string piece, const std::string& spans) {
    return {name, std::move(piece), spans, spans};
}

class Boundaries : public testing::TestWithParam<BoundaryCase> {};

TEST_P(Boundaries, LeadAnchorAndTrail) {
    const BoundaryCase& c = GetParam();
    EXPECT_EQ(SpansText(RecogniseLink(c.piece, kOn)), c.on) << "switch on";
    EXPECT_EQ(SpansText(RecogniseLink(c.piece, kOff)), c.off) << "switch off";
}

INSTANTIATE_TEST_SUITE_P(
    RealText, Boundaries,
    testing::Values(
        Same("SchemeInAngles", "<https://fsf.org/>", "<⟨|https://fsf.org/⟩>"),
        Same("EmailInAnglesThenStop", "<bug-gzip@gnu.org>.", "<⟨mailto:|bug-gzip@gnu.org⟩>."),
        Same("EmailAfterOpenBracket", "(root@arthur.example.edu",
             "(⟨mailto:|root@arthur.example.edu⟩"),
        BoundaryCase{"WebHostThenComma", "www.example.com/foo,", "⟨http://|www.example.com/foo⟩,",
                     "⟨http://|www.example.com/foo,⟩"},
        Same("WebHostInBrackets", "(www.example.org/x)", "(⟨http://|www.example.org/x⟩)"),
        Same("SchemeAfterUnclosedBracket", "(http://example.org/x", "(⟨|http://example.org/x⟩"),
        Same("MarkdownLinkInEmphasis", "**[HELP](https://x.example/y)**",
             "**[HELP](⟨|https://x.example/y⟩)**"),
        Same("TextBeforeAnOpenerIsText", "see:(http://x.example)", "see:(⟨|http://x.example⟩)"),
        Same("BracketTheAddressOpened", "https://en.wikipedia.org/wiki/Foo_(bar)",
             "⟨|https://en.wikipedia.org/wiki/Foo_(bar)⟩"),
        Same("SquareBracketTheAddressOpened", "http://x.example/a[1]", "⟨|http://x.example/a[1]⟩"),
        Same("OpenedBracketKeptUnopenedOutside", "(https://en.wikipedia.org/wiki/Foo_(bar)).",
             "(⟨|https://en.wikipedia.org/wiki/Foo_(bar)⟩)."),
        Same("QuotesAnglesAndComma", "\"<www.example.org>\",", "\"<⟨http://|www.example.org⟩>\","),
        Same("SchemeThenBracketAndStop", "http://x.example/).", "⟨|http://x.example/⟩)."),
        Same("QuotEntityInAnyCase", "&Quot;user@x.example&QUOT;",
             "&Quot;⟨mailto:|user@x.example⟩&QUOT;")),
    test::RowName());

INSTANTIATE_TEST_SUITE_P(
    Marks, Boundaries,
    testing::Values(BoundaryCase{"SchemeEveryMarkOutsideOrOneKept", "http://x.example...",
                                 "⟨|http://x.example⟩...", "⟨|http://x.example.⟩.."},
                    BoundaryCase{"WebHostMark", "www.x.example.", "⟨http://|www.x.example⟩.",
                                 "⟨http://|www.x.example.⟩"},
                    BoundaryCase{"FtpHostMarksMixed", "ftp.x.example!?", "⟨ftp://|ftp.x.example⟩!?",
                                 "⟨ftp://|ftp.x.example!⟩?"},
                    BoundaryCase{"KeptMarkOnlyRightAfterTheAddress", "http://x.example/.).",
                                 "⟨|http://x.example/⟩.).", "⟨|http://x.example/.⟩)."},
                    Same("EmailNeverEndsInAMark", "user@x.example;", "⟨mailto:|user@x.example⟩;"),
                    Same("MarkBeforeACloserStaysOutside", "(www.x.example).",
                         "(⟨http://|www.x.example⟩).")),
    test::RowName());

// What no rule takes stays as it was: declined scheme pieces are written as
// text, the others are left to the caller.
INSTANTIATE_TEST_SUITE_P(
    Declined, Boundaries,
    testing::Values(Same("PunctuationInTheScheme", "e.g.http://x.example", "declined"),
                    Same("PunctuationInTheSchemeAfterAnOpener", "(see:http://x.example)",
                         "declined"),
                    Same("EmailWithoutDot", "(user@example)", "none"),
                    Same("EmailWithNothingBeforeTheAt", "(@x.example)", "none"),
                    Same("PieceBeginsWithSchemeMark", "://x.example", "none"),
                    Same("NoSchemeNameAfterTheOpener", "(://x.example)", "none"),
                    Same("HostAfterText", "e.g.www.x.example", "none"),
                    Same("HostAfterTextAndAnOpener", "see(www.x.example)", "none")),
    test::RowName());

TEST(Boundaries, KindsAfterOpenersFollowTheirSwitches) {
    EXPECT_EQ(SpansText(RecogniseLink("(www.x.example)", {false, true, true, true})), "none");
    EXPECT_EQ(SpansText(RecogniseLink("(ftp.x.example)", {true, false, true, true})), "none");
    EXPECT_EQ(SpansText(RecogniseLink("(a@x.example)", {true, true, false, true})), "none");
}

struct Pair {
    std::string_view open;
    std::string_view close;
};

// Every opener with its partner, and every kind of address, each holding a
// bracket of its own that it closes.
constexpr Pair kPairs[] = {
    {"(", ")"},           {"[", "]"},           {"{", "}"}, {"<", ">"}, {"'", "'"}, {"\"", "\""},
    {"&quot;", "&quot;"}, {"&QUOT;", "&Quot;"}, {"*", "*"}, {"_", "_"}, {"~", "~"}};
constexpr Pair kAddresses[] = {{"", "http://x.example/a_(b)"},
                               {"http://", "www.x.example/a[1]"},
                               {"ftp://", "ftp.x.example/{pub}"},
                               {"mailto:", "first.last@x.example"}};

// The expected texts are spelt out as sums of their parts, which reads better
// than appending for a table of 44 cases.
// NOLINTBEGIN(performance-inefficient-string-concatenation)
TEST(Boundaries, EveryOpenerAroundEveryKind) {
    for (const Pair& pair : kPairs) {
        for (const Pair& address : kAddresses) {
            const std::string lead(pair.open), core(address.close), close(pair.close);
            const std::string anchor = "⟨" + std::string(address.open) + "|" + core + "⟩";
            const bool email = address.open == "mailto:";
            // A mark after the closer stays outside whatever the switch says.
            const std::string closed = lead + core + close + ".";
            EXPECT_EQ(SpansText(RecogniseLink(closed, kOn)), lead + anchor + close + ".");
            EXPECT_EQ(SpansText(RecogniseLink(closed, kOff)), lead + anchor + close + ".");
            // One right after the address goes inside with the switch off.
            const std::string marked = lead + core + "," + close;
            EXPECT_EQ(SpansText(RecogniseLink(marked, kOn)), lead + anchor + "," + close);
            const std::string kept =
                "⟨" + std::string(address.open) + "|" + core + (email ? "⟩," : ",⟩");
            EXPECT_EQ(SpansText(RecogniseLink(marked, kOff)), lead + kept + close);
        }
    }
}
// NOLINTEND(performance-inefficient-string-concatenation)

// The page's text of what AppendLink writes: tags dropped, entities decoded.
std::string PageText(std::string_view html) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '<') {  // the page's own tags: the text's "<" are all entities
            i = html.find('>', i) + 1;
            continue;
        }
        bool decoded = false;
        if (html[i] == '&') {
            for (const auto& [entity, c] : kEntities) {
                if (html.substr(i, entity.size()) == entity) {
                    text += c;
                    i += entity.size();
                    decoded = true;
                    break;
                }
            }
            if (!decoded) ADD_FAILURE() << "bare ampersand in " << html;
        }
        if (!decoded) text += html[i++];
    }
    return text;
}

// Random pieces of openers, an address, closers and marks: whatever is cut
// off is written as text, so the page shows the piece itself, and the anchor
// holds the address, all of it and nothing around it.
TEST(Boundaries, NothingLostOrAddedAndTheAnchorIsTheAddress) {
    static const std::vector<std::string> kOpeners = {"(", "[", "{", "<",      "'",     "\"",
                                                      "*", "_", "~", "&quot;", "&QUOT;"};
    static const std::vector<std::string> kClosers = {")", "]",      "}", ">", "'", "\"", "*", "_",
                                                      "~", "&quot;", ",", ".", ":", ";",  "?", "!"};
    // Text before a scheme: none, text that holds a mark, text that ends in an opener.
    static const std::vector<std::string> kSchemeText = {"", "", "e.g.", "a:b", "**[HELP]("};
    std::mt19937 random(20261225);
    const auto pick = [&random](const std::vector<std::string>& from) -> const std::string& {
        return from[random() % from.size()];
    };
    std::string out;
    for (int round = 0; round < 200000; ++round) {
        const Pair& address = kAddresses[random() % std::size(kAddresses)];
        const bool scheme = address.open.empty();
        const bool email = address.open == "mailto:";
        std::string piece = scheme ? pick(kSchemeText) : "";
        const bool textBefore = !piece.empty();
        for (auto n = random() % 4; n > 0; --n) piece += pick(kOpeners);
        // The openers' last bytes, the quote entity's ";" among them.
        const bool endsInOpener =
            !piece.empty() &&
            std::string_view("([{<'\"*_~;").find(piece.back()) != std::string_view::npos;
        const std::size_t begin = piece.size();
        piece += address.close;
        const std::size_t end = piece.size();
        for (auto n = random() % 5; n > 0; --n) piece += pick(kClosers);
        const LinkSwitches switches = (round & 1) != 0 ? kOn : kOff;

        out.clear();
        if (!AppendLinked(piece, switches, out)) AppendEscaped(piece, out);
        ASSERT_EQ(PageText(out), piece) << out;

        const LinkSpans link = RecogniseLink(piece, switches);
        if (textBefore && !endsInOpener) {
            // Text glued to the scheme's name makes it no scheme to link.
            ASSERT_EQ(link.kind, LinkKind::Declined) << piece;
            continue;
        }
        ASSERT_EQ(link.kind, LinkKind::Anchor) << piece;
        std::string_view expected = std::string_view(piece).substr(begin, end - begin);
        const bool markKept = !switches.RemovePunctuation && !email && end < piece.size() &&
                              std::string_view(",.:;?!").find(piece[end]) != std::string_view::npos;
        if (markKept) expected = std::string_view(piece).substr(begin, end + 1 - begin);
        ASSERT_EQ(link.core, expected) << piece;
        ASSERT_EQ(link.lead.size(), begin) << piece;
        ASSERT_EQ(link.targetPrefix, address.open) << piece;
    }
}

}  // namespace
}  // namespace qv
