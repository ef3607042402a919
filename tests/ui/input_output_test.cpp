// The input and output choice, browsing, the link switches, the format-options box and Help.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/check_value.h"
#include "ui/controls.h"

using namespace Qt::StringLiterals;

namespace {

using InputOutput = WindowTest;

// Works the input and output choices, the browse buttons, the link switches, the options box and
// Help, then reads back what the window stored, showed or asked for. Clicks and keys go through
// the window's controls, stored() gives the saved setting, and the dialogs object supplies file
// names and records each request. The options box tests depend on order: the format chosen first
// decides which option the box's text is saved to.
TEST_F(InputOutput, OptionsStoreAtOnceAndShowTheFileBoxOnlyForFile) {
    load();
    window.optInput[1]->click();
    window.cmbInFile->setEditText(u"notes.txt"_s);
    window.optInput[0]->click();
    EXPECT_EQ(stored(u"General/Input"_s), u"0"_s);
    EXPECT_TRUE(window.cmbInFile->isHidden());
    EXPECT_TRUE(window.butInBrowse->isHidden());
    window.optInput[1]->click();
    EXPECT_EQ(stored(u"General/Input"_s), u"1"_s);
    EXPECT_FALSE(window.cmbInFile->isHidden());
    EXPECT_FALSE(window.butInBrowse->isHidden());
    // The name typed before the switch to the other input is still there when the box comes back.
    EXPECT_EQ(window.cmbInFile->currentText(), u"notes.txt"_s);

    window.optOutput[1]->click();
    EXPECT_EQ(stored(u"General/Output"_s), u"1"_s);
    EXPECT_FALSE(window.cmbOutFile->isHidden());
    window.optOutput[0]->click();
    EXPECT_EQ(stored(u"General/Output"_s), u"0"_s);
    EXPECT_TRUE(window.butOutBrowse->isHidden());
}

TEST_F(InputOutput, InputBrowseProposesTheOutputBesideIt) {
    load();
    // An output name is already present, so the test shows that browsing for an input replaces it.
    window.cmbOutFile->setEditText(u"/elsewhere/other.html"_s);
    dialogs.fileNames = {u"/docs/a.txt"_s};
    window.butInBrowse->click();
    // Comparing the whole vector also proves that exactly one dialog was asked for.
    EXPECT_EQ(dialogs.filters, std::vector<QString>{u"Text (*.txt)|*.txt|All (*.*)|*.*"_s});
    EXPECT_EQ(window.cmbInFile->currentText(), u"/docs/a.txt"_s);
    // The extension is added to the full name and does not replace the old one: a.txt gives
    // a.txt.html.
    EXPECT_EQ(window.cmbOutFile->currentText(), u"/docs/a.txt.html"_s);
    EXPECT_EQ(window.cmbInFile->count(), 5);  // browsing adds no recent entry
}

TEST_F(InputOutput, OutputBrowseChangesOnlyTheOutput) {
    load();
    window.cmbInFile->setEditText(u"/docs/a.txt"_s);
    dialogs.fileNames = {u"/web/page.html"_s};
    window.butOutBrowse->click();
    EXPECT_EQ(dialogs.filters,
              std::vector<QString>{u"HTML (*.html;*.htm)|*.html;*.htm|All (*.*)|*.*"_s});
    EXPECT_EQ(dialogs.extensions, std::vector<QString>{u".html"_s});
    EXPECT_EQ(window.cmbOutFile->currentText(), u"/web/page.html"_s);
    EXPECT_EQ(window.cmbInFile->currentText(), u"/docs/a.txt"_s);
}

TEST_F(InputOutput, CancelledBrowseChangesNothing) {
    load();
    window.cmbInFile->setEditText(u"/docs/a.txt"_s);
    window.cmbOutFile->setEditText(u"/docs/b.html"_s);
    // No file name has been supplied to the dialogs, which stands for the user cancelling both.
    window.butInBrowse->click();
    window.butOutBrowse->click();
    EXPECT_EQ(window.cmbInFile->currentText(), u"/docs/a.txt"_s);
    EXPECT_EQ(window.cmbOutFile->currentText(), u"/docs/b.html"_s);
}

struct SwitchCase {
    const char* name;
    // A pointer to member lets the table name a box before any window exists; each test applies it
    // to its own window.
    qv::CheckBox* qv::frmMain::*box;
    QString key;
};

class LinkSwitches : public WindowTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(LinkSwitches, StoreEveryChangeAtOnce) {
    load();
    // The member pointer yields a pointer to the box, and the outer star turns that into the box
    // itself.
    qv::CheckBox& box = *(window.*GetParam().box);
    const QString key = u"General/"_s + GetParam().key;
    box.click();
    EXPECT_EQ(stored(key), u"0"_s);
    box.click();
    EXPECT_EQ(stored(key), u"1"_s);
    // The key already holds "1" from the last click, so going straight to 2 would prove nothing.
    // Passing through 0 makes the "1" below come from the greyed state.
    qv::SetCheckValue(box, 0);
    qv::SetCheckValue(box, 2);
    EXPECT_EQ(stored(key), u"1"_s);  // greyed counts as on
    box.click();                     // a click on a greyed box ticks it
    EXPECT_EQ(qv::CheckValue(box), 1);
    box.click();
    EXPECT_EQ(qv::CheckValue(box), 0);  // and never greys it again
    // A plain tristate QCheckBox would go from unticked to greyed on this click; this one must go
    // straight to ticked.
    box.click();
    EXPECT_EQ(qv::CheckValue(box), 1);
}

// The keys follow no single pattern from the box names, so each row spells its key out.
INSTANTIATE_TEST_SUITE_P(
    InputOutput, LinkSwitches,
    testing::Values(SwitchCase{"WWW", &qv::frmMain::chkWWW, u"ChangeWWW"_s},
                    SwitchCase{"FTP", &qv::frmMain::chkFTP, u"ChangeFTP"_s},
                    SwitchCase{"Punctuation", &qv::frmMain::chkPunctuation, u"RemovePunctuation"_s},
                    SwitchCase{"Email", &qv::frmMain::chkEmailCheck, u"EmailCheck"_s}),
    qv::test::RowName());

TEST_F(InputOutput, ChosenEntryOfTheOptionsBoxIsTakenAtOnce) {
    load();
    window.cmbFormat->setCurrentIndex(3);  // "HTML List"
    // Starting from entry 0 makes one press of Down land on entry 1, "Ordered".
    window.cmbSeparator->setCurrentIndex(0);
    QTest::keyClick(window.cmbSeparator, Qt::Key_Down);  // the user picks "Ordered"
    EXPECT_EQ(options.ListType, "Ordered");
    EXPECT_EQ(stored(u"General/ListType"_s), u"Ordered"_s);

    window.cmbFormat->setCurrentIndex(0);  // under "Smart format" the box means nothing
    // The handlers are called directly because format 0 hides the box. Neither may save its
    // leftover text under any option.
    controller.cmbSeparator_Click();
    controller.cmbseparator_LostFocus();
    EXPECT_EQ(stored(u"General/Separator"_s), QString());
    EXPECT_EQ(stored(u"General/Target"_s), QString());
    EXPECT_EQ(options.ListType, "Ordered");
}

TEST_F(InputOutput, TypedOptionIsTakenWhenTheUserLeavesTheBox) {
    load();
    window.cmbFormat->setCurrentIndex(4);  // "HTML Table"
    window.show();
    window.activateWindow();
    // Without an active window the focus changes below would not take effect, so the test stops
    // here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.cmbSeparator->setFocus();
    // With the old text selected, the typed character replaces it instead of being added to it.
    window.cmbSeparator->lineEdit()->selectAll();
    QTest::keyClicks(window.cmbSeparator, u";"_s);
    EXPECT_EQ(stored(u"General/Separator"_s), QString());  // not while typing
    // Moving the focus away is the step that commits the text.
    window.txtHeader->setFocus();
    EXPECT_EQ(options.Separator, ";");
    EXPECT_EQ(stored(u"General/Separator"_s), u";"_s);
}

TEST_F(InputOutput, HelpOpensTheFileNamedAfterTheProgram) {
    load();
    const QString expected =
        QDir(QCoreApplication::applicationDirPath()).filePath(u"ui_tests.hlp"_s);
    window.butHelp->click();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.txtHeader, Qt::Key_F1);  // F1 wherever the focus is
    // One entry comes from the button and one from F1. The extra parentheses keep the macro from
    // splitting the braced list at its comma.
    EXPECT_EQ(dialogs.helpShown, (std::vector<QString>{expected, expected}));
}

}  // namespace
