// The markup checker that the pathological tests and the fuzz target rely on
// must pass the program's own frame and catch what leaks from the input.
#include "tests/support/document_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// One document and whether the checker must accept it. The views point at string literals, which
// live as long as the program, so rows can be copied freely.
struct CheckCase {
    const char* name;
    std::string_view document;
    bool sound;
};

// googletest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class DocumentChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(DocumentChecks, JudgesTheMarkup) {
    const CheckCase& c = GetParam();
    const std::string problem = qv::checks::FindUnsoundMarkup(c.document);
    // FindUnsoundMarkup gives an empty string for sound markup and otherwise a description, which
    // is printed when a row that should pass does not.
    EXPECT_EQ(problem.empty(), c.sound) << problem;
}

// A fragment that begins with a closing tag and carries a script over several lines inside one
// attribute value; the checker must accept both.
constexpr std::string_view kGoButton =
    "</SELECT>\r\n<INPUT TYPE=\"Button\" VALUE=\"Go\"\r\n\tonClick=\"\r\n"
    "\tvar LinkObj=document.FNx.SNx;\r\n\tvar Index=LinkObj.selectedIndex;\r\n"
    "\tvar link=LinkObj.options[Index].value;\r\n\twindow.open(link,'_parent')\">\r\n</FORM>\r\n";

// Several script rows spell the colon in ways a browser decodes: the numeric reference 58 works
// even without its semicolon, and hexadecimal 09 is a tab that URL parsing drops. In
// EscapedAmpersandIsSafe the ampersand itself is escaped. It decodes once, to literal text and not
// to a colon, so the value names no script scheme and the row passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentChecks,
    testing::Values(
        CheckCase{"Frame",
                  "<HTML>\r\n<BODY TEXT=\"black\">\r\n<DIV ALIGN='center'>x &amp; y</DIV><BR>\r\n",
                  true},
        CheckCase{"Anchor", "<A HREF=\"mailto:a@b.example\">a@b.example</A> ", true},
        CheckCase{"GoButton", kGoButton, true},
        CheckCase{"PlainText", "a &lt;b&gt; &quot;c&quot;", true},
        CheckCase{"RawTag", "a <b> c", false}, CheckCase{"LowerCaseScript", "<script>", false},
        CheckCase{"StrayGreater", "a > b", false},
        CheckCase{"QuoteInHref", "<A HREF=\"http://a\"b\">x</A>", false},
        CheckCase{"QuoteEndsHref", "<A HREF=\"http://a\"\nonclick=\"x\">x</A>", false},
        CheckCase{"SecondHref", "<A HREF=\"http://a\" HREF=\"javascript:x\">x</A>", false},
        CheckCase{"MarkupInHref", "<A HREF=\"http://<b>\">x</A>", false},
        CheckCase{"ScriptHref", "<A HREF=\"JavaScript:alert(1)\">x</A>", false},
        CheckCase{"EncodedScriptHref", "<A HREF=\"javascript&#58alert(1)//x://y\">x</A>", false},
        CheckCase{"HexEncodedColon", "<A HREF=\"java&#x09;script&#x3A;x\">x</A>", false},
        CheckCase{"NamedColon", "<A HREF=\"javascript&colon;x\">x</A>", false},
        CheckCase{"ScriptOption", "<OPTION VALUE=\" vbscript:x\">x", false},
        CheckCase{"DataHref", "<A HREF=\"data://text\">x</A>", false},
        CheckCase{"EscapedAmpersandIsSafe", "<A HREF=\"javascript&amp;#58x\">x</A>", true},
        CheckCase{"UnterminatedTag", "<A HREF=\"x\"", false}),
    [](const testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

// HTML5 pages: their own tags, a doctype and a style sheet pass; the classic
// tags, markup breaking out of the sheet or a value and script links do not.
TEST(DocumentChecks, JudgesHtml5Markup) {
    using qv::checks::Markup;
    // Verdicts depend on the Markup argument: the upper-case HTML tag that passes in the classic
    // table above fails here. Inside the style element a bare greater-than sign is accepted, and
    // so are double quotes in running text.
    const struct {
        std::string_view document;
        bool sound;
    } cases[] = {
        {"<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
         "<style>\r\nbody > p { margin: 0 }\r\n</style>\r\n</head>\r\n<body>\r\n<p class=\"x\">a "
         "&lt;b&gt;</p>\r\n<nav aria-label=\"Contents\"><a href=\"#h\">h</a></nav>\r\n",
         true},
        {"<html lang=\"en\" onload=\"x\">", false},
        {"<HTML>", false},
        {"<style>p{}</style><script>x</script>", false},
        {"<style>p{}", false},
        {"<div style=\"font-family:'a'\">\"x\"</div>", true},
        {"<div style=\"a\"b\">", false},
        {"<a href=\"javascript:x\">x</a>", false},
        {"<!DOCTYPE html><!-- x -->", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(qv::checks::FindUnsoundMarkup(row.document, Markup::Html5).empty(), row.sound)
            << row.document;
}

}  // namespace
