// Where the document may go: a pipe, a device or a descriptor the program was
// given is written where it is; the input itself and closed standard streams
// are refused before anything is written.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <string>

#include "program_run.h"

namespace {

class OutputPlace : public ProgramRun {
protected:
    OutputPlace() { writeFile(work("a.txt"), "Hello\r\n"); }

    // Runs `script` in a shell in the work folder, "$0" being the program.
    RunResult runInShell(const QString& script) const {
        return runProgram(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), script, QStringLiteral(QORVEX_BINARY)}, nullptr);
    }

    mode_t typeOf(const QString& name) const {
        struct stat status {};
        return ::lstat(work(name).toLocal8Bit().constData(), &status) == 0 ? status.st_mode & S_IFMT
                                                                           : 0;
    }

    // Every name in the work folder, pipes and devices included.
    QStringList allEntries() const {
        return QDir(folder("work"))
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    static bool isPage(const QByteArray& bytes) {
        return bytes.startsWith("<HTML>\r\n") && bytes.contains("Hello") &&
               bytes.endsWith("</HTML>\r\n");
    }
};

TEST_F(OutputPlace, NamedPipeGetsTheDocumentAndStaysAPipe) {
    ASSERT_EQ(::mkfifo(work("pipe").toLocal8Bit().constData(), 0600), 0);
    // The reader gives up after a while, so that a pipe replaced by a file
    // fails the test rather than hanging it.
    const RunResult result = runInShell(
        "timeout 20 cat pipe > got & \"$0\" -o pipe a.txt; status=$?; wait; exit $status");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(typeOf("pipe"), S_IFIFO);
    EXPECT_TRUE(isPage(bytesOf(work("got")))) << bytesOf(work("got")).toStdString();
    EXPECT_EQ(allEntries(), (QStringList{"a.txt", "got", "pipe"}));
}

TEST_F(OutputPlace, DeviceIsWrittenAndStaysADevice) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a device node";
    // A node of the null device of our own, in the test's folder.
    ASSERT_EQ(::mknod(work("sink").toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    const RunResult result = run({"-o", "sink", "a.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(typeOf("sink"), S_IFCHR);
    EXPECT_EQ(allEntries(), (QStringList{"a.txt", "sink"}));
}

// Names of a descriptor the program was given write into that descriptor,
// here the pipe the test reads.
class InheritedName : public OutputPlace, public testing::WithParamInterface<const char*> {};

TEST_P(InheritedName, WritesIntoTheDescriptor) {
    const RunResult result = run({"-o", GetParam(), "a.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(isPage(QByteArray::fromStdString(result.out))) << result.out;
}

INSTANTIATE_TEST_SUITE_P(Names, InheritedName,
                         testing::Values("/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::to_string(row.index);
                         });

TEST_F(OutputPlace, StandardOutputOpenedForAppendingKeepsWhatItHeld) {
    writeFile(work("log"), "earlier\n");
    const RunResult result =
        runInShell("\"$0\" -o /dev/stdout a.txt >> log && \"$0\" -o - a.txt >> log");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const QByteArray log = bytesOf(work("log"));
    EXPECT_TRUE(log.startsWith("earlier\n<HTML>\r\n")) << log.toStdString();
    EXPECT_EQ(log.count("<HTML>"), 2);
}

// The output that is the input, by its own name or through a link, is refused
// and the text kept.
struct SameFileRow {
    const char* name;
    const char* script;
    const char* message;
    friend void PrintTo(const SameFileRow& row, std::ostream* os) { *os << row.name; }
};

class OutputIsInput : public OutputPlace, public testing::WithParamInterface<SameFileRow> {};

TEST_P(OutputIsInput, IsRefusedAndTheTextKept) {
    ASSERT_TRUE(QFile::link("a.txt", work("link.html")));
    ASSERT_TRUE(QFile::link("a.txt", work("a.txt.html")));
    const RunResult result = runInShell(GetParam().script);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, GetParam().message);
    EXPECT_EQ(bytesOf(work("a.txt")), "Hello\r\n");
    EXPECT_EQ(entries(folder("work")), (QStringList{"a.txt", "a.txt.html", "link.html"}));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, OutputIsInput,
    testing::Values(SameFileRow{"OwnName", "\"$0\" -o a.txt a.txt",
                                "Qorvex: a.txt: the output would replace the input\n"
                                "Qorvex: 1 of 1 files not converted\n"},
                    SameFileRow{"Link", "\"$0\" -o link.html -- a.txt",
                                "Qorvex: link.html: the output would replace the input\n"
                                "Qorvex: 1 of 1 files not converted\n"},
                    SameFileRow{"StandardStreams", "\"$0\" - < a.txt >> a.txt",
                                "Qorvex: standard output: the output would replace the input\n"
                                "Qorvex: 1 of 1 files not converted\n"},
                    SameFileRow{"ClassicForm", "\"$0\" a.txt",
                                "Output File a.txt.html is the input file\n"}),
    [](const testing::TestParamInfo<SameFileRow>& row) { return std::string(row.param.name); });

// A stream closed by whoever started us is refused, never read or written as
// whatever file took its number.
TEST_F(OutputPlace, ClosedStandardStreamsAreRefusedAtOnce) {
    for (const auto& [script, message] :
         {std::pair{"timeout 20 \"$0\" - <&-", "Qorvex: standard input is closed\n"},
          std::pair{"timeout 20 \"$0\" -o x.html - <&-", "Qorvex: standard input is closed\n"},
          std::pair{"timeout 20 \"$0\" - <&- >&-", "Qorvex: standard input is closed\n"},
          std::pair{"timeout 20 \"$0\" -o - a.txt >&-", "Qorvex: standard output is closed\n"}}) {
        const RunResult result = runInShell(script);
        EXPECT_EQ(result.exitCode, 2) << script;
        EXPECT_EQ(result.err, std::string(message) + "Qorvex: 1 of 1 files not converted\n")
            << script;
    }
    EXPECT_EQ(entries(folder("work")), QStringList{"a.txt"});
}

}  // namespace
