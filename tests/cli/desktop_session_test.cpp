// The window on real desktops: X11 with a screen reader's bus, and a Wayland compositor.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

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

// Starts Xvfb on a free display; the display's name, or empty when it cannot start.
QString StartXvfb(Server& server) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return {};
    QProcess& process = server.process();
    process.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (!process.waitForStarted(10000)) return {};
    for (int waited = 0; waited < 100 && !process.canReadLine(); ++waited)
        process.waitForReadyRead(100);
    const QByteArray number = process.readLine().trimmed();
    return number.isEmpty() ? QString() : u':' + QString::fromLatin1(number);
}

// A screen reader's view: the window's tree over the AT-SPI bus, read by
// Debian's Python bindings in a session bus of its own.
TEST(DesktopSession, AScreenReaderReadsEveryControlAndHearsTheEndOfARun) {
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (session.isEmpty() || !QFile::exists(python))
        GTEST_SKIP() << "no dbus-run-session or python3";
    Server xvfb;
    const QString display = StartXvfb(xvfb);
    if (display.isEmpty()) GTEST_SKIP() << "Xvfb cannot start here";

    Home home;
    const QString input = home.dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile text(input);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Read to me at www.example.com\r\n");
    }
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess reader;
    reader.setProcessEnvironment(environment);
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start(session, {QStringLiteral("--"), python, QStringLiteral(QORVEX_ATSPI_SCRIPT),
                           QStringLiteral(QORVEX_BINARY), input});
    ASSERT_TRUE(reader.waitForFinished(120000));
    const QByteArray said = reader.readAll();
    if (reader.exitCode() == 77) GTEST_SKIP() << said.toStdString();
    EXPECT_EQ(reader.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("heard: Finished Conversion")) << said.toStdString();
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
    for (int waited = 0; waited < 100 && !QFile::exists(socket); ++waited)
        compositor.process().waitForFinished(100);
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
    ASSERT_TRUE(window.waitForStarted());
    // Start-up stores the options it applies: then the window is up.
    const auto stored = [&home](const char* key) {
        return QSettings(home.store(), QSettings::IniFormat).value(QLatin1StringView(key));
    };
    for (int waited = 0; waited < 200 && !stored("General/Input").isValid(); ++waited)
        window.waitForFinished(50);
    EXPECT_TRUE(stored("General/Input").isValid()) << window.readAllStandardError().toStdString();
    window.terminate();  // the exit path, as a logout takes it
    ASSERT_TRUE(window.waitForFinished(30000));
    EXPECT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();
    EXPECT_EQ(stored("General/PositionLeft").toString(), QStringLiteral("1500"));
    EXPECT_EQ(stored("General/PositionTop").toString(), QStringLiteral("750"));
}

}  // namespace
