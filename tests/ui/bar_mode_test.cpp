// Folding the window into the bar and back, keeping it on top, and dragging it by its grip.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/layout_table.h"
#include "ui/mnemonic.h"

using namespace Qt::StringLiterals;

namespace {

QSize Pixels(int widthTwips, int heightTwips) {
    return {qv::TwipsToPixels(widthTwips), qv::TwipsToPixels(heightTwips)};
}

// The outer geometry as the window system has it (the widget's own copy of
// the frame may lag behind).
QRect Outer(const QWidget& window) { return window.windowHandle()->frameGeometry(); }

bool OnTopWithoutFrame(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

class BarMode : public WindowTest {
protected:
    void SetUp() override {
        load();
        window.move(100, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void clickBar() { QTest::mouseClick(window.lblAppSize, Qt::LeftButton); }

    // A mouse event on the grip as the window system delivers it: `buttons`
    // held, at `pos` inside the grip.
    void onGrip(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, window.lblMove->mapToGlobal(pos), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window.lblMove, &event);
    }
    void dragOnGrip(QPoint pos, Qt::MouseButtons buttons) {
        onGrip(QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
};

TEST_F(BarMode, FoldsToTheTopStripAboveOtherWindows) {
    const QPoint edges = Outer(window).topLeft();
    clickBar();
    EXPECT_EQ(qv::PlainCaption(window.lblAppSize->text()), u"Restore"_s);
    EXPECT_EQ(window.windowTitle(), QString());
    EXPECT_TRUE(OnTopWithoutFrame(window));
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Outer(window).size(), Pixels(4200 + 1065 + 200, 525 + 330 + 200));
    EXPECT_EQ(Outer(window).topLeft(), edges);
    EXPECT_TRUE(window.lblMove->isVisible());
    // Everything below the top strip falls outside, Help included.
    EXPECT_GE(window.butHelp->geometry().right(), window.width());
    EXPECT_LE(window.butExit->geometry().right(), window.width());
    EXPECT_LE(window.butConvert->geometry().bottom(), window.height());
}

struct RestoreCase {
    std::string name;
    int bannerDisabled;
    int heightTwips;
};

class Restore : public BarMode, public testing::WithParamInterface<RestoreCase> {};

TEST_P(Restore, GivesTheFullWindowBackWhereItWas) {
    qv::SetCheckValue(*window.chkBanner, GetParam().bannerDisabled);
    const QPoint edges = Outer(window).topLeft();
    clickBar();
    clickBar();
    EXPECT_EQ(qv::PlainCaption(window.lblAppSize->text()), u"Bar"_s);
    EXPECT_EQ(window.windowTitle(), u"Quorvel v1.6.0"_s);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    // The desktop may frame the window again only a moment later. The width
    // is the outer one; the height is measured inside the frame, so that
    // whatever the frame takes, the banner keeps its margin below it.
    const QSize full = Pixels(5565 + 1275 + 300, GetParam().heightTwips);
    const auto restored = [&] {
        const int frame = Outer(window).height() - window.height();
        return Outer(window).width() == full.width() && frame > 0 &&
               window.height() == full.height();
    };
    EXPECT_TRUE(QTest::qWaitFor(restored))
        << Outer(window).width() << "x" << Outer(window).height() << ", inside " << window.width()
        << "x" << window.height();
    EXPECT_EQ(Outer(window).topLeft(), edges);
    EXPECT_TRUE(window.lblMove->isHidden());
}

// The restore leaves 200 twips below the banner's place, whether it shows or not,
// inside whatever frame the desktop adds (the offscreen desktop adds a border).
INSTANTIATE_TEST_SUITE_P(BarMode, Restore,
                         testing::Values(RestoreCase{"BannerShown", 0, 5280 + 435 + 200},
                                         RestoreCase{"BannerHidden", 1, 5280 + 200}),
                         qv::test::RowName());

TEST_F(BarMode, RestoreShowsTheWholeBannerInsideTheFrame) {
    clickBar();
    clickBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Outer(window).height() > window.height(); }));
    const QRect banner = window.lblBanner->geometry();
    EXPECT_GE(window.height(), banner.bottom() + 1 + qv::TwipsToPixels(200));
}

// The controls Tab moves the focus to, starting at Convert, once round the chain.
std::vector<QWidget*> FocusChain(QWidget& start) {
    start.setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> chain;
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (focused == &start || focused == nullptr) break;
        chain.push_back(focused);
    }
    return chain;
}

