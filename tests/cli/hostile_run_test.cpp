// The command-line road under limits and signals that end or starve a run:
// each is reported or ends the program, and nothing is left beside the output.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFileInfo>
#include <csignal>
#include <string>

#include "program_run.h"

namespace {

class HostileRun : public ProgramRun {
protected:
    // Runs `script` in a shell in the work folder, "$0" being the program and
    // "$1" `argument`; answers the shell's status (128 + N for a signal N).
    RunResult runInShell(const QString& script, const QString& argument,
                         const Environment& extra = {}) const {
        return runProgram(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), script, QStringLiteral(QORVEX_BINARY), argument},
                          nullptr, extra);
    }
};

// The sanitizers reserve terabytes of address space for their shadow memory,
// so a program of the sanitizer build cannot start under `ulimit -v`.
#ifdef QORVEX_SANITIZED
constexpr bool kAddressSpaceLimits = false;
#else
constexpr bool kAddressSpaceLimits = true;
#endif
constexpr const char* kNoAddressSpaceLimits = "ulimit -v stops the sanitizers' start-up";

TEST_F(HostileRun, MemoryThatRunsOutIsReportedAndLeavesNothing) {
    if (!kAddressSpaceLimits) GTEST_SKIP() << kNoAddressSpaceLimits;
    // One piece of 64 MiB is held whole, in a buffer that grows by doubling:
    // about 200 MB at its peak, where start-up takes less than 100 MB.
    writeFile(work("amps.txt"), QByteArray(64 << 20, '&'));
    const RunResult result = runInShell("ulimit -v 160000; \"$0\" \"$1\"", "amps.txt");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "Not enough memory to convert amps.txt\n");
    EXPECT_EQ(entries(folder("work")), QStringList{"amps.txt"});
}

TEST_F(HostileRun, MemoryThatRunsOutOnTheOptionsFormFailsThatFileAlone) {
    if (!kAddressSpaceLimits) GTEST_SKIP() << kNoAddressSpaceLimits;
    writeFile(work("amps.txt"), QByteArray(64 << 20, '&'));
    writeFile(work("notes.txt"), "Hello\r\n");
    const RunResult result =
        runInShell("ulimit -v 160000; \"$0\" -j 1 -- \"$1\" notes.txt", "amps.txt");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("Qorvex: amps.txt: not enough memory to convert it\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(entries(folder("work")), (QStringList{"amps.txt", "notes.txt", "notes.txt.html"}));
}

TEST_F(HostileRun, FileSizeLimitIsAWriteFailureWithItsReason) {
    writeFile(work("notes.txt"), QByteArray(420 << 10, 'x').replace(60, 1, "\n"));
    const RunResult result = runInShell("ulimit -f 100; \"$0\" \"$1\"", "notes.txt");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "Output File notes.txt.html could not be written: File too large\n");
    EXPECT_EQ(entries(folder("work")), QStringList{"notes.txt"});
}

// Where unnamed files do not exist (network and FAT file systems) the document
// is written under a hidden name; a signal that ends the run removes it.
class EndSignal : public HostileRun, public testing::WithParamInterface<int> {};

TEST_P(EndSignal, RemovesTheHiddenTemporaryFile) {
    writeFile(work("notes.txt"), "Hello\r\n");
    writeFile(work("notes.txt.html"), "old page");
    const Environment extra{{"LD_PRELOAD", QORVEX_UNNAMED_FILES_OFF},
                            {"QORVEX_TEST_SIGNAL", QString::number(GetParam())}};
    const RunResult result = runInShell("\"$0\" \"$1\"", "notes.txt", extra);
    EXPECT_EQ(result.exitCode, 128 + GetParam()) << "ends as the signal's default action would";
    EXPECT_EQ(entries(folder("work")), (QStringList{"notes.txt", "notes.txt.html"}));
    EXPECT_EQ(bytesOf(work("notes.txt.html")), "old page");
}

// The options form converts several files at once: each hidden file is removed.
TEST_P(EndSignal, RemovesTheHiddenFilesOfRunsAtOnce) {
    writeFile(work("a.txt"), "Hello\r\n");
    writeFile(work("b.txt"), "Bye\r\n");
    const Environment extra{{"LD_PRELOAD", QORVEX_UNNAMED_FILES_OFF},
                            {"QORVEX_TEST_SIGNAL", QString::number(GetParam())}};
    const RunResult result = runInShell("\"$0\" -j 2 -- \"$1\" b.txt", "a.txt", extra);
    EXPECT_EQ(result.exitCode, 128 + GetParam());
    const QStringList left = entries(folder("work"));
    for (const QString& name : left) EXPECT_FALSE(name.endsWith(".part")) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const testing::TestParamInfo<int>& row) {
                             return std::string(sigabbrev_np(row.param));
                         });

