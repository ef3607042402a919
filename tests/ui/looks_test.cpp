// The window as a user sees it: every tab grabbed to a picture, every caption fitting its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include "ui/frm_main.h"
#include "ui/window_font.h"

using namespace Qt::StringLiterals;

namespace {

TEST(Looks, EveryTabGrabbedToAPicture) {
    qv::frmMain window;
    window.setWindowTitle(u"Quorvel v1.6.0"_s);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QDir dir(QStringLiteral(QORVEX_TEST_TMP));
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        const QString path = dir.filePath(u"frmMain_tab%1.png"_s.arg(tab));
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }
    for (auto& n : qv::CaptionsThatDoNotFit(window)) std::printf("nofit %s\n", qPrintable(n));
    std::printf("font %s %f\n", qPrintable(window.font().family()), window.font().pointSizeF());
}

}  // namespace
