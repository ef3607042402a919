// A page in a stateful character set, made by the program itself from a line
// that carries the escape byte, in headless chromium: ESC $B would switch the
// decoder to two-byte mode and swallow the quote and bracket that close an
// anchor, so that the next address is read as attributes with script in them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_browser.h"
#include "support/file_bytes.h"

namespace qv {
namespace {

// Every <a ...> start tag of a DOM dump, as chromium serialises it.
std::vector<std::string> AnchorTags(const std::string& dump) {
    std::vector<std::string> tags;
    for (std::size_t at = dump.find("<a "); at != std::string::npos; at = dump.find("<a ", at + 1))
        tags.push_back(dump.substr(at, dump.find('>', at) + 1 - at));
    return tags;
}

TEST(EscapeByteInBrowser, StatefulCharsetRunsNoScriptFromTheText) {
    test::ScratchFolder folder;
    const std::filesystem::path config = folder.path() / "config" / "Qorvex";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(folder.path() / "home");
    test::WriteBytes(config / "Qorvex.conf", "[%General]\nCharSet=ISO-2022-JP\n");
    test::WriteBytes(folder.path() / "notes.txt",
                     "http://a.org/\x1B$B \x1B(B http://b.org/autofocus/onfocus=alert(1)//\r\n");

    const std::string run = "cd '" + folder.path().string() + "' && HOME='" + folder / "home" +
                            "' XDG_CONFIG_HOME='" + folder / "config" + "' TMPDIR='" +
                            folder.path().string() +
                            "' LC_ALL=C '" QORVEX_BINARY "' notes.txt 2>run.log";
    ASSERT_EQ(std::system(run.c_str()), 0) << test::ReadBytes(folder / "run.log");
    const std::string page = test::ReadBytes(folder / "notes.txt.html");
    ASSERT_NE(page.find("CHARSET=ISO-2022-JP"), std::string::npos) << page;

    const std::string dump = DumpDom(folder / "notes.txt.html", folder.path());
    ASSERT_NE(dump.find("<title>Converted by Quorvel</title>"), std::string::npos)
        << "chromium gave no page; see " << (folder.path() / "chromium.log") << "\n"
        << dump;
    // The two addresses of the line stay two anchors with nothing but an
    // address each (the escape byte became U+FFFD), then the credit's own.
    EXPECT_EQ(AnchorTags(dump),
              (std::vector<std::string>{"<a href=\"http://a.org/\xEF\xBF\xBD$B\">",
                                        "<a href=\"http://b.org/autofocus/onfocus=alert(1)//\">",
                                        "<a href=\"https://quorvel.example/\">"}));
}

}  // namespace
}  // namespace qv
