// Lines of a file or of the clipboard's text, with line ends normalised on the
// way in, including lines that cross the reader's blocks.
#include "io/input_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/file_utils.h"
#include "support/file_bytes.h"
#include "support/param_name.h"
#include "support/reader_lines.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

struct Read {
    Lines lines;
    std::vector<std::uint64_t> positions;  // after each line
    std::uint64_t length = 0;
};

Read ReadAll(InputReader& reader) {
    Read read;
    read.length = reader.length();
    test::ReaderLines lines = test::ReadLines(reader);
    read.lines = std::move(lines.lines);
    read.positions = std::move(lines.positions);
    EXPECT_FALSE(reader.error());
    return read;
}

Read ReadFileBytes(const std::string& path, std::string_view bytes) {
    test::WriteBytes(path, bytes);
    InputReader reader;
    EXPECT_FALSE(reader.openFile(path));
    return ReadAll(reader);
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Lines lines;
    std::uint64_t length;  // of the normalised input
    friend void PrintTo(const ReadCase& row, std::ostream* os) { *os << row.name; }
};

class InputLines : public testing::TestWithParam<ReadCase> {
protected:
    test::ScratchFolder folder;
};

TEST_P(InputLines, FollowTheLineEndRule) {
    const Read read = ReadFileBytes(folder / "in.txt", GetParam().bytes);
    EXPECT_EQ(read.lines, GetParam().lines);
    EXPECT_EQ(read.length, GetParam().length);
    if (!read.positions.empty()) {
        EXPECT_EQ(read.positions.back(), GetParam().length);
    }
}

// What goes to a stream cannot start over: the line ends are known before
// the first line, with no length measured.
TEST_P(InputLines, FollowTheLineEndRuleAfterALineEndPass) {
    const std::string path = folder / "in.txt";
    test::WriteBytes(path, GetParam().bytes);
    InputReader reader;
    ASSERT_FALSE(reader.openFile(path, FirstPass::LineEnds));
    const Read read = ReadAll(reader);
    EXPECT_EQ(read.lines, GetParam().lines);
    EXPECT_FALSE(reader.crFoundLate());
    EXPECT_EQ(read.length, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputLines,
    testing::Values(
        ReadCase{"Empty", "", {}, 0}, ReadCase{"OneLineWithoutEnd", "x", {"x"}, 1},
        ReadCase{"LfLinesCountAsCrLf", "a\nb\n", {"a", "b"}, 6}, ReadCase{"LfOnly", "\n", {""}, 2},
        ReadCase{"EmptyLinesBetween", "a\n\n\nb", {"a", "", "", "b"}, 8},
        ReadCase{"CrLf", "a\r\nb\r\n", {"a", "b"}, 6}, ReadCase{"CrOnly", "a\rb\r", {"a", "b"}, 4},
        ReadCase{"CrAnywhereKeepsBareLfInTheLine", "a\nb\rc\r\nd", {"a\nb", "c", "d"}, 8},
        ReadCase{"EmptyCrLfLines", "\r\n\r\n", {"", ""}, 4},
        ReadCase{"NulBytesAreText", std::string("a\0b\n", 4), {std::string("a\0b", 3)}, 5}),
    test::RowName());

// Runs read into buffers of their own, as the workers get them: the same
// bytes as nextLines() hands out, cut only after a whole line.
std::vector<std::string> OwnedRuns(const std::string& path, std::size_t size, std::size_t buffers) {
    InputReader reader;
    EXPECT_FALSE(reader.openFile(path));
    std::vector<OwnedLines> ring(buffers);
    std::vector<std::string> runs;
    for (std::size_t i = 0; reader.nextLinesInto(ring[i % buffers], size); ++i)
        runs.emplace_back(ring[i % buffers].lines);
    EXPECT_FALSE(reader.error());
    return runs;
}

std::string Joined(const std::vector<std::string>& runs) {
    std::string all;
    for (const std::string& run : runs) all += run;
    return all;
}

void ExpectWholeLineRuns(const std::vector<std::string>& runs, bool crEndsLines) {
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        const char last = runs[i].back();
        EXPECT_TRUE(crEndsLines ? last == '\r' || last == '\n' : last == '\n') << i;
        if (last == '\r') {
            EXPECT_NE(runs[i + 1].front(), '\n') << "a CR LF cut in two at run " << i;
        }
    }
}

TEST_P(InputLines, ComeWholeInBuffersOfTheirOwn) {
    const std::string path = folder / "in.txt";
    test::WriteBytes(path, GetParam().bytes);
    InputReader reader;
    ASSERT_FALSE(reader.openFile(path));
    std::string expected;
    for (std::string_view run; reader.nextLines(run);) expected += run;
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        const std::vector<std::string> runs = OwnedRuns(path, size, 2);
        EXPECT_EQ(Joined(runs), expected) << size;
        ExpectWholeLineRuns(runs, reader.crEndsLines());
    }
}

