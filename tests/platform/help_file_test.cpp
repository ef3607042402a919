/*
 * Checks which path the help lookup gives. A .hlp file beside the executable, under the
 * executable's own name, comes first. An HTML manual in the package's documentation folder is used
 * only when that one is absent. The fixture lays out a temporary bin and share/doc tree, and a
 * test creates just the files its case needs before it calls lookUp.
 */
#include "platform/help_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Holds only while the test program itself is built under the name platform_tests.
TEST(HelpFile, SitsBesideTheExecutableUnderItsName) {
    const QString expected = QCoreApplication::applicationDirPath() + "/platform_tests.hlp";
    EXPECT_EQ(qv::HelpFilePath().toStdString(), expected.toStdString());
}

// An installation as a package lays it out: the program in bin/, its manual
// with the package's documentation.
class InstalledHelpFile : public testing::Test {
protected:
    InstalledHelpFile() {
        QDir(m_root.path()).mkpath("usr/bin");
        QDir(m_root.path()).mkpath("usr/share/doc/qorvex");
    }

    QString path(const char* relative) const {
        return m_root.filePath(QString::fromLatin1(relative));
    }
    // ASSERT_TRUE needs a function returning void, and its failure leaves only touch, not the
    // calling test.
    static void touch(const QString& file) { ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly)); }
    // No file is created at usr/bin/Qorvex, so the lookup has to work from the path alone.
    std::string lookUp() const { return qv::HelpFilePathFor(path("usr/bin/Qorvex")).toStdString(); }

private:
    QTemporaryDir m_root;
};

TEST_F(InstalledHelpFile, IsFoundWithThePackagesDocumentation) {
    touch(path("usr/share/doc/qorvex/Qorvex.html"));
    EXPECT_EQ(lookUp(), path("usr/share/doc/qorvex/Qorvex.html").toStdString());
}

TEST_F(InstalledHelpFile, GivesWayToTheFileBesideTheProgram) {
    touch(path("usr/share/doc/qorvex/Qorvex.html"));
    touch(path("usr/bin/Qorvex.hlp"));
    EXPECT_EQ(lookUp(), path("usr/bin/Qorvex.hlp").toStdString());
}

TEST_F(InstalledHelpFile, MissingEverywhereNamesTheFileBesideTheProgram) {
    // The help window then says which file it could not open.
    EXPECT_EQ(lookUp(), path("usr/bin/Qorvex.hlp").toStdString());
}
