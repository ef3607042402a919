// Runs the built program in a private folder with its own HOME, config and
// temp folders, and looks at what it leaves behind.
#pragma once

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

using StoredValues = std::vector<std::pair<QString, QString>>;  // "Section/Key", value

class ProgramRun : public testing::Test {
protected:
    ProgramRun() {
        for (const char* folder : {"home", "config", "tmp", "work"})
            QDir(m_dir.path()).mkpath(folder);
    }

    QString folder(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QString work(const QString& name) const { return folder("work") + u'/' + name; }
    QString storePath() const { return folder("config") + QStringLiteral("/Qorvex/Qorvex.conf"); }

    using Environment = std::vector<std::pair<QString, QString>>;

    // Runs the program with `arguments` in the work folder, with `extra`
    // added to its environment.
    RunResult run(const QStringList& arguments, const Environment& extra = {}) const {
        return runProgram(QStringLiteral(QORVEX_BINARY), arguments, nullptr, extra);
    }

    // Runs `program` in the work folder with a private HOME, config and temp
    // folder and the C locale, `extra` added to its environment and `input`
    // (when given) on its standard input.
    RunResult runProgram(const QString& program, const QStringList& arguments,
                         const QByteArray* input, const Environment& extra = {}) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder("home"));
        environment.insert("XDG_CONFIG_HOME", folder("config"));
        environment.insert("TMPDIR", folder("tmp"));
        environment.insert("LC_ALL", "C");
        for (const auto& [name, value] : extra) environment.insert(name, value);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder("work"));
        process.start(program, arguments);
        if (input != nullptr) {
            process.write(*input);
            process.closeWriteChannel();
        }
        RunResult result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "the program did not end normally";
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    // The private folders as bytes, made before a fork: the child then only
    // has to set them (`enter`) before it runs the program.
    struct ChildFolders {
        QByteArray home, config, tmp, work;

        bool enter() const {
            return setenv("HOME", home.constData(), 1) == 0 &&
                   setenv("XDG_CONFIG_HOME", config.constData(), 1) == 0 &&
                   setenv("TMPDIR", tmp.constData(), 1) == 0 && chdir(work.constData()) == 0;
        }
    };

    ChildFolders childFolders() const {
        return {folder("home").toLocal8Bit(), folder("config").toLocal8Bit(),
                folder("tmp").toLocal8Bit(), folder("work").toLocal8Bit()};
    }

    // Runs the program with `arguments` in the private folders, with a
    // terminal as its standard input, output and error, and `extra` added to
    // its environment; `out` is all the terminal showed, `err` stays empty.
    RunResult runOnTerminal(std::vector<const char*> arguments,
                            const Environment& extra = {}) const {
        const ChildFolders folders = childFolders();
        std::vector<std::pair<QByteArray, QByteArray>> variables;
        for (const auto& [name, value] : extra)
            variables.emplace_back(name.toLocal8Bit(), value.toLocal8Bit());
        arguments.insert(arguments.begin(), QORVEX_BINARY);
        arguments.push_back(nullptr);
        int terminal = -1;
        const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
        RunResult result;
        if (child < 0) {
            ADD_FAILURE() << "no terminal for the run";
            return result;
        }
        if (child == 0) {
            if (!folders.enter()) _exit(126);
            for (const auto& [name, value] : variables)
                if (setenv(name.constData(), value.constData(), 1) != 0) _exit(126);
            execv(QORVEX_BINARY, const_cast<char* const*>(arguments.data()));
            _exit(127);
        }
        char buffer[256];
        for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;)
            result.out.append(buffer, static_cast<std::size_t>(n));
        close(terminal);
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            ADD_FAILURE() << "the program did not end normally: " << status;
            return result;
        }
        result.exitCode = WEXITSTATUS(status);
        return result;
    }

    void writeFile(const QString& path, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Stores values the way the program itself does.
    void store(const StoredValues& values) const {
        QSettings settings(storePath(), QSettings::IniFormat);
        for (const auto& [key, value] : values) settings.setValue(key, value);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

    // Every key of the store after a run, as "Section/Key" -> value.
    std::map<QString, QString> stored() const {
        QSettings settings(storePath(), QSettings::IniFormat);
        std::map<QString, QString> values;
        for (const QString& key : settings.allKeys()) values[key] = settings.value(key).toString();
        return values;
    }

    // The names in a folder, sorted.
    QStringList entries(const QString& path) const {
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                    QDir::Name);
    }

    QTemporaryDir m_dir;
};

// A document's lines, each of which must end with CR LF.
inline std::vector<std::string> LinesOf(const QByteArray& document) {
    std::vector<std::string> lines;
    const std::string text = document.toStdString();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a last line without CR LF: " << text.substr(start);
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}