TEST(InputReader, OwnedRunsAcrossBlocks) {
    constexpr std::size_t kBlock = InputReader::kBlockSize;
    test::ScratchFolder folder;
    const std::string first(kBlock - 1, 'a');  // its CR is the block's last byte
    const std::pair<std::string, bool> inputs[] = {
        {"a\n" + std::string(3 * kBlock + 7, 'x') + "\nb", false},
        {first + "\r\nb\r\n" + first + "\r\n", true},
        {std::string(kBlock + 5, '\n') + "\r", true},
        {"ab\ncde\nf\n" + std::string(2 * kBlock, 'y') + "\nshort\n", false},
    };
    for (const auto& [bytes, cr] : inputs) {
        test::WriteBytes(folder / "in.txt", bytes);
        for (const std::size_t size : {kBlock / 3, kBlock, 2 * kBlock}) {
            const std::vector<std::string> runs = OwnedRuns(folder / "in.txt", size, 3);
            EXPECT_EQ(Joined(runs), bytes) << size;
            ExpectWholeLineRuns(runs, cr);
        }
    }
}

// A finder that allows a cut after every empty line.
std::size_t AfterEmptyLine(std::string_view lines, std::size_t from, bool /*crEndsLines*/) {
    const std::size_t at = lines.find("\n\n", from == 0 ? 0 : from - 1);
    return at == std::string_view::npos ? at : at + 2;
}

// With a cut finder a run ends where it allows, close to the run's end even
// when the allowed points stand far back, and says when it could not.
TEST(InputReader, OwnedRunsEndWhereTheFinderAllows) {
    constexpr std::size_t kBlock = InputReader::kBlockSize;
    test::ScratchFolder folder;
    std::string bytes;
    for (int i = 0; bytes.size() < 8 * kBlock; ++i) bytes += i % 5 == 4 ? "\n" : "some words\n";
    const std::size_t stretch = bytes.size();
    while (bytes.size() < stretch + 3 * kBlock) bytes += "no empty line here\n";
    for (int i = 0; i < 2000; ++i) bytes += "short\n\n";
    test::WriteBytes(folder / "in.txt", bytes);

    InputReader reader;
    ASSERT_FALSE(reader.openFile(folder / "in.txt"));
    OwnedLines run;
    std::string all;
    std::size_t uncut = 0, shortRuns = 0;
    while (reader.nextLinesInto(run, kBlock, AfterEmptyLine)) {
        all += run.lines;
        if (!reader.cutFound()) {
            ++uncut;
            continue;
        }
        EXPECT_TRUE(run.lines.ends_with("\n\n") || all.size() == bytes.size()) << all.size();
        // The last cut was taken, not the first one: only the run before the
        // stretch without one is short.
        if (all.size() <= stretch && run.lines.size() < kBlock * 3 / 4) ++shortRuns;
    }
    EXPECT_EQ(all, bytes);
    EXPECT_LE(shortRuns, 1u);
    EXPECT_GE(uncut, 1u);
}

// A run with nowhere to cut grows by no more than it must: it ends at the
// first cut after the stretch without one, and the buffer that grew for it
// makes no later run longer, however often the ring hands it back.
TEST(InputReader, ARunWithoutACutGrowsToTheFirstCutAfterIt) {
    constexpr std::size_t kBlock = InputReader::kBlockSize;
    constexpr std::size_t kRun = 2 * kBlock;
    test::ScratchFolder folder;
    std::string bytes;
    for (int i = 0; bytes.size() < 3 * kRun; ++i) bytes += i % 5 == 4 ? "\n" : "some words\n";
    const std::size_t stretch = bytes.size();
    while (bytes.size() < stretch + kRun * 3 / 2) bytes += "no empty line here\n";
    const std::size_t stretchEnd = bytes.size();
    for (int i = 0; bytes.size() < stretchEnd + 12 * kRun; ++i)
        bytes += i % 5 == 4 ? "\n" : "more words\n";
    test::WriteBytes(folder / "in.txt", bytes);

    InputReader reader;
    ASSERT_FALSE(reader.openFile(folder / "in.txt"));
    std::vector<OwnedLines> ring(3);
    std::string all;
    for (std::size_t i = 0; reader.nextLinesInto(ring[i % 3], kRun, AfterEmptyLine, 4 * kRun);
         ++i) {
        const std::string_view run = ring[i % 3].lines;
        const std::size_t from = all.size();
        all += run;
        EXPECT_TRUE(reader.cutFound()) << from;
        if (from < stretch && all.size() > stretchEnd) {
            // The run that takes the stretch in ends at the first empty line after it.
            EXPECT_LT(all.size(), stretchEnd + 64) << from;
        } else {
            EXPECT_LE(run.size(), kRun + kBlock) << from;
        }
    }
    EXPECT_EQ(all, bytes);
}

