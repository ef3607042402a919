// Several threads must write the very document one line loop writes: the
// chunks' body lines in the order of the input, in every format, across very
// long lines, and when a CR found late starts the document over.
#include "convert/parallel_body.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <string_view>

#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "convert/line_loop.h"
#include "io/document_sink.h"
#include "io/input_reader.h"
#include "support/file_bytes.h"
#include "support/param_name.h"
#include "support/recording_host.h"

namespace qv {
namespace {

// About 3 MiB of lines that every format treats differently: words,
// addresses (one with a trailing mark), escapes, empty lines, tabs and separators, quotes, and one
// line longer than any chunk.
std::string MixedText(std::string_view lineEnd) {
    static constexpr std::string_view kLines[] = {
        "Hello world, see http://example.org/a?b=1&c=2 and www.example.org.",
        "",
        "  indented\twith\ttabs & <markup> \"quoted\" \u00A35",
        "mail (user@example.com), ftp.example.org; e.g.http://x",
        "a,b,\"c,d\",\"e\"\"f\",,;g",
        "\"unclosed, quote",
        "javascript://alert(1) &quot;http://x.example&quot;",
        "plain text of an ordinary changelog line - version 1.2.3",
        "the trailing mark of http://example.org/end. goes if the box says so",
    };
    std::string text;
    for (std::size_t i = 0; text.size() < (std::size_t{3} << 20); ++i) {
        text += kLines[i % std::size(kLines)];
        text += lineEnd;
        if (i == 20000) {
            for (int k = 0; k < 100000; ++k) text += "word www.example.org ";
            text += lineEnd;
        }
    }
    return text;
}

struct FormatCase {
    const char* name;
    Format format;
    std::string_view lineEnd;
    friend void PrintTo(const FormatCase& row, std::ostream* os) { *os << row.name; }
};

class ParallelBody : public testing::TestWithParam<FormatCase> {
protected:
    ParallelBody() {
        options.OutFormat = GetParam().format;
        options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    }
    test::ScratchFolder folder;
    ConversionOptions options;
};

TEST_P(ParallelBody, WritesWhatOneLineLoopWrites) {
    const std::string text = MixedText(GetParam().lineEnd);
    const std::string path = folder / "in.txt";
    test::WriteBytes(path, text);

    InputReader sequential;
    ASSERT_FALSE(sequential.openFile(path));
    LineLoop loop(options);
    loop.setRemovePunctuation(true);
    std::string expected;
    std::string_view run;
    while (sequential.nextLines(run))
        loop.appendLines(run, sequential.crEndsLines(), expected, nullptr);

    for (const unsigned workers : {1u, 3u}) {
        InputReader reader;
        ASSERT_FALSE(reader.openFile(path));
        DocumentSink document;  // in memory
        ASSERT_EQ(WriteBodyInParallel(options, true, reader, document, workers), BodyEnd::Written);
        EXPECT_TRUE(document.buffer() == expected) << workers << " workers";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ParallelBody,
                         testing::Values(FormatCase{"Smart", Format::SmartFormat, "\n"},
                                         FormatCase{"Linefeeds", Format::RetainLinefeeds, "\r\n"},
                                         FormatCase{"RetainFormat", Format::RetainFormat, "\r"},
                                         FormatCase{"List", Format::HtmlList, "\n"},
                                         FormatCase{"Table", Format::HtmlTable, "\r\n"},
                                         FormatCase{"SelectionBox", Format::SelectionBox, "\n"},
                                         FormatCase{"Plain", Format::None, "\n"}),
                         test::RowName());

// Structured text, whose lines depend on each other, cut only where a writer
// of its own may start: the fixtures over and over, a long mail quote and a
// long list that allow no cut for several chunks, a list for which a chunk
// must grow, and a line longer than any chunk, each shifted so that the
// chunks end in other places.
std::string StructuredText(std::string_view lineEnd, std::size_t shift) {
    std::string fixtures;
    for (const char* file : {"readme.txt", "changelog.txt", "mail.txt", "lists.txt"})
        fixtures += test::ReadBytes(std::string(QORVEX_TEST_DATA "/structured/") + file);
    std::string text(shift, 'x');
    text += "\n\n";
    for (int round = 0; text.size() < (std::size_t{3} << 20); ++round) {
        text += fixtures;
        if (round == 100)
            for (int i = 0; i < 40000; ++i) text += "> quoted, www.example.org\n>\n";
        if (round == 200)
            for (int i = 0; i < 40000; ++i) text += "- item\n\n  more of it\n\n";
        if (round == 250)  // longer than a chunk, shorter than a chunk may grow
            for (int i = 0; i < 5000; ++i) text += "- an item of a list with no blank line\n";
        if (round == 300) {
            for (int i = 0; i < 60000; ++i) text += "long line www.example.org ";
            text += "\n\n";
        }
    }
    std::string out;
    for (const char c : text) c == '\n' ? out += lineEnd : out += c;
    return out;
}

TEST(ParallelStructuredText, WritesWhatOneWriterWrites) {
    test::ScratchFolder folder;
    ConversionOptions options;
    options.OutFormat = Format::StructuredText;
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    const std::string path = folder / "in.txt";
    for (const std::string_view lineEnd : {"\n", "\r\n"}) {
        for (const std::size_t shift : {0u, 1u, 4321u}) {
            const std::string text = StructuredText(lineEnd, shift);
            test::WriteBytes(path, text);
            LineLoop loop(options);
            std::string expected;
            loop.appendLines(text, lineEnd.size() == 2, expected, nullptr);
            loop.finish(expected);
            for (const unsigned workers : {1u, 3u}) {
                InputReader reader;
                ASSERT_FALSE(reader.openFile(path));
                DocumentSink document;  // in memory
                ASSERT_EQ(WriteBodyInParallel(options, false, reader, document, workers),
                          BodyEnd::Written);
                EXPECT_TRUE(document.buffer() == expected)
                    << workers << " workers, shift " << shift << ", line end " << lineEnd.size();
            }
        }
    }
}

// A heading that comes again in another chunk, in a chunk a worker converts
// and in one the caller's thread converts (a long quote that allows no cut),
// takes the next number there, as it does in one writer's document: the ids
// stay apart over the whole body, not only within a chunk.
TEST(ParallelStructuredText, NumbersARepeatedHeadingOverTheWholeBody) {
    test::ScratchFolder folder;
    ConversionOptions options;
    options.OutFormat = Format::StructuredText;
    std::string text;
    const auto heading = [&text] { text += "Notes\n=====\n\n"; };
    const auto paragraphs = [&text] {
        for (int i = 0; i < 20000; ++i) text += "A paragraph of text, one of many.\n\n";
    };
    heading();
    paragraphs();
    heading();
    for (int i = 0; i < 100000; ++i) text += "> quoted\n>\n";
    text += ">\n> Notes\n> =====\n\n";
    paragraphs();
    heading();
    const std::string path = folder / "in.txt";
    test::WriteBytes(path, text);
    for (const unsigned workers : {1u, 3u}) {
        InputReader reader;
        ASSERT_FALSE(reader.openFile(path));
        DocumentSink document;  // in memory
        ASSERT_EQ(WriteBodyInParallel(options, false, reader, document, workers), BodyEnd::Written);
        const std::string_view body = document.buffer();
        for (const std::string_view id :
             {"ID=\"notes\"", "ID=\"notes_2\"", "ID=\"notes_3\"", "ID=\"notes_4\""}) {
            const std::size_t at = body.find(id);
            EXPECT_NE(at, std::string_view::npos) << id << ", " << workers << " workers";
            EXPECT_EQ(body.find(id, at + 1), std::string_view::npos) << id << " twice";
        }
        EXPECT_EQ(body.find("ID=\"notes_5\""), std::string_view::npos);
    }
}

// The levels of the headings in `body`, in order: the digit of each start tag.
std::string HeadingLevels(std::string_view body) {
    std::string levels;
    for (std::size_t at = body.find("<H"); at != std::string_view::npos;
         at = body.find("<H", at + 1))
        if (at + 2 < body.size() && body[at + 2] >= '1' && body[at + 2] <= '6')
            levels += body[at + 2];
    return levels;
}

// A heading's level depends on the headings before it, which a worker does
// not see: a first chunk starting at a subsection, deeper headings in chunks
// the workers convert and in a long quote the caller's thread converts, and
// a heading repeated, so that a digit and an id number come together.
TEST(ParallelStructuredText, PlacesHeadingLevelsAsOneWriterDoes) {
    test::ScratchFolder folder;
    ConversionOptions options;
    options.OutFormat = Format::StructuredText;
    std::string text = "Intro\n-----\n\n";
    const auto paragraphs = [&text] {
        for (int i = 0; i < 20000; ++i) text += "A paragraph of text, one of many.\n\n";
    };
    paragraphs();
    text += "Detail\n~~~~~~\n\n";
    paragraphs();
    text += "Intro\n-----\n\n";
    for (int i = 0; i < 100000; ++i) text += "> quoted\n>\n";
    text += ">\n> Deep\n> ^^^^\n\n";
    paragraphs();
    text += "Part\n====\n\nDetail\n~~~~~~\n\n";
    paragraphs();
    const std::string path = folder / "in.txt";
    test::WriteBytes(path, text);
    ASSERT_GE(text.size(), std::size_t{2} << 20);
    LineLoop loop(options);
    std::string expected;
    loop.appendLines(text, false, expected, nullptr);
    loop.finish(expected);
    EXPECT_EQ(HeadingLevels(expected), "232323");
    for (const unsigned workers : {1u, 3u}) {
        InputReader reader;
        ASSERT_FALSE(reader.openFile(path));
        DocumentSink document;  // in memory
        ASSERT_EQ(WriteBodyInParallel(options, false, reader, document, workers), BodyEnd::Written);
        EXPECT_EQ(HeadingLevels(document.buffer()), "232323") << workers << " workers";
        EXPECT_TRUE(document.buffer() == expected) << workers << " workers";
    }
}

// The whole run from the command line (several threads, one pass on the guess
// of LF line ends) and from the window (one thread, a first pass) give the
// same document, also when the input's first CR comes only near its end.
class BothRoads : public testing::TestWithParam<Format> {};

TEST_P(BothRoads, WriteTheSameDocument) {
    test::ScratchFolder folder;
    ConversionOptions options;
    options.OutFormat = GetParam();
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    options.ProgramName = "Quorvel";
    test::RecordingHost host;
    host.webPage = 1;
    host.punctuation = true;
    const std::string lateCr = MixedText("\n") + "one CR\r at the end\n";
    for (const std::string& text : {MixedText("\n"), lateCr}) {
        test::WriteBytes(folder / "in.txt", text);
        ASSERT_EQ(ConvertText(host, options, folder / "in.txt", folder / "window.html", kWindowRun),
                  RunOutcome::Delivered);
        ASSERT_EQ(
            ConvertText(host, options, folder / "in.txt", folder / "line.html", kCommandLineRun),
            RunOutcome::Delivered);
        EXPECT_TRUE(test::ReadBytes(folder / "line.html") ==
                    test::ReadBytes(folder / "window.html"));
        EXPECT_EQ(test::FolderNames(folder.path()),
                  (std::vector<std::string>{"in.txt", "line.html", "window.html"}));
    }
}

// From the window, several threads must show the progress, let events run
// and follow "Remove trailing punctuation" as one thread does: the same
// figures, the same number of yields, and a change made during a yield taking
// effect from the next line on, across chunks and a line longer than any.
TEST_P(BothRoads, FollowTheWindowAsOneThreadDoes) {
    test::ScratchFolder folder;
    ConversionOptions options;
    options.OutFormat = GetParam();
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    constexpr RunPolicy kOneThread{.showsProgress = true};
    for (const std::string_view lineEnd : {"\n", "\r\n"}) {
        test::WriteBytes(folder / "in.txt", MixedText(lineEnd));
        std::vector<std::string> progress[2];
        int yields[2] = {};
        const RunPolicy* const policies[2] = {&kOneThread, &kWindowRun};
        const char* const names[2] = {"one.html", "threads.html"};
        for (int road = 0; road < 2; ++road) {
            test::RecordingHost host;
            host.onYield = [](test::RecordingHost& window) {
                if (window.yields % 37 == 0 || window.yields % 53 == 0)
                    window.punctuation = !window.punctuation;
                return true;
            };
            ASSERT_EQ(ConvertText(host, options, folder / "in.txt", folder / names[road],
                                  *policies[road]),
                      RunOutcome::Delivered);
            progress[road] = host.progress;
            yields[road] = host.yields;
        }
        EXPECT_GT(yields[0], 100);
        EXPECT_EQ(yields[1], yields[0]);
        EXPECT_EQ(progress[1], progress[0]);
        EXPECT_TRUE(test::ReadBytes(folder / names[1]) == test::ReadBytes(folder / names[0]))
            << "line end " << lineEnd.size();
    }
}

// Asked to end during a yield, the threaded run stops at once and leaves no
// file behind.
TEST_P(BothRoads, StopWhenTheWindowEnds) {
    test::ScratchFolder folder;
    ConversionOptions options;
    options.OutFormat = GetParam();
    test::WriteBytes(folder / "in.txt", MixedText("\n"));
    test::RecordingHost host;
    host.onYield = [](test::RecordingHost& window) { return window.yields < 50; };
    EXPECT_EQ(ConvertText(host, options, folder / "in.txt", folder / "out.html", kWindowRun),
              RunOutcome::Cancelled);
    EXPECT_EQ(host.yields, 50);
    EXPECT_EQ(test::FolderNames(folder.path()), (std::vector<std::string>{"in.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, BothRoads,
                         testing::Values(Format::SmartFormat, Format::StructuredText),
                         [](const testing::TestParamInfo<Format>& row) {
                             return std::string(TraitsOf(row.param).name);
                         });

// A file size limit stands in for a full disk, in this test's own process:
// the threaded run fails with the system's reason and keeps the old output.
TEST(ParallelRun, AFullDiskFailsTheRunAndKeepsTheOldOutput) {
    test::ScratchFolder folder;
    ConversionOptions options;
    options.OutFormat = Format::SmartFormat;
    test::RecordingHost host;
    const std::string in = folder / "in.txt";
    const std::string out = folder / "out.html";
    test::WriteBytes(in, MixedText("\n"));
    test::WriteBytes(out, "kept");

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit low{std::size_t{1} << 20, old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    const RunOutcome outcome = ConvertText(host, options, in, out, kCommandLineRun);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(outcome, RunOutcome::Failed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Output File " + out + " could not be written: File too large");
    EXPECT_EQ(test::ReadBytes(out), "kept");
    EXPECT_EQ(test::FolderNames(folder.path()), (std::vector<std::string>{"in.txt", "out.html"}));
}

TEST(ParallelRun, SmallInputsStayOnOneThread) {
    EXPECT_EQ(BodyWorkersFor(1000, 4), 0u);
    EXPECT_LE(BodyWorkersFor(std::size_t{1} << 30, 4), 4u);
}

// Confined to some processors (taskset, a container), a run starts no more
// workers than they can run beside the reading and the writing thread.
TEST(ParallelRun, WorkersFollowTheUsableProcessors) {
    cpu_set_t all;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    struct Case {
        int processors;
        unsigned workers;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{6, 4}}) {
        if (c.processors > CPU_COUNT(&all)) continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t cpu = 0, taken = 0; taken < static_cast<std::size_t>(c.processors); ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &some);
                ++taken;
            }
        ASSERT_EQ(::sched_setaffinity(0, sizeof some, &some), 0);
        const unsigned workers = BodyWorkersFor(std::size_t{1} << 30, 4);
        ::sched_setaffinity(0, sizeof all, &all);
        EXPECT_EQ(workers, c.workers) << c.processors << " processors";
    }
}

}  // namespace
}  // namespace qv
