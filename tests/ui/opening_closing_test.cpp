// The window's opening steps and its exit path: position, recent files, the exit list, ending.
#include <QComboBox>
#include <QGuiApplication>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/check_value.h"
#include "ui/controls.h"

using namespace Qt::StringLiterals;

namespace {

using OpeningClosing = WindowTest;

// With nothing in the store, Exit writes 13 General keys and ten Files keys, 23 in all. The page
// options that were never changed, such as BGColor or CharSet, must not appear among them.
TEST_F(OpeningClosing, ExitOnAnEmptyStoreLeavesExactlyTheStartAndExitKeys) {
    load();
    QTest::mouseClick(window.butExit, Qt::LeftButton);
    EXPECT_EQ(services.ends, 1);
    QStringList expected{
        u"General/Input"_s,     u"General/Output"_s,      u"General/OutFormat"_s,
        u"General/ChangeWWW"_s, u"General/PositionTop"_s, u"General/PositionLeft"_s,
        u"General/WebPage"_s,   u"General/Title"_s,       u"General/Centre"_s,
        u"General/GoButton"_s,  u"General/FontFace"_s,    u"General/FontSize"_s,
        u"General/FontColor"_s};
    // All five slots of both recent lists are written even when they are blank.
    for (int i = 0; i < 5; ++i) expected << u"Files/In%1"_s.arg(i) << u"Files/Out%1"_s.arg(i);
    // The list is built in reading order, but the comparison goes element by element, so it needs
    // the sorted order of storedKeys().
    expected.sort();
    EXPECT_EQ(storedKeys(), expected);
    // A null QString equals an empty one, so this checks the value alone. That the key exists at
    // all follows from the key list compared before.
    EXPECT_EQ(stored(u"Files/In4"_s), QString());
    EXPECT_EQ(stored(u"General/WebPage"_s), u"1"_s);
    EXPECT_EQ(stored(u"General/Title"_s), u"Converted by Quorvel"_s);
    EXPECT_EQ(stored(u"General/Centre"_s), u"0"_s);
}

// Each value set here differs from what Exit stores for an untouched window, where that is known
// from the test above: 2 instead of 0 for Centre, 0 instead of 1 for WebPage. A value that was not
// taken from its control would therefore show.
TEST_F(OpeningClosing, ExitStoresTheWindowAsTheUserLeftIt) {
    load();
    qv::SetCheckValue(*window.chkCentre, 2);
    qv::SetCheckValue(*window.chkButton, 1);
    // Clearing this box hides the page fields, txtHeader among them, yet the title typed next must
    // still be stored.
    qv::SetCheckValue(*window.chkWebPage, 0);
    // The blanks around the word check that the title is stored untrimmed.
    window.txtHeader->setText(u" Notes "_s);
    window.cmbFonts->setEditText(u"Liberation Serif"_s);
    window.txtFontSize->setText(u"3"_s);
    window.txtFontColor->setText(u"#FF0000"_s);
    window.cmbInFile->setEditText(u"typed but never converted"_s);
    controller.butExit_Click();
    EXPECT_EQ(stored(u"General/Centre"_s), u"2"_s);
    EXPECT_EQ(stored(u"General/GoButton"_s), u"1"_s);
    EXPECT_EQ(stored(u"General/WebPage"_s), u"0"_s);
    EXPECT_EQ(stored(u"General/Title"_s), u" Notes "_s);
    EXPECT_EQ(stored(u"General/FontFace"_s), u"Liberation Serif"_s);
    EXPECT_EQ(stored(u"General/FontSize"_s), u"3"_s);
    EXPECT_EQ(stored(u"General/FontColor"_s), u"#FF0000"_s);
    EXPECT_EQ(stored(u"Files/In0"_s), QString());  // edit texts are not list entries
}

TEST_F(OpeningClosing, ExitKeepsThePageOptionsTheUserChangedAndOnlyThose) {
    // Written before load(), so that start-up finds it. The key must come through Exit with its
    // value although no control is touched for it.
    settings.WriteSetting(u"General"_s, u"CharSet"_s, u"utf-8"_s);
    load();
    window.txtBGColor->setText(u"#000080"_s);
    window.txtFooter->setPlainText(u"<I>Footer</I>"_s);
    qv::SetCheckValue(*window.chkBanner, 1);
    controller.butExit_Click();
    EXPECT_EQ(stored(u"General/BGColor"_s), u"#000080"_s);
    EXPECT_EQ(stored(u"General/Footer"_s), u"<I>Footer</I>"_s);
    EXPECT_EQ(stored(u"General/BannerDisabled"_s), u"1"_s);
    EXPECT_EQ(stored(u"General/CharSet"_s), u"utf-8"_s);  // as it was
    // For these two the key itself must be absent. Comparing the value with an empty text could
    // not tell an unwritten key from one written blank.
    EXPECT_FALSE(storedKeys().contains(u"General/TextColor"_s));
    EXPECT_FALSE(storedKeys().contains(u"General/BGImage"_s));
}

// The test's services only count the ending and let the program go on, so the test can press Exit
// again and close the window afterwards.
TEST_F(OpeningClosing, ExitRunsOnceAndNothingRunsAfterIt) {
    load();
    controller.butExit_Click();
    // This text is the probe: if a second Exit or the close stored the window again, it would
    // replace the title checked at the end.
    window.txtHeader->setText(u"changed after the end"_s);
    controller.butExit_Click();
    window.close();  // the unload does not take the exit path a second time
    EXPECT_EQ(services.ends, 1);
    EXPECT_EQ(stored(u"General/Title"_s), u"Converted by Quorvel"_s);
}

TEST_F(OpeningClosing, ClosingTheWindowTakesTheExitPath) {
    load();
    window.show();
    // close() returns false when the window refuses the close event. The ending is left to the
    // exit path, whose single run the count below confirms.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(services.ends, 1);
    EXPECT_EQ(stored(u"General/WebPage"_s), u"1"_s);
}

TEST_F(OpeningClosing, EmptyStoreCentresTheWindowAThirdDown) {
    // The size the window opens with: the banner box, applied after the
    // window is placed, changes its height.
    const QSize outer = window.frameGeometry().size();
    load();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Half of the spare width goes on each side: on a screen 800 pixels wide, a window 470 wide
    // opens at 330 / 2 = 165.
    EXPECT_EQ(window.pos().x(), qRound((screen.width() - outer.width()) / 2.0));
    // A third of the spare height goes above the window and two thirds below it. Dividing by 3.0
    // keeps the fraction, so that rounding happens once, at the end.
    EXPECT_EQ(window.pos().y(), qRound((screen.height() - outer.height()) / 3.0));
}

// One stored place, the pixels it must open at, and what Exit must write back. The stored values
// are texts, so a row can hold a fraction or a negative number.
struct PositionCase {
    const char* name;
    QString storedLeft, storedTop;
    int x, y;                   // pixels the window opens at
    QString exitLeft, exitTop;  // what Exit stores
};

// WindowTest is already the test fixture, so only the parameter interface is added to it;
// TestWithParam would bring in a second test base.
class Positions : public WindowTest, public testing::WithParamInterface<PositionCase> {};

// The window is not moved between start-up and Exit, so the stored result shows the place it
// really opened at, after rounding and fitting, and not the text read.
TEST_P(Positions, StoredPositionOpensTheWindowWholeOnTheScreen) {
    const PositionCase& row = GetParam();
    store(u"General/PositionLeft"_s, row.storedLeft);
    store(u"General/PositionTop"_s, row.storedTop);
    load();
    EXPECT_EQ(window.pos(), QPoint(row.x, row.y));
    controller.butExit_Click();
    EXPECT_EQ(stored(u"General/PositionLeft"_s), row.exitLeft);
    EXPECT_EQ(stored(u"General/PositionTop"_s), row.exitTop);
}

INSTANTIATE_TEST_SUITE_P(
    OpeningClosing, Positions,
    testing::Values(PositionCase{"AsStored", u"1500"_s, u"750"_s, 100, 50, u"1500"_s, u"750"_s},
                    PositionCase{"LeftOfTheScreen", u"-300"_s, u"-15"_s, 0, 0, u"0"_s, u"0"_s},
                    // The offscreen screen is 800 x 600 pixels; the window 470 wide.
                    PositionCase{"BeyondTheRightEdge", u"150000"_s, u"30"_s, 330, 2, u"4950"_s,
                                 u"30"_s},
                    PositionCase{"Fractions", u"1507.5"_s, u"7.4"_s, 101, 0, u"1515"_s, u"0"_s}),
    qv::test::RowName());

// The input list grows from in0..in4 to new, in0..in4 and then to in2, new, in0, in1, in2 and the
// rest, of which Exit stores the first five. A name is compared only with the top entry, so an
// older copy further down stays.
TEST_F(OpeningClosing, ConvertedNamesGoOnTopOfTheRecentLists) {
    for (int i = 0; i < 5; ++i) {
        store(u"Files/In%1"_s.arg(i), u"in%1.txt"_s.arg(i));
        store(u"Files/Out%1"_s.arg(i), u"out%1.html"_s.arg(i));
    }
    load();
    window.optInput[1]->setChecked(true);
    window.cmbInFile->setEditText(path(u"new.txt"_s));
    window.cmbOutFile->setEditText(u"out0.html"_s);
    QTest::mouseClick(window.butConvert, Qt::LeftButton);  // not found: the names still count
    QTest::mouseClick(window.butConvert, Qt::LeftButton);  // the same name again: added once
    window.cmbInFile->setEditText(u"in2.txt"_s);           // a lower name gets a second copy on top
    QTest::mouseClick(window.butConvert, Qt::LeftButton);
    controller.butExit_Click();

    // One entry for each press, so the second and third presses really ran and did not stop early.
    EXPECT_EQ(services.asked.size(), 3u);
    EXPECT_EQ(stored(u"Files/In0"_s), u"in2.txt"_s);
    EXPECT_EQ(stored(u"Files/In1"_s), path(u"new.txt"_s));
    EXPECT_EQ(stored(u"Files/In2"_s), u"in0.txt"_s);
    EXPECT_EQ(stored(u"Files/In3"_s), u"in1.txt"_s);
    EXPECT_EQ(stored(u"Files/In4"_s), u"in2.txt"_s);     // the former fifth has fallen off
    EXPECT_EQ(stored(u"Files/Out0"_s), u"out0.html"_s);  // unchanged: the same as the first
    EXPECT_EQ(stored(u"Files/Out4"_s), u"out4.html"_s);
}

}  // namespace

