// Failures of the system under a run: missing and read-only folders, an output
// that is a folder, unreadable input, a full disk. Each is provoked for real;
// none may deliver anything, beep, or leave a temporary file.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "support/file_bytes.h"
#include "support/recording_host.h"

namespace qv {
namespace {

using test::FolderNames;
using test::ReadBytes;
using test::RecordingHost;
using test::WriteBytes;
using Names = std::vector<std::string>;

constexpr uid_t kNobody = 65534;

// What a run did, as a child process reports it.
struct ChildRun {
    RunOutcome outcome = RunOutcome::Delivered;
    std::string message;
    int beeps = 0;
    bool finished = false;  // the finishing message was printed
};

// Runs one conversion in a child process, after `prepare` (which may lower the
// file size limit or drop root's privileges there without touching the test
// process), and reads back what it did through a pipe.
template <class Prepare>
ChildRun RunInChild(const std::string& input, const std::string& output, Prepare prepare) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        prepare();
        RecordingHost host;
        ConversionOptions options;
        options.OutFormat = Format::SmartFormat;
        const RunOutcome outcome = ConvertText(host, options, input, output, kWindowRun);
        std::string report(1, static_cast<char>('0' + static_cast<int>(outcome)));
        report += static_cast<char>('0' + host.beeps);
        report +=
            !host.progress.empty() && host.progress.back().rfind(" Finished", 0) == 0 ? '1' : '0';
        if (!host.messages.empty()) report += host.messages[0].text;
        if (::write(pipeEnds[1], report.data(), report.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char block[4096];
    for (long n; (n = ::read(pipeEnds[0], block, sizeof block)) > 0;)
        report.append(block, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ChildRun run;
    if (report.size() < 3) {
        ADD_FAILURE() << "the child reported nothing, status " << status;
        return run;
    }
    run.outcome = static_cast<RunOutcome>(report[0] - '0');
    run.beeps = report[1] - '0';
    run.finished = report[2] == '1';
    run.message = report.substr(3);
    return run;
}

// Permissions do not stop root, so the child becomes nobody first.
void BecomeNobodyIfRoot() {
    if (::geteuid() != 0) return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(3);
}

// A folder under /tmp that nobody can reach, whatever the build tree allows.
class SharedFolder {
public:
    SharedFolder() {
        char pattern[] = "/tmp/qorvex-failure-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) m_path = pattern;
        std::filesystem::permissions(m_path, std::filesystem::perms::all);
    }
    ~SharedFolder() {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(std::string_view name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

class ConversionFailure : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes(in, "some text\n");
        std::filesystem::permissions(
            in, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    }
    // The run failed, said so with the reason, and delivered nothing.
    void ExpectWriteFailure(const ChildRun& run, const std::string& output,
                            const std::string& reason) {
        EXPECT_EQ(run.outcome, RunOutcome::Failed);
        EXPECT_EQ(run.message, "Output File " + output + " could not be written: " + reason);
        EXPECT_EQ(run.beeps, 0);
        EXPECT_FALSE(run.finished);
    }
    SharedFolder folder;
    const std::string in = folder / "in.txt";
};

TEST_F(ConversionFailure, MissingOutputFolder) {
    const std::string output = folder / "no such folder/out.html";
    ExpectWriteFailure(RunInChild(in, output, [] {}), output, "No such file or directory");
    EXPECT_EQ(FolderNames(folder.path()), (Names{"in.txt"}));
}

TEST_F(ConversionFailure, OutputPathIsAFolder) {
    std::filesystem::create_directory(folder / "taken");
    ExpectWriteFailure(RunInChild(in, folder / "taken", [] {}), folder / "taken", "Is a directory");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "taken"));
    EXPECT_EQ(FolderNames(folder.path()), (Names{"in.txt", "taken"}));
}

TEST_F(ConversionFailure, ReadOnlyFolder) {
    const std::filesystem::path locked = folder / "locked";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const std::string output = (locked / "out.html").string();
    ExpectWriteFailure(RunInChild(in, output, BecomeNobodyIfRoot), output, "Permission denied");
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

// A rename would replace a read-only file silently; the run refuses as a copy
// over it would.
TEST_F(ConversionFailure, ReadOnlyOutputFile) {
    const std::string output = folder / "out.html";
    WriteBytes(output, "kept");
    std::filesystem::permissions(output, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    ExpectWriteFailure(RunInChild(in, output, BecomeNobodyIfRoot), output, "Permission denied");
    EXPECT_EQ(ReadBytes(output), "kept");
    EXPECT_EQ(FolderNames(folder.path()), (Names{"in.txt", "out.html"}));
}

// The file size limit stands in for a full disk: writes past it fail the
// same way, and the system's reason reaches the message.
TEST_F(ConversionFailure, DiskFullLeavesTheOldOutput) {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "a line of text that fills the disk\n";
    WriteBytes(in, text);
    const std::string output = folder / "out.html";
    WriteBytes(output, "kept");
    const ChildRun run = RunInChild(in, output, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256 * 1024, 256 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ExpectWriteFailure(run, output, "File too large");
    EXPECT_EQ(ReadBytes(output), "kept");
    EXPECT_EQ(FolderNames(folder.path()), (Names{"in.txt", "out.html"}));
}

// Ctrl+C, a crash or a power cut can end a run at any point; the document is
// written unnamed, so nothing is left beside the output even then.
TEST_F(ConversionFailure, KilledRunLeavesNothingBesideTheOutput) {
    const int probe = ::open(folder.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "this file system has no unnamed files";
    ::close(probe);
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "a line of text, enough of them to reach a yield\n";
    WriteBytes(in, text);
    const pid_t child = ::fork();
    if (child == 0) {
        RecordingHost host;
        host.onYield = [](RecordingHost&) {
            ::raise(SIGKILL);
            return true;
        };
        ConversionOptions options;
        options.OutFormat = Format::SmartFormat;
        ConvertText(host, options, in, folder / "out.html", kWindowRun);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run never reached a yield";
    EXPECT_EQ(FolderNames(folder.path()), (Names{"in.txt"}));
}

TEST_F(ConversionFailure, UnreadableInputNamesTheInputAndTheReason) {
    // The kernel refuses to read this file's first page, though it opens.
    const std::string output = folder / "out.html";
    const ChildRun run = RunInChild("/proc/self/mem", output, [] {});
    EXPECT_EQ(run.outcome, RunOutcome::Failed);
    EXPECT_EQ(run.message, "Input File /proc/self/mem could not be read: Input/output error");
    EXPECT_EQ(run.beeps, 0);
    EXPECT_EQ(FolderNames(folder.path()), (Names{"in.txt"}));
}

}  // namespace
}  // namespace qv
