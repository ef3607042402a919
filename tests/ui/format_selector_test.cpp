// The format list: flags, stored choice, and the controls each format shows.
#include <QComboBox>
#include <QLabel>

#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/mnemonic.h"

using namespace Qt::StringLiterals;

namespace {

// Walks the format list and checks what each choice does to the stored setting, to the options and
// to the controls. A table of FormatCase rows drives one parameterised test, which reaches the
// row's format from a different one and compares the window with the row. Two further tests make
// several changes on one window, to see that ticks outlast formats that hide them and that the
// shared options box follows the current format. Each test calls load() first, since the later
// index changes act on the loaded window.
struct FormatCase {
    const char* name;
    int index;
    // The first three flags say whether a control is shown, while linksEnabled is about the four
    // link boxes being enabled.
    bool centre, goButton, optionsBox, linksEnabled;
    // The caption and entries are compared only where optionsBox is true, so the other rows leave
    // them empty.
    QString caption;
    QStringList entries;
};

class FormatSelector : public WindowTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(FormatSelector, ChosenFormatShowsItsOptions) {
    const FormatCase& row = GetParam();
    load();
    // QComboBox signals a change only when the index really differs. Row 0 goes 5 then 0, and row
    // 4 goes 0 then 4, so the next line is a real change for every row.
    window.cmbFormat->setCurrentIndex(row.index == 0 ? 5 : 0);  // come from another format
    window.cmbFormat->setCurrentIndex(row.index);

    EXPECT_EQ(stored(u"General/OutFormat"_s), QString::number(row.index));
    EXPECT_EQ(options.OutFormat, static_cast<qv::Format>(row.index));
    // isHidden() reads the control's own state, so it works with the window off screen, where
    // isVisible() would be false for all children.
    EXPECT_EQ(window.chkCentre->isHidden(), !row.centre);
    EXPECT_EQ(window.chkButton->isHidden(), !row.goButton);
    EXPECT_EQ(window.cmbSeparator->isHidden(), !row.optionsBox);
    EXPECT_EQ(window.lblSeparator->isHidden(), !row.optionsBox);
    for (const QCheckBox* box :
         {static_cast<QCheckBox*>(window.chkPunctuation), static_cast<QCheckBox*>(window.chkWWW),
          static_cast<QCheckBox*>(window.chkFTP), static_cast<QCheckBox*>(window.chkEmailCheck)})
        EXPECT_EQ(box->isEnabled(), row.linksEnabled) << box->objectName().toStdString();
    if (!row.optionsBox) return;
    EXPECT_EQ(qv::PlainCaption(window.lblSeparator->text()), row.caption);
    QStringList entries;
    // The list comparison covers order and length, so an extra, missing or moved entry fails.
    for (int i = 0; i < window.cmbSeparator->count(); ++i)
        entries << window.cmbSeparator->itemText(i);
    EXPECT_EQ(entries, row.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatSelector,
    testing::Values(FormatCase{"SmartFormat", 0, true, false, false, true, {}, {}},
                    FormatCase{"RetainLinefeeds", 1, true, false, false, true, {}, {}},
                    FormatCase{"RetainFormat", 2, false, false, false, true, {}, {}},
                    FormatCase{"HtmlList",
                               3,
                               false,
                               false,
                               true,
                               true,
                               u"List Type"_s,
                               {u"Unordered"_s, u"Ordered"_s}},
                    FormatCase{"HtmlTable",
                               4,
                               false,
                               false,
                               true,
                               true,
                               u"Input Separator"_s,
                               {u"comma"_s, u"tab"_s, u"semi-colon"_s}},
                    FormatCase{"LinksSelectionBox",
                               5,
                               true,
                               true,
                               true,
                               false,
                               u"Target"_s,
                               {u"_blank"_s, u"_parent"_s, u"_self"_s, u"_top"_s}},
                    FormatCase{"StructuredText", 6, false, false, false, true, {}, {}}),
    qv::test::RowName());

using FormatChanges = WindowTest;

TEST_F(FormatChanges, HiddenBoxesKeepTheirTicks) {
    load();
    qv::SetCheckValue(*window.chkCentre, 1);
    qv::SetCheckValue(*window.chkButton, 1);
    // Format 5 shows both boxes; format 2 then hides both.
    window.cmbFormat->setCurrentIndex(5);
    window.cmbFormat->setCurrentIndex(2);
    EXPECT_TRUE(window.chkCentre->isHidden());
    window.cmbFormat->setCurrentIndex(0);
    EXPECT_FALSE(window.chkCentre->isHidden());
    EXPECT_EQ(qv::CheckValue(*window.chkCentre), 1);
    window.cmbFormat->setCurrentIndex(5);
    // This tick has outlasted formats 2 and 0, which both hide the box.
    EXPECT_EQ(qv::CheckValue(*window.chkButton), 1);
    EXPECT_EQ(qv::CheckValue(*window.chkWWW), 1);  // disabled, still ticked
    window.cmbFormat->setCurrentIndex(3);
    EXPECT_TRUE(window.chkWWW->isEnabled());
}

TEST_F(FormatChanges, BoxShowsTheOptionOfTheFormatListedOrNot) {
    load();
    window.cmbFormat->setCurrentIndex(5);
    EXPECT_EQ(window.cmbSeparator->currentText(), u"_parent"_s);
    // The option is set before the format changes, because the box takes its text during that
    // change.
    options.Separator = "tab";
    window.cmbFormat->setCurrentIndex(4);
    EXPECT_EQ(window.cmbSeparator->currentText(), u"tab"_s);
    // This value is in neither list entry, yet the box must show it as it stands.
    options.ListType = "Bulleted";
    window.cmbFormat->setCurrentIndex(3);
    EXPECT_EQ(window.cmbSeparator->currentText(), u"Bulleted"_s);
    // Showing a value stores nothing: only a user's choice does.
    EXPECT_EQ(stored(u"General/ListType"_s), QString());
    EXPECT_EQ(stored(u"General/Separator"_s), QString());
}

}  // namespace
