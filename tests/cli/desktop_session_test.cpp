// The window on real desktops: X11 with a screen reader's bus, and a Wayland compositor.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>

namespace {

// A private home with its settings store, and a runtime folder only its user may enter.
struct Home {
    QTemporaryDir dir;
    QString store() const { return dir.filePath(QStringLiteral("config/Qorvex/Qorvex.conf")); }
    QString runtime() const { return dir.filePath(QStringLiteral("run")); }

    QProcessEnvironment environment() const {
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        return environment;
    }
};

// A program of the desktop, started for one test and ended with it.
class Server {
public:
    ~Server() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished();
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

// How long a desktop program may take to come up. Every wait polls for what
// it waits on, so a quick machine never waits this long; a loaded one gets time.
constexpr int kPatienceMs = 120000;

// Starts Xvfb on a free display; the display's name, or empty when it cannot start.
QString StartXvfb(Server& server) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return {};
    QProcess& process = server.process();
    process.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (!process.waitForStarted(kPatienceMs)) return {};
    // Xvfb writes the display's number once it takes clients.
    const QDeadlineTimer deadline(kPatienceMs);
    while (!process.canReadLine() && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForReadyRead(
            static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
    const QByteArray number = process.readLine().trimmed();
    return number.isEmpty() ? QString() : u':' + QString::fromLatin1(number);
}

// Runs one of the desktop scripts beside this test with /usr/bin/python3 on
// `display` (inside `wrapper` when given), handing it the built program and a
// small input in `home`. The test skips when the script finds the desktop
// lacks what it needs (status 77); what the script says is printed either way.
void RunDesktopScript(const Home& home, const QString& display, const QString& script,
                      const QStringList& wrapper = {}) {
    const QString input = home.dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile text(input);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Read to me at www.example.com\r\n");
    }
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QStringList command = wrapper;
    command << QStringLiteral("/usr/bin/python3") << script << QStringLiteral(QORVEX_BINARY)
            << input;
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(command.takeFirst(), command);
    // The script bounds each of its own waits; this only catches a hang.
    ASSERT_TRUE(run.waitForFinished(280000)) << run.readAll().toStdString();
    const std::string said = run.readAll().toStdString();
    if (run.exitCode() == 77) GTEST_SKIP() << said;
    EXPECT_EQ(run.exitCode(), 0) << said;
    std::cout << said;
}

// The bar under an X11 window manager, moved by the window manager itself:
// the mouse goes through the X server, and the server tells where the window went.
TEST(DesktopSession, UnderAWindowManagerTheBarMovesWithTheMouse) {
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty() || !QFile::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "no openbox or python3";
    Server xvfb;
    const QString display = StartXvfb(xvfb);
    if (display.isEmpty()) GTEST_SKIP() << "Xvfb cannot start here";
    Home home;
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    Server manager;
    manager.process().setProcessEnvironment(environment);
    manager.process().setProcessChannelMode(QProcess::MergedChannels);
    manager.process().start(openbox, {QStringLiteral("--sm-disable")});
    if (!manager.process().waitForStarted(kPatienceMs)) GTEST_SKIP() << "openbox cannot start here";
    RunDesktopScript(home, display, QStringLiteral(QORVEX_X11_MOVE_SCRIPT));
    if (HasFailure()) std::cout << manager.process().readAll().toStdString();
}

// A screen reader's view: the window's tree over the AT-SPI bus, read by
// Debian's Python bindings in a session bus of its own.
TEST(DesktopSession, AScreenReaderReadsEveryControlAndHearsTheEndOfARun) {
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (session.isEmpty() || !QFile::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "no dbus-run-session or python3";
    Server xvfb;
    const QString display = StartXvfb(xvfb);
    if (display.isEmpty()) GTEST_SKIP() << "Xvfb cannot start here";
    Home home;
    RunDesktopScript(home, display, QStringLiteral(QORVEX_ATSPI_SCRIPT),
                     {session, QStringLiteral("--")});
}

// Under a Wayland compositor the window opens, and since the compositor
// tells no program where its windows are, the place stored is kept.
TEST(DesktopSession, UnderWaylandTheWindowOpensAndKeepsItsStoredPlace) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) GTEST_SKIP() << "no weston";
    Home home;
    const QProcessEnvironment environment = home.environment();
    Server compositor;
    compositor.process().setProcessEnvironment(environment);
    compositor.process().setProcessChannelMode(QProcess::MergedChannels);
    compositor.process().start(
        weston, {QStringLiteral("--backend=headless-backend.so"),
                 QStringLiteral("--socket=qorvex-test"), QStringLiteral("--idle-time=0")});
    const QString socket = QDir(home.runtime()).filePath(QStringLiteral("qorvex-test"));
    for (const QDeadlineTimer deadline(kPatienceMs);
         !QFile::exists(socket) && !deadline.hasExpired() &&
         compositor.process().state() != QProcess::NotRunning;)
        compositor.process().waitForFinished(50);
    if (!QFile::exists(socket))
        GTEST_SKIP() << "weston cannot start here: "
                     << compositor.process().readAll().toStdString();

    {
        QSettings stored(home.store(), QSettings::IniFormat);
        stored.setValue(QStringLiteral("General/PositionLeft"), 1500);
        stored.setValue(QStringLiteral("General/PositionTop"), 750);
    }
    QProcessEnvironment onWayland = environment;
    onWayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("qorvex-test"));
    onWayland.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    QProcess window;
    window.setProcessEnvironment(onWayland);
    window.start(QStringLiteral(QORVEX_BINARY), {});
    ASSERT_TRUE(window.waitForStarted(kPatienceMs));
    // Start-up stores the options it applies: then the window is up.
    const auto stored = [&home](const char* key) {
        return QSettings(home.store(), QSettings::IniFormat).value(QLatin1StringView(key));
    };
    for (const QDeadlineTimer deadline(kPatienceMs); !stored("General/Input").isValid() &&
                                                     !deadline.hasExpired() &&
                                                     window.state() == QProcess::Running;)
        window.waitForFinished(50);
    EXPECT_TRUE(stored("General/Input").isValid()) << window.readAllStandardError().toStdString();
    window.terminate();  // the exit path, as a logout takes it
    ASSERT_TRUE(window.waitForFinished(kPatienceMs));
    EXPECT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();
    EXPECT_EQ(stored("General/PositionLeft").toString(), QStringLiteral("1500"));
    EXPECT_EQ(stored("General/PositionTop").toString(), QStringLiteral("750"));
}

}  // namespace
