// The option bindings against the real window: every row reaches its control, and the window and
// the command line read the same values from the same store.
#include "app/option_bindings.h"

#include <QComboBox>

#include "app/window/option_controls.h"
#include "support/window_fixture.h"
#include "ui/controls.h"

using namespace Qt::StringLiterals;

namespace {

using OptionBindings = WindowTest;

QString KeyPath(const qv::OptionBinding& row) {
    const qv::SettingKey& key = qv::Describe(row.setting);
    return key.section.toString() + u'/' + key.key.toString();
}

// A stored value that differs from the key's default and that its control
// can hold: the one entry that is not the default for a choice or the
// format, a greyed or clear box, a text of its own for a text.
QString StoredValue(const qv::OptionBinding& row) {
    switch (row.kind) {
        case qv::ControlKind::OptionPair:
        case qv::ControlKind::ChoiceList:
            return u"1"_s;
        case qv::ControlKind::FormatList:
            return u"4"_s;
        case qv::ControlKind::CheckBox:
            return qv::Describe(row.setting).defaultText == u"2" ? u"0"_s : u"2"_s;
        default:
            return u"value of "_s + qv::Describe(row.setting).key.toString();
    }
}

TEST_F(OptionBindings, EveryRowNamesAControlOfItsKind) {
    for (const qv::OptionBinding& row : qv::OptionBindings())
        EXPECT_TRUE(qv::HasControl(window, row)) << std::string(row.control);
}

TEST_F(OptionBindings, StartUpPutsEveryStoredValueIntoItsControl) {
    for (const qv::OptionBinding& row : qv::OptionBindings()) store(KeyPath(row), StoredValue(row));
    load();
    for (const qv::OptionBinding& row : qv::OptionBindings()) {
        if (row.kind == qv::ControlKind::FormatOption) continue;
        EXPECT_EQ(qv::ControlText(window, row), StoredValue(row)) << std::string(row.control);
    }
    // The stored format is the table, whose option the box shows.
    EXPECT_EQ(window.cmbSeparator->currentText(), u"value of Separator"_s);
}

TEST_F(OptionBindings, WindowAndCommandLineTakeTheSameValuesForARun) {
    for (const qv::OptionBinding& row : qv::OptionBindings()) store(KeyPath(row), StoredValue(row));
    // The command line reads the store as it was before start-up: a greyed
    // link switch is stored as ticked, but its box stays greyed.
    qv::WindowValues fromStore;
    for (const qv::OptionBinding& row : qv::OptionBindings())
        qv::ReadStoredValue(settings, row, fromStore);
    load();
    qv::WindowValues fromWindow;
    for (const qv::OptionBinding& row : qv::OptionBindings())
        qv::CopyControlValue(window, row, fromWindow);
    EXPECT_EQ(fromWindow.wwwCheck, 2);
    EXPECT_EQ(fromWindow.footer, "value of Footer");
    EXPECT_EQ(fromWindow.fontFace, "value of FontFace");
    for (const auto field :
         {&qv::WindowValues::wwwCheck, &qv::WindowValues::ftpCheck, &qv::WindowValues::emailCheck})
        EXPECT_EQ(fromWindow.*field, fromStore.*field);
    for (const auto field :
         {&qv::WindowValues::bgColor, &qv::WindowValues::bgImage, &qv::WindowValues::textColor,
          &qv::WindowValues::charSet, &qv::WindowValues::footer, &qv::WindowValues::fontFace,
          &qv::WindowValues::fontSize, &qv::WindowValues::fontColor})
        EXPECT_EQ(fromWindow.*field, fromStore.*field);
}

}  // namespace
