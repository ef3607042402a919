// The HTML5 page style against real HTML tools: every format's page of a
// table of texts parses without a single error in html5lib's strict mode and
// in tidy, and reads in headless chromium exactly as the classic page of the
// same text does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "headless_browser.h"
#include "support/file_bytes.h"
#include "support/recording_host.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Text {
    const char* name;
    std::string bytes;
    const char* charset;  // its encoding, declared on the classic page so both read alike
};

// Texts as people convert them: prose with spacing, markup characters and
// addresses; a spreadsheet's lines; an old Windows-1252 file; nothing at all.
const std::vector<Text>& Texts() {
    static const std::vector<Text> texts = {
        {"prose",
         "Release notes for 2.1\n"
         "\n"
         "  Fixed: a < b && c > \"d\" no longer breaks the report.\n"
         "Prices\tnow \xC2\xA3"
         "5, caf\xC3\xA9 open.\n"
         "See www.example.org/?a=1&para=2 or ftp.example.net, (mail team@example.com).\n"
         "\n"
         "\n"
         "Bye: http://example.org/x?y=\"z\".",
         "utf-8"},
        {"sheet",
         "name,age,site\n"
         "Jo,30,www.example.org\n"
         "\"Smith, Al\",40,http://x.example/?a=1&b=2\n"
         ",,\n",
         "utf-8"},
        {"windows-1252",
         "caf\xE9 \xA3"
         "3 \x93quoted\x94\r\nhttp://x.example/\xE9t\xE9\r\n",
         "windows-1252"},
        {"empty", "", "utf-8"},
    };
    return texts;
}

ConversionOptions PageOptions(Format format, PageStyle style, const Text& text) {
    ConversionOptions options;
    options.OutFormat = format;
    options.Style = style;
    options.ProgramName = "Quorvel";
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    options.FontFace = "DejaVu Sans";
    options.FontColor = "navy";
    options.TextColor = "black";
    options.BGColor = "white";
    options.Footer = "<i>Footer</i> text";
    options.Target = "_blank";
    options.TableHeader = true;
    options.Language = "en";
    if (style == PageStyle::Classic) options.CharSet = text.charset;
    return options;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Runs of white space as one space: block boundaries may add line breaks of
// their own, the words and their order are what a reader sees.
std::string Words(const std::string& text) {
    std::string words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
    return words;
}

// Loads every page in an iframe of one harness page and answers each page's
// document.body.innerText by file name.
std::map<std::string, std::string> VisibleTexts(const std::vector<fs::path>& pages,
                                                const fs::path& scratch) {
    std::string harness = "<!DOCTYPE html><html><body>\n";
    for (const fs::path& page : pages)
        harness += "<iframe name=\"" + page.filename().string() + "\" src=\"" +
                   page.filename().string() + "\"></iframe>\n";
    harness += R"(<script>
window.addEventListener('load', function () {
  var lines = [];
  document.querySelectorAll('iframe').forEach(function (f) {
    lines.push('TEXT ' + f.name + ' ' + encodeURIComponent(f.contentDocument.body.innerText));
  });
  var report = document.createElement('pre');
  report.id = 'report';
  report.textContent = '\n' + lines.join('\n') + '\n';
  document.body.appendChild(report);
});
</script></body></html>
)";
    const fs::path page = scratch / "harness.html";
    test::WriteBytes(page, harness);
    std::map<std::string, std::string> texts;
    std::istringstream lines(
        DumpDom(page, scratch, "--allow-file-access-from-files --virtual-time-budget=10000"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind, name, text;
        if (fields >> kind >> name && kind == "TEXT") {
            fields >> text;
            texts[name] = PercentDecoded(text);
        }
    }
    return texts;
}

// html5lib in strict mode stops at the first parse error; one line per page
// that has one.
constexpr std::string_view kStrictParse = R"(
import sys, html5lib
for name in sys.argv[1:]:
    try:
        html5lib.HTMLParser(strict=True).parse(open(name, 'rb').read())
    except Exception as error:
        print(name + ': ' + repr(error))
)";

class PageStyles : public testing::Test {
protected:
    // Writes the page of every text in every format in both styles; the
    // HTML5 pages come first in `m_html5`.
    void SetUp() override {
        for (const Text& text : Texts()) {
            const std::string input = m_folder / (std::string(text.name) + ".txt");
            test::WriteBytes(input, text.bytes);
            for (const FormatTraits& format : ListedFormats()) {
                for (const PageStyle style : {PageStyle::Classic, PageStyle::Html5}) {
                    const std::string name = std::string(text.name) + "-" +
                                             std::to_string(static_cast<int>(format.format)) +
                                             (style == PageStyle::Html5 ? "-html5" : "-classic") +
                                             ".html";
                    const ConversionOptions options = PageOptions(format.format, style, text);
                    test::RecordingHost host;
                    host.webPage = 1;
                    host.centre = 1;
                    host.goButton = 1;
                    host.title = "Converted Notes";
                    ASSERT_EQ(ConvertText(host, options, input, m_folder / name, kCommandLineRun),
                              RunOutcome::Delivered);
                    (style == PageStyle::Html5 ? m_html5 : m_classic)
                        .push_back(m_folder.path() / name);
                    if (style == PageStyle::Html5)
                        m_tidyEncoding.push_back(text.charset == std::string("utf-8") ? "-utf8"
                                                                                      : "-win1252");
                }
            }
        }
    }

    test::ScratchFolder m_folder;
    std::vector<fs::path> m_html5;
    std::vector<fs::path> m_classic;
    std::vector<std::string> m_tidyEncoding;  // tidy reads no meta line: told per HTML5 page
};

TEST_F(PageStyles, Html5PagesParseWithoutAnError) {
    const fs::path script = m_folder.path() / "strict.py";
    test::WriteBytes(script, kStrictParse);
    std::string command = "/usr/bin/python3 " + Quoted(script);
    for (const fs::path& page : m_html5) command += " " + Quoted(page);
    EXPECT_EQ(CommandOutput(command + " 2>&1"), "");

    // -q -e: errors and warnings only. Warnings are about the text itself
    // (an empty list item for an empty line, a quote inside an address), so
    // only errors count.
    for (std::size_t i = 0; i < m_html5.size(); ++i) {
        const std::string report =
            CommandOutput("tidy -q -e " + m_tidyEncoding[i] + " " + Quoted(m_html5[i]) + " 2>&1");
        EXPECT_EQ(report.find("Error:"), std::string::npos) << m_html5[i].filename() << "\n"
                                                            << report;
    }
}

TEST_F(PageStyles, Html5PagesReadAsTheClassicOnesDo) {
    std::vector<fs::path> pages = m_html5;
    pages.insert(pages.end(), m_classic.begin(), m_classic.end());
    const std::map<std::string, std::string> texts = VisibleTexts(pages, m_folder.path());
    ASSERT_EQ(texts.size(), pages.size())
        << "chromium gave no report; see " << (m_folder.path() / "chromium.log");
    for (std::size_t i = 0; i < m_html5.size(); ++i) {
        const std::string& html5 = texts.at(m_html5[i].filename().string());
        const std::string& classic = texts.at(m_classic[i].filename().string());
        EXPECT_EQ(Words(html5), Words(classic)) << m_html5[i].filename();
        EXPECT_NE(Words(html5).find("Converted Notes"), std::string::npos) << html5;
    }
}

}  // namespace
}  // namespace qv
