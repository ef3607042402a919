// The page sample: its colours at each moment it is drawn, and the box that shows the page fields.
#include <QGroupBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <vector>

#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace {

const QColor kLightGrey(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QString kSampleText = u"Sample\r\nText\r\n"_s;

class PageSample : public WindowTest {
protected:
    void SetUp() override { load(); }

    void setColours(const QString& background, const QString& text) {
        window.txtBGColor->setText(background);
        window.txtTextColor->setText(text);
    }
    // Clearing the box and ticking it again, as a user does.
    void clickPageBoxTwice() {
        qv::SetCheckValue(*window.chkWebPage, 0);
        qv::SetCheckValue(*window.chkWebPage, 1);
    }
    const qv::PictureBox& sample() const { return *window.picPage; }
};

struct ColourCase {
    std::string name;
    QString background, text;
    QColor typedBack, typedText;      // after the fields' texts changed
    QColor clickedBack, clickedText;  // after the page box was clicked
};

class SampleColours : public PageSample, public testing::WithParamInterface<ColourCase> {};

TEST_P(SampleColours, FollowTheFieldsAndThenTheSwatches) {
    const ColourCase& row = GetParam();
    setColours(row.background, row.text);
    EXPECT_EQ(sample().backColor(), row.typedBack);
    EXPECT_EQ(sample().foreColor(), row.typedText);
    EXPECT_EQ(sample().text(), kSampleText);

    clickPageBoxTwice();
    EXPECT_EQ(sample().backColor(), row.clickedBack);
    EXPECT_EQ(sample().foreColor(), row.clickedText);
    EXPECT_EQ(sample().text(), kSampleText);
}

// A text colour that is not a code is black while typing, but the swatch's
// light grey once the page box copies the swatches.
INSTANTIATE_TEST_SUITE_P(PageSample, SampleColours,
                         testing::Values(ColourCase{"Codes", u"#000080"_s, u"#FFFF00"_s, kNavy,
                                                    kYellow, kNavy, kYellow},
                                         ColourCase{"Names", u"white"_s, u"black"_s, kLightGrey,
                                                    Qt::black, kLightGrey, kLightGrey},
                                         ColourCase{"CodesWithoutHash", u"x000080"_s, u"xFFFF00"_s,
                                                    kLightGrey, Qt::black, kLightGrey, kLightGrey},
                                         ColourCase{"Empty", QString(), QString(), kLightGrey,
                                                    Qt::black, kLightGrey, kLightGrey}),
                         qv::test::RowName());

TEST_F(PageSample, DrawsYellowWordsOnNavy) {
    setColours(u"#000080"_s, u"#FFFF00"_s);
    window.SSTab1->setCurrentIndex(qv::frmMain::TabWebPage);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.picPage->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 1, picture.height() - 1)), kNavy);
    picture.save(QStringLiteral(QORVEX_TEST_TMP "/page_sample.png"));
    // Smoothed edges blend the words into the background: look for strokes
    // much nearer the text colour than the background.
    int yellowish = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel(picture.pixel(x, y));
            if (pixel.red() > 160 && pixel.green() > 160 && pixel.blue() < 100) ++yellowish;
        }
    EXPECT_GT(yellowish, 20) << "no word drawn in the text colour";
}

TEST_F(PageSample, PageBoxHidesAndShowsEveryPageField) {
    setColours(u"#000080"_s, u"#FFFF00"_s);
    qv::SetCheckValue(*window.chkWebPage, 0);
    EXPECT_TRUE(window.FrameWebPage->isHidden());
    const std::vector<const QWidget*> fields = {
        window.txtBGColor, window.txtTextColor, window.picPage,   window.txtCharSet,
        window.txtBGImage, window.txtHeader,    window.txtFooter, window.butBGColor};
    for (const QWidget* field : fields)
        EXPECT_FALSE(field->isVisibleTo(&window)) << field->objectName().toStdString();
    EXPECT_FALSE(window.chkWebPage->isHidden());

    // Colours changed while the fields are hidden are taken from the swatches
    // when the box is ticked again; a greyed box shows the fields as well.
    window.PicBGColor->setBackColor(kYellow);
    window.PicTextColor->setBackColor(kNavy);
    window.picPage->cls();
    qv::SetCheckValue(*window.chkWebPage, 2);
    EXPECT_FALSE(window.FrameWebPage->isHidden());
    EXPECT_EQ(sample().backColor(), kYellow);
    EXPECT_EQ(sample().foreColor(), kNavy);
    EXPECT_EQ(sample().text(), kSampleText);
}

TEST_F(PageSample, ChangingTabLetsEventsRunAndDrawsAgainInTheSameColours) {
    setColours(u"#000080"_s, u"#FFFF00"_s);
    window.SSTab1->setCurrentIndex(qv::frmMain::TabGeneral);
    window.picPage->cls();
    const int eventRuns = services.eventRuns;
    window.SSTab1->setCurrentIndex(qv::frmMain::TabWebPage);
    EXPECT_EQ(services.eventRuns, eventRuns + 1);
    EXPECT_EQ(sample().text(), kSampleText);
    EXPECT_EQ(sample().backColor(), kNavy);
    EXPECT_EQ(sample().foreColor(), kYellow);
}

}  // namespace
