// Where the document lands: through the user's own symbolic links, over a
// link someone else planted, and from input in other encodings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "support/file_bytes.h"
#include "support/recording_host.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::FolderNames;
using test::ReadBytes;
using test::WriteBytes;
using Names = std::vector<std::string>;

// Each test starts with a fresh folder that holds the input and web/page.html with old bytes, so
// an untouched page still reads "old page". The constructor body can use in and page although they
// are declared below it, since all members are initialised before it runs.
class Delivery : public testing::Test {
protected:
    Delivery() {
        options.ProgramName = "Quorvel";
        options.OutFormat = Format::RetainLinefeeds;
        fs::create_directory(folder / "web");
        WriteBytes(in, "new\n");
        WriteBytes(page, "old page");
    }
    RunOutcome convert() { return ConvertText(host, options, in, out, kCommandLineRun); }

    // Must stay declared before in, out and page: members are initialised in declaration order,
    // and those three are built from it.
    test::ScratchFolder folder;
    test::RecordingHost host;
    ConversionOptions options;
    const std::string in = folder / "notes.txt";
    const std::string out = folder / "notes.txt.html";
    const std::string page = folder / "web/page.html";
};

TEST_F(Delivery, OwnLinkIsFollowedAndItsTargetReplaced) {
    // The target is relative, so it resolves against the folder that holds the link, not against
    // the working directory.
    fs::create_symlink("web/page.html", out);
    ASSERT_EQ(convert(), RunOutcome::Delivered);
    EXPECT_TRUE(fs::is_symlink(out));
    EXPECT_EQ(ReadBytes(page), "new <BR>\r\n");
    // Exact listings also show that no temporary file stays behind in either folder.
    EXPECT_EQ(FolderNames(folder / "web"), Names{"page.html"});
    EXPECT_EQ(FolderNames(folder.path()), (Names{"notes.txt", "notes.txt.html", "web"}));
}

TEST_F(Delivery, LinkOfSomeoneElseIsReplacedNeverFollowed) {
    fs::create_symlink("web/page.html", out);
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    // lchown gives away the link itself; chown would follow it and change page.html.
    ASSERT_EQ(::lchown(out.c_str(), 65534, 65534), 0);
    ASSERT_EQ(convert(), RunOutcome::Delivered);
    EXPECT_FALSE(fs::is_symlink(out));
    EXPECT_EQ(ReadBytes(out), "new <BR>\r\n");
    EXPECT_EQ(ReadBytes(page), "old page");
}

TEST_F(Delivery, Utf16InputBecomesTextNotNulBytes) {
    // The length is explicit because the bytes hold NULs. FF FE marks little-endian UTF-16, then
    // h, E9 and the line feed take two bytes each: 2 + 6 = 8.
    WriteBytes(in, std::string("\xFF\xFEh\0\xE9\0\n\0", 8));
    ASSERT_EQ(convert(), RunOutcome::Delivered);
    EXPECT_EQ(ReadBytes(out), "h\xC3\xA9 <BR>\r\n");
}

TEST_F(Delivery, Utf8MarkStaysOutOfTheBody) {
    WriteBytes(in, "\xEF\xBB\xBFnew\n");
    ASSERT_EQ(convert(), RunOutcome::Delivered);
    EXPECT_EQ(ReadBytes(out), "new <BR>\r\n");
}

}  // namespace
}  // namespace qv