namespace {

// What the box's drop-down list shows, top to bottom.
QStringList Offered(qv::ComboBox& box) {
    // Hidden rows still count in count(), so the helper opens the list and asks the view which
    // rows can be seen.
    box.showPopup();
    QStringList offered;
    const auto* list = qobject_cast<QListView*>(box.view());
    // A list that did not open offers nothing, whatever entries the box holds.
    if (box.view()->isVisible())
        for (int row = 0; row < box.count(); ++row)
            if (list == nullptr || !list->isRowHidden(row)) offered << box.itemText(row);
    box.hidePopup();
    return offered;
}

TEST_F(OpeningClosing, RecentListsOfferOnlyNamesAndStoreEveryEntry) {
    store(u"Files/In1"_s, u"b.txt"_s);
    store(u"Files/In3"_s, u"d.txt"_s);
    load();
    // The drop-down list and the key presses below need a window that is shown and active.
    showActive();
    EXPECT_EQ(Offered(*window.cmbInFile), (QStringList{u"b.txt"_s, u"d.txt"_s}));
    EXPECT_EQ(Offered(*window.cmbOutFile), QStringList());  // nothing to drop down
    // The arrow keys pass over the blank entries too.
    window.cmbInFile->setFocus();
    // From the blank first entry, Down goes to index 1 and then to index 3. The third press finds
    // only the blank index 4 and stays on d.txt.
    QTest::keyClick(window.cmbInFile, Qt::Key_Down);
    EXPECT_EQ(window.cmbInFile->currentText(), u"b.txt"_s);
    QTest::keyClick(window.cmbInFile, Qt::Key_Down);
    EXPECT_EQ(window.cmbInFile->currentText(), u"d.txt"_s);
    QTest::keyClick(window.cmbInFile, Qt::Key_Down);
    EXPECT_EQ(window.cmbInFile->currentText(), u"d.txt"_s);

    controller.butExit_Click();
    // The blanks keep their places: hiding them from the user must not move b.txt up to slot 0 in
    // the store.
    const QStringList kept{QString(), u"b.txt"_s, QString(), u"d.txt"_s, QString()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stored(u"Files/In%1"_s.arg(i)), kept[i]) << i;
        // The output names are all blank, so the test asks for the key itself.
        EXPECT_TRUE(settingsFile.contains(u"Files/Out%1"_s.arg(i))) << i;
    }
}

}  // namespace
