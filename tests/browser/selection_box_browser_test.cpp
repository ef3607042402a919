// A "Links Selection Box" document in headless chromium: choosing an option
// and pressing Go opens that option's address in the window named by Target,
// and no line of the text can break out of the list.
#include <gtest/gtest.h>

#include <filesystem>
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

// Runs after the program's document has been parsed: records window.open
// instead of opening anything, chooses the option, presses Go, and reports
// what happened in a <pre>, every field URI-encoded so that nothing in the
// DOM dump needs unescaping.
constexpr std::string_view kHarness = R"(<script>
var opened = [];
window.open = function (url, name) { opened.push([url, name]); return null; };
var box = document.getElementsByTagName('select')[0];
box.selectedIndex = CHOSEN;
document.querySelector('input[type=button]').click();
var lines = ['TITLE ' + encodeURIComponent(document.title), 'SCRIPTS ' + document.scripts.length];
for (var i = 0; i < box.options.length; ++i)
  lines.push('OPTION ' + encodeURIComponent(box.options[i].value) + ' ' + encodeURIComponent(box.options[i].text));
opened.forEach(function (o) { lines.push('OPENED ' + encodeURIComponent(o[0]) + ' ' + encodeURIComponent(o[1])); });
var report = document.createElement('pre');
report.id = 'report';
report.textContent = '\n' + lines.join('\n') + '\n';
document.body.appendChild(report);
</script>
)";

// The report's lines of one kind, each split into its decoded fields.
std::vector<std::vector<std::string>> ReportLines(const std::string& dump, std::string_view kind) {
    std::vector<std::vector<std::string>> found;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word != kind) continue;
        std::vector<std::string> fields;
        while (words >> word) fields.push_back(PercentDecoded(word));
        found.push_back(fields);
    }
    return found;
}

TEST(SelectionBoxInBrowser, GoOpensTheChosenAddressInTheTargetWindow) {
    test::ScratchFolder folder;
    ConversionOptions options;
    options.OutFormat = Format::SelectionBox;
    options.Target = "results";
    options.ChangeWWW = true;
    options.EmailCheck = true;
    test::RecordingHost host;
    host.input = Source::Clipboard;
    host.goButton = 1;
    host.clipboard =
        "Our site http://example.org/one\n"
        "a line without any address\n"
        "x</OPTION></SELECT><script>document.title='broken'</script> www.example.net\n"
        "\"quoted\" http://example.org/q?a=1&b=2\n"
        "mail us at team@example.com\n";
    const std::string document = folder / "box.html";
    ASSERT_EQ(ConvertText(host, options, "", document, kWindowRun), RunOutcome::Delivered);

    std::string harness(kHarness);
    harness.replace(harness.find("CHOSEN"), 6, "2");
    const std::filesystem::path page = folder.path() / "page.html";
    test::WriteBytes(page, test::ReadBytes(document) + harness);
    const std::string dump = DumpDom(page, folder.path());
    ASSERT_NE(dump.find("id=\"report\""), std::string::npos)
        << "chromium gave no report; see " << (folder.path() / "chromium.log") << "\n"
        << dump;

    using Fields = std::vector<std::string>;
    EXPECT_EQ(ReportLines(dump, "OPTION"),
              (std::vector<Fields>{
                  {"http://example.org/one", "Our site http://example.org/one"},
                  {"http://www.example.net",
                   "x</OPTION></SELECT><script>document.title='broken'</script> www.example.net"},
                  {"http://example.org/q?a=1&b=2", "\"quoted\" http://example.org/q?a=1&b=2"},
                  {"mailto:team@example.com", "mail us at team@example.com"},
              }));
    EXPECT_EQ(ReportLines(dump, "OPENED"),
              (std::vector<Fields>{{"http://example.org/q?a=1&b=2", "results"}}));
    EXPECT_EQ(ReportLines(dump, "SCRIPTS"), (std::vector<Fields>{{"1"}}));  // the harness alone
    EXPECT_EQ(ReportLines(dump, "TITLE"), (std::vector<Fields>{{}}));
}

}  // namespace
}  // namespace qv
