#include "platform/help_file.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(HelpFile, SitsBesideTheExecutableUnderItsName) {
    const QString expected = QCoreApplication::applicationDirPath() + "/platform_tests.hlp";
    EXPECT_EQ(qv::HelpFilePath().toStdString(), expected.toStdString());
}
