// --stream: each line is converted and written while the input goes on.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "program_run.h"

namespace {

// The program with --stream and `options` on two pipes of its own.
class StreamedRun {
public:
    // Forks once both pipes exist: the child takes one end of each as its standard input and
    // output and becomes the program, the parent keeps the other two. If a pipe cannot be made,
    // m_child stays -1 and started() is false.
    StreamedRun(const QString& home, const QString& config,
                const std::vector<const char*>& options) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        m_child = fork();
        if (m_child == 0) {
            const QByteArray homeBytes = home.toLocal8Bit(), configBytes = config.toLocal8Bit();
            setenv("HOME", homeBytes.constData(), 1);
            setenv("XDG_CONFIG_HOME", configBytes.constData(), 1);
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            // The originals go once dup2 has copied them. in[1] matters most: a child holding a
            // write end of its own input would not see the end when the test closes m_in.
            for (const int fd : {in[0], in[1], out[0], out[1]}) close(fd);
            std::vector<char*> argv{const_cast<char*>(QORVEX_BINARY),
                                    const_cast<char*>("--stream")};
            for (const char* option : options) argv.push_back(const_cast<char*>(option));
            argv.push_back(nullptr);
            execv(QORVEX_BINARY, argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stdio buffers
            // copied from the test process, and finish() then reports 127.
            _exit(127);
        }
        // While the parent held out[1], the reads in finish() could not come to the end of the
        // output.
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }

    ~StreamedRun() {
        // The input closes before the wait, so that a program still reading meets its end. After
        // finish() m_in and m_child are -1 and are skipped.
        if (m_in >= 0) close(m_in);
        if (m_out >= 0) close(m_out);
        if (m_child > 0) waitpid(m_child, nullptr, 0);
    }

    bool started() const { return m_child > 0; }

    void write(std::string_view bytes) const {
        ASSERT_EQ(::write(m_in, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // What the program writes until `expected` has come, within ten seconds.
    std::string readUntil(std::string_view expected) {
        // Searches everything seen since the start, so text that came with an earlier read is
        // found without waiting. After a timeout or the end of the output the caller gets what
        // there is and must search it again.
        while (m_seen.find(expected) == std::string::npos) {
            pollfd ready{m_out, POLLIN, 0};
            if (poll(&ready, 1, 10000) != 1) break;
            char buffer[4096];
            const ssize_t got = read(m_out, buffer, sizeof buffer);
            if (got <= 0) break;
            m_seen.append(buffer, static_cast<std::size_t>(got));
        }
        return m_seen;
    }

    // Closes the input and answers everything written and the exit status.
    std::pair<std::string, int> finish() {
        close(m_in);
        m_in = -1;
        char buffer[4096];
        // Reads to the end before waitpid: a program blocked on a full pipe would not exit.
        for (ssize_t got; (got = read(m_out, buffer, sizeof buffer)) > 0;)
            m_seen.append(buffer, static_cast<std::size_t>(got));
        int status = 0;
        waitpid(m_child, &status, 0);
        m_child = -1;
        return {m_seen, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

private:
    pid_t m_child = -1;
    int m_in = -1, m_out = -1;
    std::string m_seen;
};

}  // namespace

using LiveStream = ProgramRun;

TEST_F(LiveStream, WritesEachLineBeforeTheInputEnds) {
    StreamedRun run(folder("home"), folder("config"),
                    {"--no-store", "-f", "linefeeds", "--fragment", "-"});
    ASSERT_TRUE(run.started());
    run.write("see www.x.com\n");
    // The input is still open here, so finding the line shows that it was not held back until the
    // end.
    EXPECT_NE(run.readUntil("x.com</A> <BR>\r\n").find("x.com</A> <BR>\r\n"), std::string::npos);
    // A lone CR ends its line at once; the LF that comes after it ends nothing.
    run.write("two\r");
    EXPECT_NE(run.readUntil("two <BR>\r\n").find("two <BR>\r\n"), std::string::npos);
    // The LF completes the CR LF begun above. "last" has no line end of its own; the closing of
    // the input finishes it.
    run.write("\nthree\r\nlast");
    const auto [document, status] = run.finish();
    EXPECT_EQ(status, 0);

    // The page a file of the same lines gives.
    const QByteArray same = "see www.x.com\r\ntwo\r\nthree\r\nlast";
    const RunResult whole = runProgram(QStringLiteral(QORVEX_BINARY),
                                       {"--no-store", "-f", "linefeeds", "--fragment", "-"}, &same);
    EXPECT_EQ(document, whole.out);
}

TEST_F(LiveStream, AFormatWritesEachBlockWhenItEnds) {
    StreamedRun run(folder("home"), folder("config"),
                    {"--no-store", "-f", "structured", "--fragment"});
    ASSERT_TRUE(run.started());
    run.write("first line\nsecond line\n");
    run.write("\n");
    const std::string paragraph = run.readUntil("</P>\r\n");
    EXPECT_NE(paragraph.find("first line \r\nsecond line \r\n</P>\r\n"), std::string::npos)
        << paragraph;
    // The list is still open when the input closes, so its closing tag can come only from
    // finish().
    run.write("* item\n");
    const auto [document, status] = run.finish();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(document.ends_with("</UL>\r\n")) << document;
}

TEST_F(LiveStream, ReadsStandardInputAndWritesStandardOutputOnly) {
    writeFile(work("notes.txt"), "Hello\r\n");
    // Each row breaks the rule in one way: a named input, an output file, an output folder.
    for (const QStringList& arguments :
         {QStringList{"--stream", "notes.txt"}, QStringList{"--stream", "-o", "out.html", "-"},
          QStringList{"--stream", "-d", "pages", "-"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find("--stream reads standard input"), std::string::npos)
            << result.err;
        EXPECT_EQ(entries(folder("work")), QStringList{"notes.txt"});
    }
}
