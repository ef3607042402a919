// Test main for widget tests: real widgets on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#ifdef QORVEX_TEST_TRANSLATIONS
#include "ui/window_translation.h"
#endif

int main(int argc, char** argv) {
    // Also needed when ctest lists the tests at build time, where no test
    // environment applies and there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef QORVEX_TEST_TRANSLATIONS
    // The window's tests run in English unless ctest asks for the locale's
    // translation, so a developer's own desktop language changes nothing.
    if (qEnvironmentVariableIsSet("QORVEX_TEST_TRANSLATED")) qv::InstallWindowTranslation(app);
#endif
    QTemporaryDir config;  // nothing reaches the user's ~/.config
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
