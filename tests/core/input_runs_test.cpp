// Runs of whole lines, as the run converts them: every split of the input at
// the reader's block edges, long lines, CR LF pairs cut by a block's end, and
// the single pass that guesses LF line ends and starts over at a CR.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "io/input_reader.h"
#include "support/file_bytes.h"
#include "support/reader_lines.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

// The lines as the rules cut them: at CR LF or a lone CR when the text holds
// a CR, else at LF; a last line without its end still counts.
Lines ReferenceLines(const std::string& text) {
    const bool cr = text.find('\r') != std::string::npos;
    Lines lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == (cr ? '\r' : '\n')) {
            lines.push_back(line);
            line.clear();
            if (cr && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The lines of every run nextLines() hands out, checking that each run ends
// at a line end (only the input's last one may not) and that the runs put
// together are the input, unless a guess of LF line ends failed on the way.
Lines LinesOfRuns(InputReader& reader, const std::string& text) {
    Lines lines;
    std::string joined;
    std::string_view run;
    bool lastRun = false;
    while (reader.nextLines(run)) {
        EXPECT_FALSE(lastRun) << "only the last run may end inside a line";
        joined += run;
        const char end = reader.crEndsLines() ? '\r' : '\n';
        lastRun = run.back() != end && !(reader.crEndsLines() && run.back() == '\n' &&
                                         run.size() > 1 && run[run.size() - 2] == '\r');
        for (std::size_t start = 0; start < run.size();) {
            const std::size_t stop = std::min(run.find(end, start), run.size());
            lines.emplace_back(run.substr(start, stop - start));
            start = NextLineStart(run, stop, reader.crEndsLines());
        }
    }
    EXPECT_FALSE(reader.error());
    if (!reader.crFoundLate()) {
        EXPECT_EQ(joined.size(), text.size());
        EXPECT_TRUE(joined == text) << "the runs, put together, are the input";
    }
    return lines;
}

// Texts whose lines and CR LF pairs fall on every side of the 64 KiB blocks:
// random line lengths, some longer than a block, in both conventions.
std::string RandomText(std::mt19937& random, bool withCr) {
    static constexpr std::size_t kLengths[] = {0,   1,    2,     15,    16,    17,
                                               100, 4095, 65535, 65536, 65537, 200000};
    std::string text;
    const int lines = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < lines; ++i) {
        const std::size_t length = kLengths[random() % std::size(kLengths)] + random() % 3;
        text.append(length, static_cast<char>('a' + random() % 26));
        if (withCr) {
            const auto end = random() % 3;
            text += end == 0 ? "\r" : end == 1 ? "\r\n" : "\n";  // a bare LF stays inside its line
        } else {
            text += '\n';
        }
    }
    if (random() % 2 == 0) text.pop_back();  // a last line without its end
    return text;
}

TEST(InputRuns, HoldWholeLinesAcrossEveryBlockEdge) {
    test::ScratchFolder folder;
    std::mt19937 random(20261222);
    for (int round = 0; round < 60; ++round) {
        const bool withCr = round % 2 == 1;
        const std::string text = RandomText(random, withCr);
        const std::string path = folder / "in.txt";
        test::WriteBytes(path, text);
        for (const FirstPass firstPass :
             {FirstPass::Length, FirstPass::LineEnds, FirstPass::None}) {
            InputReader reader;
            ASSERT_FALSE(reader.openFile(path, firstPass));
            Lines lines = LinesOfRuns(reader, text);
            if (reader.crFoundLate()) {
                EXPECT_TRUE(withCr);
                ASSERT_FALSE(reader.rewind());
                lines = LinesOfRuns(reader, text);
            }
            EXPECT_EQ(lines, ReferenceLines(text))
                << "round " << round << ", first pass " << static_cast<int>(firstPass);
        }
    }
}

TEST(InputRuns, AGuessOfLfEndsAtTheFirstCr) {
    test::ScratchFolder folder;
    const std::string path = folder / "late.txt";
    const std::string text = std::string(300000, 'x') + "\n" + std::string(300000, 'y') + "\r\nz";
    test::WriteBytes(path, text);
    InputReader reader;
    ASSERT_FALSE(reader.openFile(path, FirstPass::None));
    EXPECT_FALSE(reader.crEndsLines());
    std::string_view run;
    while (reader.nextLines(run)) {
    }
    EXPECT_TRUE(reader.crFoundLate());
    EXPECT_EQ(reader.length(), 0u);  // only a first pass measures

    ASSERT_FALSE(reader.rewind());
    EXPECT_TRUE(reader.crEndsLines());
    EXPECT_FALSE(reader.crFoundLate());
    EXPECT_EQ(test::ReadLines(reader).lines,
              (Lines{std::string(300000, 'x') + "\n" + std::string(300000, 'y'), "z"}));
}

TEST(InputRuns, NormalisedLengthsCountABareLfAsCrLf) {
    EXPECT_EQ(NormalisedLength("ab\ncd", 0, 3, false), 4u);
    EXPECT_EQ(NormalisedLength("ab\r\ncd", 0, 4, true), 4u);
    EXPECT_EQ(NormalisedLength("ab\rcd", 0, 3, true), 3u);
    EXPECT_EQ(NormalisedLength("ab", 0, 2, false), 2u);  // the last line, without its end
    EXPECT_EQ(NextLineStart("a\r\nb", 1, true), 3u);
    EXPECT_EQ(NextLineStart("a\r\nb", 1, false), 2u);
    EXPECT_EQ(NextLineStart("ab", 2, true), 2u);
}

}  // namespace
}  // namespace qv
