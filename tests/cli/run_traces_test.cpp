// A run of the options form leaves nothing behind but its documents, even
// when it is killed halfway.
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "program_run.h"

using RunTraces = ProgramRun;

TEST_F(RunTraces, AKilledRunLeavesNoFileBehind) {
    store({{"General/Title", "Stored"}});
    const QByteArray storeBefore = bytesOf(storePath());
    const ChildFolders folders = childFolders();
    int input[2];
    ASSERT_EQ(pipe(input), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!folders.enter() || dup2(input[0], STDIN_FILENO) < 0) _exit(126);
        close(input[0]);
        close(input[1]);
        execl(QORVEX_BINARY, QORVEX_BINARY, "--title", "Given", "--fragment", "--no-www", "-f",
              "list", "--font-size", "3", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input[0]);
    // Once the run reads its input its options are in place: that is when
    // a copy of them would exist.
    ASSERT_EQ(write(input[1], "Hello\n", 6), 6);
    int unread = 6;
    for (int i = 0; i < 1000 && unread > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(ioctl(input[1], FIONREAD, &unread), 0);
    }
    EXPECT_EQ(unread, 0) << "the run never read its input";
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(input[1]);

    EXPECT_EQ(entries(folder("tmp")), QStringList());
    EXPECT_EQ(entries(folder("work")), QStringList());
    EXPECT_EQ(entries(folder("config") + "/Qorvex"), QStringList{"Qorvex.conf"});
    EXPECT_EQ(bytesOf(storePath()), storeBefore);
}
