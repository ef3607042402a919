// Loading the window: what an empty and a filled store open it with, and what start-up stores.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "convert/format.h"
#include "support/window_fixture.h"
#include "ui/check_value.h"
#include "ui/colour_fields.h"
#include "ui/controls.h"
#include "ui/mnemonic.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace {

using Startup = WindowTest;

// Back colour the three swatches are expected to have while their colour fields are empty.
const QColor kLightGrey(192, 192, 192);

// Nothing is put in the store before load(), so the values checked here are the window's own
// defaults. A changed default has to be changed here too.
TEST_F(Startup, EmptyStoreOpensWithTheDefaults) {
    load();
    EXPECT_EQ(window.windowTitle(), u"Quorvel v1.6.0"_s);
    EXPECT_EQ(window.lblProgName->text(), u"Quorvel v1.6.0"_s);
    EXPECT_EQ(options.ProgramName, "Quorvel");
    EXPECT_EQ(window.SSTab1->currentIndex(), qv::frmMain::TabInputOutput);
    EXPECT_EQ(qv::PlainCaption(window.lblAppSize->text()), u"Bar"_s);
    EXPECT_TRUE(window.lblMove->isHidden());

    // Choice 0 on both sides needs no file, so the file boxes and their browse buttons are hidden.
    // isHidden() looks at the widget's own flag; isVisible() would also be false for a child of a
    // window that is not on screen.
    EXPECT_TRUE(window.optInput[0]->isChecked());
    EXPECT_TRUE(window.optOutput[0]->isChecked());
    EXPECT_TRUE(window.cmbInFile->isHidden());
    EXPECT_TRUE(window.butInBrowse->isHidden());
    EXPECT_TRUE(window.cmbOutFile->isHidden());
    EXPECT_TRUE(window.butOutBrowse->isHidden());

    EXPECT_EQ(window.cmbFormat->currentText(), u"Smart format"_s);
    EXPECT_EQ(options.OutFormat, qv::Format::SmartFormat);
    EXPECT_EQ(window.txtHeader->text(), u"Converted by Quorvel"_s);
    EXPECT_EQ(window.txtFooter->toPlainText(), u"Enter your footer here"_s);
    // The casts give the braced list one element type, without which the loop could not deduce it
    // from pointers to different classes. The object name in the message tells which field failed.
    for (const QLineEdit* field :
         {static_cast<QLineEdit*>(window.txtFontColor), static_cast<QLineEdit*>(window.txtBGColor),
          static_cast<QLineEdit*>(window.txtTextColor),
          static_cast<QLineEdit*>(window.txtFontSize)})
        EXPECT_EQ(field->text(), QString()) << field->objectName().toStdString();
    EXPECT_EQ(window.cmbFonts->currentText(), QString());
    for (const qv::PictureBox* swatch :
         {window.PicBGColor, window.PicTextColor, window.picFontColor})
        EXPECT_EQ(swatch->backColor(), kLightGrey) << swatch->objectName().toStdString();

    // Both boxes hold five rows even with no stored paths. The count has to be checked by itself,
    // because itemText() gives an empty string for a missing row as well as for an empty one.
    for (const QComboBox* box :
         {static_cast<QComboBox*>(window.cmbInFile), static_cast<QComboBox*>(window.cmbOutFile)}) {
        EXPECT_EQ(box->count(), 5);
        EXPECT_EQ(box->currentText(), QString());
    }
    // The values are 0 for off, 1 for on and 2 for greyed, so the banner box starts greyed.
    EXPECT_EQ(qv::CheckValue(*window.chkBanner), 2);
    EXPECT_EQ(qv::CheckValue(*window.chkWWW), 1);
    EXPECT_EQ(qv::CheckValue(*window.chkWebPage), 1);
    EXPECT_EQ(qv::CheckValue(*window.chkCentre), 0);
    EXPECT_EQ(options.Separator, "comma");
    EXPECT_EQ(options.ListType, "Unordered");
    EXPECT_EQ(options.Target, "_parent");
}

// Start-up writes as well as reads: setting the first choices leaves four keys behind, while
// defaults such as the header text or the separator stay out of the store. The list comparison is
// exact and in order, so one more key written during loading fails it.
TEST_F(Startup, EmptyStoreKeepsOnlyWhatTheHandlersStored) {
    load();
    EXPECT_EQ(storedKeys(), (QStringList{u"General/ChangeWWW"_s, u"General/Input"_s,
                                         u"General/OutFormat"_s, u"General/Output"_s}));
    EXPECT_EQ(stored(u"General/Input"_s), u"0"_s);
    EXPECT_EQ(stored(u"General/Output"_s), u"0"_s);
    EXPECT_EQ(stored(u"General/OutFormat"_s), u"0"_s);
    EXPECT_EQ(stored(u"General/ChangeWWW"_s), u"1"_s);
}