// Standard input spooled into a small temporary folder: the spool stops
// while room is left for everyone else, and leaves nothing there.
TEST_F(HostileRun, StandardInputThatWouldFillTheDiskIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can mount a small file system";
    const QByteArray tmp = folder("tmp").toLocal8Bit();
    if (::mount("tmpfs", tmp.constData(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "no file system can be mounted here";
    struct Unmount {
        const QByteArray& path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{tmp};
    writeFile(work("big.txt"), QByteArray(10 << 20, 'x'));
    const RunResult result = runInShell("cat \"$1\" | \"$0\" -", "big.txt");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "Qorvex: not enough space to hold standard input\n"
              "Qorvex: 1 of 1 files not converted\n");
    EXPECT_EQ(result.out, "");
    struct statvfs space {};
    ASSERT_EQ(::statvfs(tmp.constData(), &space), 0);
    EXPECT_EQ(space.f_bfree, space.f_blocks) << "the spool's blocks are given back";
    EXPECT_EQ(entries(folder("tmp")), QStringList());
}

// No descriptor left for one input (the other jobs hold them): the reason is
// the one its opening met, never "not found" from a second look.
TEST_F(HostileRun, InputThatFindsNoDescriptorLeftSaysSo) {
    writeFile(work("a.txt"), "Hello\r\n");
    writeFile(work("b.txt"), "Bye\r\n");
    const Environment extra{{"LD_PRELOAD", QORVEX_UNNAMED_FILES_OFF},
                            {"QORVEX_TEST_NO_DESCRIPTOR", "b.txt"}};
    const RunResult result = runInShell("\"$0\" -j 1 -- \"$1\" b.txt", "a.txt", extra);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "Qorvex: b.txt: Too many open files\nQorvex: 1 of 2 files not converted\n");
    EXPECT_EQ(entries(folder("work")), (QStringList{"a.txt", "a.txt.html", "b.txt"}));
}

TEST_F(HostileRun, WithoutUnnamedFilesAnUninterruptedRunDelivers) {
    writeFile(work("notes.txt"), "Hello\r\n");
    const Environment extra{{"LD_PRELOAD", QORVEX_UNNAMED_FILES_OFF}};
    const RunResult result = runInShell("\"$0\" \"$1\"", "notes.txt", extra);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(entries(folder("work")), (QStringList{"notes.txt", "notes.txt.html"}));
}

}  // namespace

namespace {

// A writable output in a folder that takes no new file: the document is
// finished elsewhere and only then written over the output.
TEST_F(HostileRun, ReadOnlyFolderStillTakesTheWritableOutput) {
    writeFile(work("notes.txt"), "Hello\r\n");
    writeFile(work("notes.txt.html"), "old page");
    const Environment extra{{"LD_PRELOAD", QORVEX_UNNAMED_FILES_OFF},
                            {"QORVEX_TEST_FOLDER_REFUSES", folder("work")}};
    const RunResult result = runInShell("\"$0\" \"$1\"", "notes.txt", extra);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const QByteArray page = bytesOf(work("notes.txt.html"));
    EXPECT_TRUE(page.startsWith("<HTML>\r\n") && page.contains("\r\nHello \r\n"))
        << page.toStdString();
    EXPECT_EQ(entries(folder("work")), (QStringList{"notes.txt", "notes.txt.html"}));
    EXPECT_EQ(entries(folder("tmp")), QStringList());
}

// No room to write the new page over the old one: it is found before the old
// page changes, which stays whole.
TEST_F(HostileRun, ReadOnlyFolderOnAFullDiskKeepsTheOldPage) {
    writeFile(work("notes.txt"), QByteArray(300 << 10, 'x').replace(60, 1, "\n"));
    writeFile(work("notes.txt.html"), "old page");
    const Environment extra{
        {"LD_PRELOAD", QORVEX_UNNAMED_FILES_OFF},
        {"QORVEX_TEST_FOLDER_REFUSES", folder("work")},
        {"QORVEX_TEST_FULL", QFileInfo(work("notes.txt.html")).canonicalFilePath()}};
    const RunResult result = runInShell("\"$0\" \"$1\"", "notes.txt", extra);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "Output File notes.txt.html could not be written: No space left on device\n");
    EXPECT_EQ(bytesOf(work("notes.txt.html")), "old page");
    EXPECT_EQ(entries(folder("work")), (QStringList{"notes.txt", "notes.txt.html"}));
    EXPECT_EQ(entries(folder("tmp")), QStringList());
}

// A signal that arrives while the new page is written over the old one waits
// for the copy: the output is the whole new page, and the program then ends
// as the signal's default action would.
TEST_P(EndSignal, InTheCopyOverTheOutputWaitsForItsEnd) {
    writeFile(work("notes.txt"), QByteArray(300 << 10, 'x').replace(60, 1, "\n"));
    writeFile(work("notes.txt.html"), "old page");
    const Environment extra{
        {"LD_PRELOAD", QORVEX_UNNAMED_FILES_OFF},
        {"QORVEX_TEST_FOLDER_REFUSES", folder("work")},
        {"QORVEX_TEST_SIGNAL", QString::number(GetParam())},
        {"QORVEX_TEST_SIGNAL_AT", QFileInfo(work("notes.txt.html")).canonicalFilePath()}};
    const RunResult result = runInShell("\"$0\" \"$1\"", "notes.txt", extra);
    EXPECT_EQ(result.exitCode, 128 + GetParam());
    const QByteArray page = bytesOf(work("notes.txt.html"));
    EXPECT_TRUE(page.startsWith("<HTML>\r\n") && page.endsWith("</HTML>\r\n"))
        << page.left(100).toStdString() << " ... " << page.right(100).toStdString();
    EXPECT_EQ(entries(folder("work")), (QStringList{"notes.txt", "notes.txt.html"}));
}

}  // namespace