TEST_F(BarMode, TabReachesOnlyWhatTheBarShows) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    clickBar();
    const std::vector<QWidget*> inBar = FocusChain(*window.butConvert);
    EXPECT_FALSE(inBar.empty());
    for (QWidget* focused : inBar) {
        const QRect place(focused->mapTo(&window, QPoint()), focused->size());
        EXPECT_TRUE(focused->isVisible() && window.rect().contains(place.topLeft()))
            << focused->objectName().toStdString();
    }
    EXPECT_EQ(std::count(inBar.begin(), inBar.end(), window.butHelp), 0);

    clickBar();
    const std::vector<QWidget*> full = FocusChain(*window.butConvert);
    EXPECT_EQ(std::count(full.begin(), full.end(), window.butHelp), 1);
    EXPECT_GT(full.size(), inBar.size());
}

TEST_F(BarMode, LeftDragMovesTheBarUnderTheMouse) {
    clickBar();
    const QPoint inGrip(10, 12);
    const QPoint mouse = window.lblMove->mapToGlobal(inGrip);
    onGrip(QEvent::MouseButtonPress, inGrip, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(window.cursor().shape(), Qt::SizeAllCursor);
    dragOnGrip(inGrip, Qt::LeftButton);
    // The mouse ends up half a grip in from the bar's lower right corner,
    // give or take the width of the window's border.
    const QRect outer = Outer(window);
    const QSize border = (outer.size() - window.size()) / 2;
    const QSize halfGrip = window.lblMove->size() / 2;
    EXPECT_NEAR(outer.x() + outer.width() - mouse.x(), halfGrip.width(), border.width() + 1);
    EXPECT_NEAR(outer.y() + outer.height() - mouse.y(), halfGrip.height(), border.height() + 1);
    EXPECT_EQ(window.cursor().shape(), Qt::SizeAllCursor);

    // The bar follows: the grip under the same mouse position keeps it there.
    const QPoint moved = Outer(window).topLeft();
    dragOnGrip(window.lblMove->mapFromGlobal(mouse), Qt::LeftButton);
    EXPECT_EQ(Outer(window).topLeft(), moved);
}

TEST_F(BarMode, OnlyTheLeftButtonDrags) {
    clickBar();
    const QPoint edges = Outer(window).topLeft();
    onGrip(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    EXPECT_NE(window.cursor().shape(), Qt::SizeAllCursor);
    dragOnGrip({10, 10}, Qt::RightButton);
    EXPECT_EQ(Outer(window).topLeft(), edges);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);

    // The size arrow stays after a drag until the mouse moves with no button.
    dragOnGrip({10, 10}, Qt::LeftButton);
    EXPECT_EQ(window.cursor().shape(), Qt::SizeAllCursor);
    dragOnGrip({11, 11}, Qt::NoButton);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BarMode, RestoreTakesTheMovePointerAway) {
    clickBar();
    onGrip(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(window.cursor().shape(), Qt::SizeAllCursor);
    clickBar();
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BarMode, TheFullWindowCannotBeDragged) {
    EXPECT_TRUE(window.lblMove->isHidden());
    const QPoint edges = Outer(window).topLeft();
    dragOnGrip({10, 10}, Qt::LeftButton);
    EXPECT_EQ(Outer(window).topLeft(), edges);
    clickBar();
    clickBar();
    dragOnGrip({10, 10}, Qt::LeftButton);
    EXPECT_EQ(Outer(window).topLeft(), edges);
}

TEST_F(BarMode, BarAndFullWindowGrabbedToPictures) {
    const QDir pictures(QStringLiteral(QORVEX_TEST_TMP));
    EXPECT_TRUE(window.grab().save(pictures.filePath(u"window_full.png"_s)));
    clickBar();
    EXPECT_TRUE(window.grab().save(pictures.filePath(u"window_bar.png"_s)));
    clickBar();
    EXPECT_TRUE(window.grab().save(pictures.filePath(u"window_restored.png"_s)));
}

}  // namespace
