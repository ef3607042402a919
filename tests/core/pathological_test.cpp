// Hostile and pathological input through the whole run: megabytes of one
// character on one line, millions of lines or words, addresses that never end,
// separators without fields, NUL bytes, broken UTF-8 and odd line ends. Each
// must convert, end, and give the document the rules give. Speed is judged in
// bench/; the test timeout is only a guard against a hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "tests/support/document_checks.h"
#include "tests/support/file_bytes.h"
#include "tests/support/param_name.h"
#include "tests/support/recording_host.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kEightMiB = 8 * kMiB;
constexpr std::size_t kMillions = 2 * kMiB;  // repetitions of a short token

std::string Repeat(std::string_view unit, std::size_t times) {
    std::string text;
    text.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

std::string Anchor(std::string_view target, std::string_view text) {
    return "<A HREF=\"" + std::string(target) + "\">" + std::string(text) + "</A>";
}

std::size_t Count(std::string_view text, std::string_view needle) {
    std::size_t count = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

// Compares megabytes without printing them: the first difference and a little
// context around it.
testing::AssertionResult SameBytes(std::string_view actual, std::string_view expected) {
    const std::size_t common = std::min(actual.size(), expected.size());
    std::size_t at = 0;
    while (at < common && actual[at] == expected[at]) ++at;
    if (at == common && actual.size() == expected.size()) return testing::AssertionSuccess();
    const std::size_t from = at < 16 ? 0 : at - 16;
    return testing::AssertionFailure()
           << "documents differ at byte " << at << " (sizes " << actual.size() << " and "
           << expected.size()
           << ")\n  actual:   " << testing::PrintToString(std::string(actual.substr(from, 48)))
           << "\n  expected: " << testing::PrintToString(std::string(expected.substr(from, 48)));
}

// Converts `input` into a fragment (no page frame, no centring, no font, the
// link switches on, so the document is the body lines alone) from the window,
// where the progress figure and the yields run too, and again from the
// command line, where a large input converts on several threads: the two
// documents must be the same.
class WholeRun {
public:
    WholeRun() {
        m_options.ChangeWWW = m_options.ChangeFTP = m_options.EmailCheck = true;
        m_options.ProgramName = "Quorvel";
        m_host.punctuation = true;
    }

    qv::ConversionOptions& options() { return m_options; }

    std::string convert(qv::Format format, std::string_view input) {
        m_options.OutFormat = format;
        const std::string in = m_folder / "in.txt";
        const std::string window = m_folder / "window.html";
        const std::string line = m_folder / "line.html";
        qv::test::WriteBytes(in, input);
        EXPECT_EQ(qv::ConvertText(m_host, m_options, in, window, qv::kWindowRun),
                  qv::RunOutcome::Delivered);
        EXPECT_EQ(qv::ConvertText(m_host, m_options, in, line, qv::kCommandLineRun),
                  qv::RunOutcome::Delivered);
        EXPECT_EQ(qv::test::FolderNames(m_folder.path()),
                  (std::vector<std::string>{"in.txt", "line.html", "window.html"}));
        std::string document = qv::test::ReadBytes(window);
        EXPECT_TRUE(qv::test::ReadBytes(line) == document)
            << "the command line wrote another document";
        const std::string unsound = qv::checks::FindUnsoundMarkup(document);
        EXPECT_TRUE(unsound.empty()) << unsound;
        if (input.size() >= 16000) {
            EXPECT_GE(m_host.yields, 1) << "a long input lets events run";
        }
        return document;
    }

private:
    qv::test::ScratchFolder m_folder;
    qv::ConversionOptions m_options;
    qv::test::RecordingHost m_host;
};

// One input and the exact document the rules give for it.
struct ExactCase {
    const char* name;
    qv::Format format;
    std::string (*input)();
    std::string (*expected)();
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

class PathologicalInput : public testing::TestWithParam<ExactCase> {};

TEST_P(PathologicalInput, GivesTheDocumentOfTheRules) {
    WholeRun run;
    const std::string document = run.convert(GetParam().format, GetParam().input());
    EXPECT_TRUE(SameBytes(document, GetParam().expected()));
}

constexpr qv::Format kSmart = qv::Format::SmartFormat;
constexpr qv::Format kLinefeeds = qv::Format::RetainLinefeeds;

// The bytes of a line that none of the rules touch, written as they stand.
std::string InvalidUtf8() {
    // Not at the start: FF FE there is the mark of UTF-16 text.
    return Repeat("\xC3\x28\xE2\x82\x28\xF0\x90\x28\xBC\x80\xFF\xFE", kEightMiB / 12);
}

std::string WwwRun() { return Repeat("www.", kMillions); }
std::string EmailRun() { return Repeat("x@y.", kMillions); }
// The full stop that ends a run ends the sentence, not the address.
std::string AllButLast(const std::string& run) { return run.substr(0, run.size() - 1); }
std::string BracketedCore() {
    return Repeat("(", kMillions - 1) + "http://example.org" + Repeat(")", kMillions - 1);
}

INSTANTIATE_TEST_SUITE_P(
    OneLine, PathologicalInput,
    testing::Values(
        ExactCase{"Ampersands", kSmart, [] { return Repeat("&", kEightMiB); },
                  [] { return Repeat("&amp;", kEightMiB) + " \r\n"; }},
        ExactCase{"LessThanSigns", kSmart, [] { return Repeat("<", kEightMiB); },
                  [] { return Repeat("&lt;", kEightMiB) + " \r\n"; }},
        ExactCase{"DoubleQuotes", kSmart, [] { return Repeat("\"", kEightMiB); },
                  [] { return Repeat("&quot;", kEightMiB) + " \r\n"; }},
        ExactCase{"PoundSignsUtf8", kSmart, [] { return Repeat("\xC2\xA3", kEightMiB / 2); },
                  [] { return Repeat("&pound;", kEightMiB / 2) + " \r\n"; }},
        ExactCase{"PoundSignsWindows1252", kSmart, [] { return Repeat("\xA3", kEightMiB); },
                  [] { return Repeat("&pound;", kEightMiB) + " \r\n"; }},
        ExactCase{"Spaces", kSmart, [] { return Repeat(" ", kEightMiB); },
                  [] { return Repeat(" ", kEightMiB + 1) + "\r\n"; }},
        ExactCase{"Tabs", kSmart, [] { return Repeat("\t", kEightMiB); },
                  [] { return Repeat("\t", kEightMiB) + " \r\n"; }},
        ExactCase{"NulBytes", kSmart, [] { return Repeat(std::string_view("\0", 1), kEightMiB); },
                  [] { return Repeat(std::string_view("\0", 1), kEightMiB) + " \r\n"; }},
        ExactCase{"InvalidUtf8", kSmart, InvalidUtf8, [] { return InvalidUtf8() + " \r\n"; }},
        ExactCase{"SchemeThenEightMiB", kSmart, [] { return "http://" + Repeat("a", kEightMiB); },
                  [] {
                      const std::string address = "http://" + Repeat("a", kEightMiB);
                      return Anchor(address, address) + " \r\n";
                  }},
        ExactCase{"SchemeMarks", kSmart, [] { return Repeat("://", kMillions); },
                  [] { return Repeat("://", kMillions) + " \r\n"; }},
        ExactCase{"WwwInOneWord", kSmart, WwwRun,
                  [] {
                      return Anchor("http://" + AllButLast(WwwRun()), AllButLast(WwwRun())) +
                             ". \r\n";
                  }},
        ExactCase{"WwwWords", kSmart, [] { return Repeat("www. ", kMillions - 1) + "www."; },
                  [] { return Repeat(Anchor("http://www.", "www.") + " ", kMillions) + "\r\n"; }},
        ExactCase{"AtSigns", kSmart, [] { return Repeat("@", kMillions); },
                  [] { return Repeat("@", kMillions) + " \r\n"; }},
        ExactCase{"EmailInOneWord", kSmart, EmailRun,
                  [] {
                      return Anchor("mailto:" + AllButLast(EmailRun()), AllButLast(EmailRun())) +
                             ". \r\n";
                  }},
        ExactCase{"OpeningBrackets", kSmart, [] { return Repeat("(", kMillions); },
                  [] { return Repeat("(", kMillions) + " \r\n"; }},
        ExactCase{"OpeningSquareBrackets", kSmart, [] { return Repeat("[", kMillions); },
                  [] { return Repeat("[", kMillions) + " \r\n"; }},
        ExactCase{"Apostrophes", kSmart, [] { return Repeat("'", kMillions); },
                  [] { return Repeat("'", kMillions) + " \r\n"; }},
        ExactCase{"QuoteEntities", kSmart, [] { return Repeat("&quot;", kMillions); },
                  [] { return Repeat("&amp;quot;", kMillions) + " \r\n"; }},
        // The quotes come off once; the ";" left before "://" declines the
        // address, and a declined address is escaped as text.
        ExactCase{"QuoteEntitiesAroundAScheme", kSmart,
                  [] {
                      return Repeat("&quot;", kMillions) + "http://example.org" +
                             Repeat("&quot;", kMillions);
                  },
                  [] {
                      return Repeat("&amp;quot;", kMillions) +
                             Anchor("http://example.org", "http://example.org") +
                             Repeat("&amp;quot;", kMillions) + " \r\n";
                  }},
        // One pair of brackets comes off; the rest belongs to the address.
        ExactCase{"BracketsAroundAScheme", kSmart, [] { return "(" + BracketedCore() + ")"; },
                  [] {
                      return Repeat("(", kMillions) +
                             Anchor("http://example.org", "http://example.org") +
                             Repeat(")", kMillions) + " \r\n";
                  }}),
    qv::test::RowName{});

INSTANTIATE_TEST_SUITE_P(
    ManyLines, PathologicalInput,
    testing::Values(ExactCase{"EmptyLines", kSmart, [] { return Repeat("\n", kEightMiB); },
                              [] { return Repeat("<P>\r\n", kEightMiB); }},
                    ExactCase{"EmptyCrLfLines", kLinefeeds,
                              [] { return Repeat("\r\n", kEightMiB / 2); },
                              [] { return Repeat(" <BR>\r\n", kEightMiB / 2); }},
                    ExactCase{"CrOnlyLineEnds", kSmart, [] { return Repeat("x\r", kEightMiB / 2); },
                              [] { return Repeat("x \r\n", kEightMiB / 2); }},
                    // A file with a CR keeps its bytes: lines end at CR LF or a lone CR,
                    // and a bare LF stays inside its line.
                    ExactCase{"MixedLineEnds", kSmart,
                              [] { return Repeat("a\r\nb\nc\r", kEightMiB / 8); },
                              [] { return Repeat("a \r\nb\nc \r\n", kEightMiB / 8); }}),
    qv::test::RowName{});

constexpr qv::Format kStructured = qv::Format::StructuredText;
constexpr std::size_t kQuoteDepth = 100000;
constexpr std::size_t kListDepth = 4096;  // the input grows with the square of the depth

// Each line one column deeper than the one before: a list inside the last
// item at every line.
std::string DeepeningItems() {
    std::string input;
    for (std::size_t i = 0; i < kListDepth; ++i) (input += Repeat(" ", i)) += "- x\n";
    return input;
}

INSTANTIATE_TEST_SUITE_P(
    StructuredText, PathologicalInput,
    testing::Values(ExactCase{"RuleOfStars", kStructured, [] { return Repeat("*", kMiB); },
                              [] { return std::string("<HR>\r\n"); }},
                    ExactCase{"NestedQuoteMarks", kStructured,
                              [] { return Repeat(">", kQuoteDepth) + " x"; },
                              [] {
                                  return Repeat("<BLOCKQUOTE>\r\n", kQuoteDepth) +
                                         "<P>\r\nx \r\n</P>\r\n" +
                                         Repeat("</BLOCKQUOTE>\r\n", kQuoteDepth);
                              }},
                    ExactCase{"DeepeningListItems", kStructured, DeepeningItems,
                              [] {
                                  return Repeat("<UL>\r\n<LI>x \r\n", kListDepth) +
                                         Repeat("</LI>\r\n</UL>\r\n", kListDepth);
                              }}),
    qv::test::RowName{});

TEST(PathologicalTable, EightMiSeparatorsGiveOneRowOfEmptyCells) {
    WholeRun run;
    const std::string document = run.convert(qv::Format::HtmlTable, Repeat(",", kEightMiB));
    EXPECT_EQ(Count(document, "<TR>"), 1u);
    EXPECT_EQ(Count(document, "<TD>"), kEightMiB + 1);
    EXPECT_EQ(Count(document, "</TD>"), kEightMiB + 1);
    EXPECT_EQ(document.rfind("</TR>\r\n</TABLE>\r\n"), document.size() - 17);
}

TEST(PathologicalTable, AnUnclosedQuoteHoldsTheRestOfTheLine) {
    WholeRun run;
    const std::string fields = Repeat("a,", kMillions);
    const std::string document = run.convert(qv::Format::HtmlTable, "\"" + fields);
    EXPECT_EQ(Count(document, "<TD>"), 1u);
    EXPECT_NE(document.find("<TD>" + fields + " </TD>"), std::string::npos);
}

TEST(PathologicalSelectionBox, AMillionAddressesGiveAMillionOptions) {
    constexpr std::size_t kLines = kMiB;
    std::string input;
    for (std::size_t i = 0; i < kLines; ++i)
        input += "see http://example.org/" + std::to_string(i) + "\n";
    WholeRun run;
    run.options().Target = "_blank";
    const std::string document = run.convert(qv::Format::SelectionBox, input);
    EXPECT_EQ(Count(document, "<OPTION VALUE=\"http://example.org/"), kLines);
    EXPECT_EQ(document.find("<FORM NAME=\"FN"), 0u);
    EXPECT_NE(
        document.find(
            "<OPTION VALUE=\"http://example.org/1048575\">see http://example.org/1048575</OPTION>"),
        std::string::npos);
    EXPECT_EQ(document.substr(document.size() - 20), "</SELECT>\r\n</FORM>\r\n");
}

}  // namespace

// ESC $B switches an ISO-2022-JP page into two-byte mode, which would swallow
// the quote and bracket closing an anchor: the byte reaches no page, in text,
// in addresses or in option values, in any format.
TEST(HostileBytes, EscapeByteReachesNoPageInAnyFormat) {
    const std::string input =
        "http://a.org/\x1B$B \x1B(B http://b.org/autofocus/onfocus=alert(1)//\r\n"
        "www.c.org/\x1B$B,x@d.org\x1B(B \x1B$B text,cell\x1B(B\r\n"
        // Beside an anchor: the character that ends a bracketed e-mail address.
        "(y@e.org\x1B\r\n";
    for (const qv::FormatTraits& format : qv::ListedFormats()) {
        SCOPED_TRACE(format.entry);
        WholeRun run;
        run.options().Separator = ",";
        const std::string document = run.convert(format.format, input);
        EXPECT_EQ(document.find('\x1B'), std::string::npos);
        EXPECT_NE(document.find("&#65533;$B"), std::string::npos);
    }
}
