// The program started without a file where no window can be shown.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The defaults describe a program that did not end by itself; RunWithout returns them after a
// timeout, and the check for a normal end then fails.
struct Ended {
    bool normally = false;
    int status = -1;
    QByteArray out, err;
};

// This process's environment with `home` as the user's home and settings folder.
QProcessEnvironment WithHome(const QTemporaryDir& home) {
    // Settings land in config/Qorvex/Qorvex.conf under the temporary home, so the tests neither
    // read nor change those of the user who runs them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    return environment;
}

// Runs the program without arguments in an environment without any display,
// then with the variables in `display` set.
Ended RunWithout(const QTemporaryDir& home,
                 std::initializer_list<std::pair<const char*, const char*>> display) {
    QProcessEnvironment environment = WithHome(home);
    // Removal comes first, so that the test sees only the variables it asked for. A display or
    // platform inherited from the desktop would otherwise let the window open.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : display)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QORVEX_BINARY), {});
    Ended ended;
    if (!process.waitForFinished(60000)) {
        // The second wait collects the killed process before its QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return ended;
    }
    ended.normally = process.exitStatus() == QProcess::NormalExit;
    ended.status = process.exitCode();
    ended.out = process.readAllStandardOutput();
    ended.err = process.readAllStandardError();
    return ended;
}

// A failed ASSERT leaves only this function, so a caller with several runs still goes on to the
// next.
void ExpectOneLineWithTheHint(const Ended& ended) {
    // Qt aborts when it cannot start a platform plugin, and QProcess would report that as a crash.
    ASSERT_TRUE(ended.normally) << "no crash, no core dump";
    EXPECT_NE(ended.status, 0);
    EXPECT_TRUE(ended.out.isEmpty());
    // One line break in total, and that at the very end, means exactly one line.
    EXPECT_EQ(ended.err.count('\n'), 1) << ended.err.toStdString();
    EXPECT_TRUE(ended.err.endsWith('\n'));
    EXPECT_TRUE(ended.err.contains("Qorvex FILE")) << ended.err.toStdString();
}

TEST(WindowRoad, WithoutADisplayItSaysSoInOneLine) {
    const QTemporaryDir home;
    ExpectOneLineWithTheHint(RunWithout(home, {}));
}

// This relies on nothing listening at display :97 or at the named Wayland socket. The second run
// also forces the Wayland platform.
TEST(WindowRoad, ADisplayThatCannotBeReachedEndsTheSameWay) {
    const QTemporaryDir home;
    ExpectOneLineWithTheHint(RunWithout(home, {{"DISPLAY", ":97"}}));
    ExpectOneLineWithTheHint(RunWithout(
        home, {{"WAYLAND_DISPLAY", "qorvex-test-none"}, {"QT_QPA_PLATFORM", "wayland"}}));
}

TEST(WindowRoad, WithoutTheWindowModuleItNamesThePackage) {
    // The program alone, as the command line's package installs it.
    const QTemporaryDir home;
    const QTemporaryDir bin;
    const QString alone = bin.filePath(QStringLiteral("Qorvex"));
    // QFile::copy carries the permissions over, so the copy can be executed. Its folder holds
    // nothing else.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QORVEX_BINARY), alone));
    QProcessEnvironment environment = WithHome(home);
    // The offscreen platform needs no display, so a missing display cannot be the reason for the
    // failure.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both ways of asking for the window, by default and by flag, must end with the same message.
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("--window")}}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(alone, arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardError(),
                  "Qorvex: the window is in the package qorvex-window; install it with: "
                  "apt install qorvex-window\n")
            << arguments.join(u' ').toStdString();
    }
}