// The store has to be filled before load(), which reads it. The values differ from the defaults,
// for instance WebPage 0 against 1 and Centre 2 against 0, so a key that is not read shows up as a
// failure.
TEST_F(Startup, FilledStoreOpensWithItsValues) {
    store(u"General/Input"_s, u"1"_s);
    store(u"General/Output"_s, u"1"_s);
    // The number is the row in the format box, counted from 0: 4 selects "HTML Table".
    store(u"General/OutFormat"_s, u"4"_s);
    store(u"General/Separator"_s, u"tab"_s);
    store(u"General/ChangeFTP"_s, u"2"_s);
    store(u"General/Centre"_s, u"2"_s);
    store(u"General/WebPage"_s, u"0"_s);
    // Two spaces in front and one behind: the header field has to show them untrimmed.
    store(u"General/Title"_s, u"  My page "_s);
    store(u"General/BGColor"_s, u"#000080"_s);
    store(u"General/TextColor"_s, u"#FFFF00"_s);
    store(u"General/FontColor"_s, u"x00FF00"_s);
    store(u"General/FontFace"_s, u"Liberation Serif"_s);
    store(u"Files/In0"_s, u"/data/a.txt"_s);
    store(u"Files/In1"_s, u"/data/b.txt"_s);
    store(u"Files/Out0"_s, u"/data/a.html"_s);
    load();

    EXPECT_TRUE(window.optInput[1]->isChecked());
    EXPECT_FALSE(window.cmbInFile->isHidden());
    EXPECT_EQ(window.cmbFormat->currentText(), u"HTML Table"_s);
    EXPECT_EQ(options.OutFormat, qv::Format::HtmlTable);
    // This box serves two settings: the separator here, and the list type under the HTML list
    // format.
    EXPECT_EQ(window.cmbSeparator->currentText(), u"tab"_s);
    EXPECT_EQ(qv::PlainCaption(window.lblSeparator->text()), u"Input Separator"_s);
    // A greyed link switch is written back as on; a greyed page box stays greyed.
    EXPECT_EQ(qv::CheckValue(*window.chkFTP), 2);
    EXPECT_EQ(stored(u"General/ChangeFTP"_s), u"1"_s);
    EXPECT_EQ(qv::CheckValue(*window.chkCentre), 2);
    EXPECT_EQ(qv::CheckValue(*window.chkWebPage), 0);
    EXPECT_EQ(window.txtHeader->text(), u"  My page "_s);
    EXPECT_EQ(window.cmbFonts->currentText(), u"Liberation Serif"_s);
    // Each pair of hex digits is one channel, so the last pair of #000080 gives blue 8 * 16 = 128.
    EXPECT_EQ(window.PicBGColor->backColor(), QColor(0, 0, 128));
    EXPECT_EQ(window.PicTextColor->backColor(), QColor(255, 255, 0));
    // The page picture takes its background from BGColor and its foreground from TextColor; the
    // green of FontColor must not reach it.
    EXPECT_EQ(window.picPage->backColor(), QColor(0, 0, 128));
    EXPECT_EQ(window.picPage->foreColor(), QColor(255, 255, 0));
    // The font colour takes a code whatever its first character.
    EXPECT_EQ(window.picFontColor->backColor(), QColor(0, 255, 0));
    EXPECT_EQ(window.cmbInFile->currentText(), u"/data/a.txt"_s);
    EXPECT_EQ(window.cmbInFile->itemText(1), u"/data/b.txt"_s);
    // The digit in the key is the row: In0 and In1 fill rows 0 and 1, and with no In2 stored row 2
    // is empty.
    EXPECT_EQ(window.cmbInFile->itemText(2), QString());
    EXPECT_EQ(window.cmbOutFile->currentText(), u"/data/a.html"_s);
}

// Three kinds of damage: a word, a number beyond the listed formats and a negative number. Each
// setting returns to its own default, which is 0 for the first two but 1 for ChangeWWW, so a
// blanket fallback to 0 would fail.
TEST_F(Startup, DamagedNumbersFallBackToTheirDefaults) {
    store(u"General/Input"_s, u"File"_s);
    store(u"General/OutFormat"_s, u"9"_s);
    store(u"General/ChangeWWW"_s, u"-1"_s);
    load();
    EXPECT_TRUE(window.optInput[0]->isChecked());
    EXPECT_EQ(window.cmbFormat->currentText(), u"Smart format"_s);
    // The bad 9 is also replaced in the store, not just ignored on screen.
    EXPECT_EQ(stored(u"General/OutFormat"_s), u"0"_s);
    EXPECT_EQ(qv::CheckValue(*window.chkWWW), 1);
}

TEST_F(Startup, StoredListTypeShowsUnderHtmlList) {
    store(u"General/OutFormat"_s, u"3"_s);
    store(u"General/ListType"_s, u"Ordered"_s);
    load();
    EXPECT_EQ(window.cmbSeparator->currentText(), u"Ordered"_s);
    // A count of 2 catches separators left in the shared box when the format changes what it
    // lists.
    EXPECT_EQ(window.cmbSeparator->count(), 2);
    EXPECT_EQ(options.ListType, "Ordered");
}

}  // namespace

// Row 6 is the seventh, counted from 0. Unlike the 9 above, it is accepted and stays in the store
// as it was.
TEST_F(Startup, StoredSeventhFormatIsStructuredText) {
    store(u"General/OutFormat"_s, u"6"_s);
    load();
    // A wrong count ends the test here, since the row checks below depend on it. The cast avoids
    // comparing a signed count with an unsigned size.
    ASSERT_EQ(static_cast<std::size_t>(window.cmbFormat->count()), qv::ListedFormats().size());
    EXPECT_EQ(window.cmbFormat->itemText(6), u"Structured text"_s);
    EXPECT_EQ(window.cmbFormat->currentIndex(), 6);
    EXPECT_EQ(options.OutFormat, qv::Format::StructuredText);
    EXPECT_EQ(stored(u"General/OutFormat"_s), u"6"_s);
}
