// Windows kept on the screens there are, whatever place was stored on another monitor.
#include "ui/screen_fit.h"

#include <gtest/gtest.h>

#include "support/param_name.h"

namespace {

struct FitCase {
    const char* name;
    QRect wanted;
    QList<QRect> screens;
    QPoint expected;
};

class ScreenFit : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, WindowShowsWholeOnAScreen) {
    const FitCase& row = GetParam();
    EXPECT_EQ(qv::FitOnScreens(row.wanted, row.screens), row.expected);
}

const QRect kLaptop(0, 0, 1366, 768);
const QRect kSmall(0, 0, 1600, 1000);
// A second monitor to the right of the first, its top a little lower.
const QRect kRightMonitor(1600, 200, 1920, 1080);

INSTANTIATE_TEST_SUITE_P(
    ScreenFit, ScreenFit,
    testing::Values(
        FitCase{"InsideStaysPut", {100, 50, 470, 387}, {kSmall}, {100, 50}},
        // A place stored on a larger monitor: 200 x 180 pixels were left in view.
        FitCase{"MostlyOffTheRightAndBottom", {1401, 820, 470, 387}, {kSmall}, {1130, 613}},
        FitCase{"WhollyOffTheScreen", {10000, 9000, 470, 387}, {kLaptop}, {896, 381}},
        FitCase{"AboveAndLeft", {-500, -40, 470, 387}, {kLaptop}, {0, 0}},
        FitCase{
            "LargerThanTheScreenKeepsItsTitleBarInView", {300, 300, 1500, 900}, {kLaptop}, {0, 0}},
        FitCase{"OnTheSecondMonitorStaysThere",
                {2000, 400, 470, 387},
                {kSmall, kRightMonitor},
                {2000, 400}},
        FitCase{"AcrossTwoMonitorsGoesToTheOneItMostlyCovers",
                {1500, 300, 470, 387},
                {kSmall, kRightMonitor},
                {1600, 300}},
        FitCase{"BelowTheSecondMonitorGoesToTheNearest",
                {2500, 5000, 470, 387},
                {kSmall, kRightMonitor},
                {2500, 893}},
        FitCase{"NoScreensLeavesItAlone", {5000, 5000, 470, 387}, {}, {5000, 5000}}),
    qv::test::RowName());

}  // namespace
