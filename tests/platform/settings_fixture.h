// A settings store on a private INI file, and readable QString failures.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/settings_store.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class SettingsFile : public testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Qorvex.conf")); }

    void writeFile(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Puts a folder in the place of every copy the store may keep.
    void takeEveryCopyName() const {
        for (const char* name : {"Qorvex.conf.bak", "Qorvex.conf.2.bak", "Qorvex.conf.3.bak",
                                 "Qorvex.conf.4.bak", "Qorvex.conf.5.bak"})
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(QString::fromLatin1(name)));
    }

    // Opens (or reopens) the store on the file; warnings are collected.
    qv::SettingsStore& open() {
        m_store.reset();
        m_settings = std::make_unique<QSettings>(path(), QSettings::IniFormat);
        m_store = std::make_unique<qv::SettingsStore>(
            *m_settings, [this](const QString& line) { warnings << line; });
        return *m_store;
    }

    // Writes what is pending and lets go of the file.
    void close() {
        if (m_store) m_store->flush();
        m_store.reset();
        m_settings.reset();
    }

    QTemporaryDir m_dir;
    QStringList warnings;

private:
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<qv::SettingsStore> m_store;
};
