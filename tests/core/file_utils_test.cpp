/*
 * Checks the file helpers against real files in a scratch folder. FileExists must say yes for a
 * readable file and no, without blocking, for a folder, a pipe or a path that cannot be opened.
 * FixLineEnds makes a working copy with CR LF line ends; an empty optional means success, and a
 * failure names the path at fault and the system's reason. The table test reads back both the copy
 * and the source, since the source must not change.
 */
#include "io/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "support/file_bytes.h"
#include "support/param_name.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// A fresh folder per test.
class FileTest : public testing::Test {
protected:
    std::string Path(std::string_view name) const { return folder / name; }

    test::ScratchFolder folder;
};

using FileExistsTest = FileTest;

TEST_F(FileExistsTest, TrueOnlyForAReadableFile) {
    WriteBytes(Path("a.txt"), "a\r\n");
    EXPECT_TRUE(FileExists(Path("a.txt")));
    EXPECT_EQ(ReadBytes(Path("a.txt")), "a\r\n");

    EXPECT_FALSE(FileExists(Path("missing.txt")));
    EXPECT_FALSE(FileExists(folder.path().string()));
    EXPECT_FALSE(FileExists(""));
    // Handed to the system as a C string, this would end at the NUL and name a.txt, which exists;
    // the whole path must be refused.
    EXPECT_FALSE(FileExists(Path("a.txt") + std::string(1, '\0') + "x"));
}

TEST_F(FileExistsTest, FalseForANamedPipeWithoutWaiting) {
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
    // would hang the test.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(FileExists(Path("pipe")));
}

TEST_F(FileExistsTest, FalseForAnUnreadableFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    WriteBytes(Path("secret.txt"), "x");
    fs::permissions(Path("secret.txt"), fs::perms::none);
    EXPECT_FALSE(FileExists(Path("secret.txt")));
}

struct LineEndCase {
    const char* name;
    std::string source;
    std::string expected;
};

void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// beside the one FileTest already has.
class FixLineEndsTable : public FileTest, public testing::WithParamInterface<LineEndCase> {};

TEST_P(FixLineEndsTable, WritesTheWorkingCopy) {
    const LineEndCase& c = GetParam();
    WriteBytes(Path("in.txt"), c.source);
    WriteBytes(Path("out.txt"), std::string(700'000, 'z'));  // an older, longer file is replaced
    EXPECT_FALSE(FixLineEnds(Path("in.txt"), Path("out.txt")).has_value());
    EXPECT_EQ(ReadBytes(Path("out.txt")), c.expected);
    EXPECT_EQ(ReadBytes(Path("in.txt")), c.source);
}

// The lines are numbered, so lost, doubled or swapped blocks show up in a comparison. With 60,000
// lines and LF ends the text is 648,890 bytes long.
std::string Lines(std::size_t count, const std::string& end) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "line " + std::to_string(i) + end;
    return text;
}

// A CR anywhere switches conversion off for the whole file, so CrAnywhereMeansCopy keeps its bare
// LF. BytesKept needs explicit lengths because of its NUL; its 4 bytes become 5.
INSTANTIATE_TEST_SUITE_P(
    Sources, FixLineEndsTable,
    testing::Values(
        LineEndCase{"LfBecomesCrLf", "a\nb", "a\r\nb"},
        LineEndCase{"CrLfCopied", "a\r\nb", "a\r\nb"},
        LineEndCase{"CrAnywhereMeansCopy", "a\nb\rc", "a\nb\rc"}, LineEndCase{"Empty", "", ""},
        LineEndCase{"NoLineEnd", "abc", "abc"},
        LineEndCase{"LastLineWithoutEnd", "a\n\nb", "a\r\n\r\nb"},
        LineEndCase{"OnlyLf", "\n", "\r\n"}, LineEndCase{"OnlyCr", "\r", "\r"},
        LineEndCase{"BytesKept", std::string("\0\xA3\xFF\n", 4), std::string("\0\xA3\xFF\r\n", 5)},
        // Longer than one read of the copy: the CR comes after LFs were already
        // converted, so the copy starts afresh.
        LineEndCase{"LateCrMeansCopy", Lines(60'000, "\n") + "\r", Lines(60'000, "\n") + "\r"},
        LineEndCase{"LongLfText", Lines(60'000, "\n"), Lines(60'000, "\r\n")},
        LineEndCase{"LongCrLfText", Lines(60'000, "\r\n"), Lines(60'000, "\r\n")}),
    test::RowName());

using FixLineEndsErrors = FileTest;

TEST_F(FixLineEndsErrors, ReportPathAndSystemReason) {
    WriteBytes(Path("in.txt"), "a\nb");
    fs::create_directory(Path("folder"));
    // The failure lies now with the source, now with the destination, and the reported path is the
    // one that failed, exactly as passed, even when it is empty or holds a NUL.
    struct {
        std::string source, destination, path, reason;
    } const cases[] = {
        {Path("missing.txt"), Path("out.txt"), Path("missing.txt"), "No such file or directory"},
        {Path("in.txt"), Path("no/out.txt"), Path("no/out.txt"), "No such file or directory"},
        {Path("in.txt"), Path("folder"), Path("folder"), "Is a directory"},
        {Path("folder"), Path("out.txt"), Path("folder"), "Is a directory"},
        {"", Path("out.txt"), "", "No such file or directory"},
        {Path("in.txt") + std::string(1, '\0'), Path("out.txt"),
         Path("in.txt") + std::string(1, '\0'), "Invalid argument"},
    };
    for (const auto& c : cases) {
        const std::optional<FileError> error = FixLineEnds(c.source, c.destination);
        ASSERT_TRUE(error.has_value()) << c.source << " -> " << c.destination;
        EXPECT_EQ(error->path, c.path);
        EXPECT_EQ(error->reason, c.reason);
    }
}

TEST_F(FixLineEndsErrors, DestinationThatIsTheSourceIsRefusedAndKept) {
    WriteBytes(Path("in.txt"), "a\nb");
    fs::create_symlink(Path("in.txt"), Path("link.txt"));
    // Comparing path strings would miss the link, and opening it for writing with truncation would
    // empty the source before it was read. The error names the destination as given, not the file
    // it resolves to.
    for (const std::string& destination : {Path("in.txt"), Path("link.txt")}) {
        const std::optional<FileError> error = FixLineEnds(Path("in.txt"), destination);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, destination);
        EXPECT_EQ(ReadBytes(Path("in.txt")), "a\nb");
    }
}

}  // namespace
}  // namespace qv