// With long lines cut, a line longer than a part comes in runs that end just
// after a space or a tab, never empty, each marked as going on or carrying on;
// a line without one comes whole. Both ways of reading cut alike.
TEST(InputReader, CutsLongLinesAfterASpaceOrATab) {
    constexpr std::size_t kPart = 1000;
    test::ScratchFolder folder;
    std::string words;
    while (words.size() < 5 * InputReader::kBlockSize) words += "word\tand some words ";
    const std::string unbroken(3 * InputReader::kBlockSize, 'x');
    const std::string spaces(3 * InputReader::kBlockSize, ' ');
    const std::string text =
        "short\r\n" + words + "\r\n" + unbroken + "\r\n" + spaces + "\r\nend " + words;
    test::WriteBytes(folder / "in.txt", text);

    for (const bool owned : {false, true}) {
        InputReader reader;
        ASSERT_FALSE(reader.openFile(folder / "in.txt"));
        reader.cutLongLines(kPart);
        OwnedLines buffer;
        std::string joined;
        bool goesOn = false;
        int parts = 0;
        for (;;) {
            std::string_view run;
            if (!(owned ? reader.nextLinesInto(buffer, 100) : reader.nextLines(run))) break;
            if (owned) run = buffer.lines;
            ASSERT_FALSE(run.empty());
            EXPECT_EQ(reader.continuesLine(), goesOn);
            goesOn = reader.lineGoesOn();
            if (goesOn) {
                ++parts;
                EXPECT_TRUE(run.back() == ' ' || run.back() == '\t');
                EXPECT_EQ(run.find('\r'), std::string_view::npos);
                // The buffer, and so a part, follows the longest piece: here
                // the unbroken line of three blocks.
                EXPECT_LE(run.size(), 4 * InputReader::kBlockSize);
            }
            joined += run;
        }
        EXPECT_FALSE(goesOn) << "the last run ends its line";
        EXPECT_TRUE(joined == text);
        EXPECT_GE(parts, 5);
    }
}

TEST(InputReader, PositionsCountTheNormalisedBytes) {
    test::ScratchFolder folder;
    const Read read = ReadFileBytes(folder / "in.txt", "ab\ncde\nf");
    EXPECT_EQ(read.positions, (std::vector<std::uint64_t>{4, 9, 10}));
}

// The reader works in blocks; lines and CR LF pairs that straddle a block's
// end must come out whole.
TEST(InputReader, LinesAcrossBlocks) {
    constexpr std::size_t kBlock = InputReader::kBlockSize;
    test::ScratchFolder folder;
    const std::string longLine(3 * kBlock + 7, 'x');
    EXPECT_EQ(ReadFileBytes(folder / "long.txt", "a\n" + longLine + "\nb").lines,
              (Lines{"a", longLine, "b"}));

    const std::string first(kBlock - 1, 'a');  // its CR is the block's last byte
    const Read split = ReadFileBytes(folder / "crlf.txt", first + "\r\nb\r");
    EXPECT_EQ(split.lines, (Lines{first, "b"}));
    EXPECT_EQ(split.positions, (std::vector<std::uint64_t>{kBlock + 1, kBlock + 3}));

    EXPECT_EQ(ReadFileBytes(folder / "cr.txt", first + "\rc").lines, (Lines{first, "c"}));
    EXPECT_EQ(ReadFileBytes(folder / "lfcr.txt", std::string(kBlock + 5, '\n') + "\r").lines,
              (Lines{std::string(kBlock + 5, '\n')}));
}

TEST(InputReader, ClipboardTextGainsALineEndInItsOwnConvention) {
    const std::pair<const char*, Lines> cases[] = {
        {"", {""}},         {"a", {"a"}},           {"a\nb", {"a", "b"}},
        {"a\n", {"a", ""}}, {"a\r\nb", {"a", "b"}}, {"a\nb\rc", {"a\nb", "c"}},
    };
    for (const auto& [text, lines] : cases) {
        InputReader reader;
        reader.openClipboardText(text);
        const Read read = ReadAll(reader);
        EXPECT_EQ(read.lines, lines) << text;
        EXPECT_EQ(read.positions.back(), read.length) << text;
    }
}

TEST(InputReader, TextReadAsAFileGivesTheFilesLines) {
    test::ScratchFolder folder;
    const std::string cases[] = {"", "a", "a\nb", "a\n", "a\r\nb\r\n", "a\rb", "caf\xe9\n"};
    for (const std::string& text : cases) {
        InputReader reader;
        reader.openText(text);
        const Read read = ReadAll(reader);
        const Read file = ReadFileBytes(folder / "in.txt", text);
        EXPECT_EQ(read.lines, file.lines) << text;
        EXPECT_EQ(read.length, file.length) << text;
        EXPECT_EQ(reader.crEndsLines(), HoldsCarriageReturn(text)) << text;
    }
}

TEST(InputReader, MissingFileGivesTheSystemsReason) {
    InputReader reader;
    const auto error = reader.openFile("/nonexistent/in.txt");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, "/nonexistent/in.txt");
    EXPECT_EQ(error->reason, "No such file or directory");
}

}  // namespace
}  // namespace qv