TEST(WindowRoad, TheSystemEndingTheProgramTakesTheExitPath) {
    const QTemporaryDir home;
    QProcessEnvironment environment = WithHome(home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QORVEX_BINARY), {});
    ASSERT_TRUE(process.waitForStarted());
    // Start-up stores the options it applies; once they are on disk the
    // window is up and running its event loop.
    const QString store = home.filePath(QStringLiteral("config/Qorvex/Qorvex.conf"));
    // This waits for at most 200 times 50 ms, ten seconds. Waiting on the process serves as the
    // pause; once it has ended the calls return at once, so an early exit does not use up the
    // time.
    for (int waited = 0; waited < 200 && !QFile::exists(store); ++waited)
        process.waitForFinished(50);
    ASSERT_TRUE(QFile::exists(store));
    process.terminate();  // SIGTERM, as a shutdown or logout sends
    ASSERT_TRUE(process.waitForFinished(30000));
    // A SIGTERM left to its default action would be reported as a crash, so a normal end with
    // status 0 shows that the program handled it.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // The store is opened only after the program has ended, so it is read in its final state.
    const QSettings stored(store, QSettings::IniFormat);
    EXPECT_TRUE(stored.contains(QStringLiteral("General/PositionLeft")));
    EXPECT_TRUE(stored.contains(QStringLiteral("Files/Out4")));
}

// "Open with" from a file manager: the window opens with the file as its
// input, which turns the input choice to File (stored as it changes).
TEST(WindowRoad, WindowFlagOpensTheWindowOnTheFile) {
    const QTemporaryDir home;
    const QString store = home.filePath(QStringLiteral("config/Qorvex/Qorvex.conf"));
    {
        // The inner scope matters: the destructor of QSettings writes the value to disk before the
        // program starts. Beginning with 0 means that a 1 can only come from the program.
        QSettings stored(store, QSettings::IniFormat);
        stored.setValue(QStringLiteral("General/Input"), 0);  // the clipboard
    }
    QProcessEnvironment environment = WithHome(home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QORVEX_BINARY),
                  {QStringLiteral("--window"), home.filePath(QStringLiteral("notes.txt"))});
    ASSERT_TRUE(process.waitForStarted());
    // Each call makes a new QSettings, which picks up what the other process has written since.
    const auto input = [&store] {
        return QSettings(store, QSettings::IniFormat)
            .value(QStringLiteral("General/Input"))
            .toString();
    };
    for (int waited = 0; waited < 200 && input() != QStringLiteral("1"); ++waited)
        process.waitForFinished(50);
    EXPECT_EQ(input(), QStringLiteral("1"));
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
}

// Qt's own options choose the platform, the style, the direction: the window
// opens with them, on its own or on a file.
TEST(WindowRoad, QtsOwnOptionsOpenTheWindow) {
    // The platform comes from the arguments alone, as the variables are removed below. The second
    // row mixes both spellings of an option with --window and a file.
    const QStringList rows[] = {
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
         QStringLiteral("fusion")},
        {QStringLiteral("-style=fusion"), QStringLiteral("-reverse"), QStringLiteral("-platform"),
         QStringLiteral("offscreen"), QStringLiteral("--window"), QStringLiteral("notes.txt")},
    };
    for (const QStringList& arguments : rows) {
        const QTemporaryDir home;
        QProcessEnvironment environment = WithHome(home);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.start(QStringLiteral(QORVEX_BINARY), arguments);
        ASSERT_TRUE(process.waitForStarted());
        const QString store = home.filePath(QStringLiteral("config/Qorvex/Qorvex.conf"));
        for (int waited = 0; waited < 200 && !QFile::exists(store); ++waited)
            process.waitForFinished(50);
        // EXPECT lets the test go on and end the program. The error text streamed here is read
        // only on failure, so otherwise it is still there for the last check.
        EXPECT_TRUE(QFile::exists(store)) << process.readAllStandardError().toStdString();
        process.terminate();
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(process.readAllStandardError().contains("Unknown option"));
    }
}

// The refusal comes without a window: the process ends by itself with status 2 and needs no
// SIGTERM.
TEST(WindowRoad, WindowFlagTakesOneFileAtMost) {
    QProcess process;
    process.start(QStringLiteral(QORVEX_BINARY),
                  {QStringLiteral("--window"), QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(process.readAllStandardError(), "Qorvex: --window opens one file at most\n");
}

}  // namespace
