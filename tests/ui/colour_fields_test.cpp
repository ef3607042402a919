// Colour texts and numbers, the colour fields with their swatches and the page sample, the colour
// buttons.
#include "ui/colour_fields.h"

#include <QFontDatabase>
#include <QPushButton>

#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/colour_value.h"
#include "ui/controls.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace {

// Checks colours at two levels: the functions that turn text into a number and back, then the
// window's fields, where a text change repaints the swatch and leaving the field rewrites the
// text. A colour number keeps red in its lowest byte, while a QColor is given as red, green, blue.
// Text that is no code gives light grey at both levels, as a number in the first and as this
// QColor in the second. Window tests call load() before touching a control, and those that depend
// on focus call showActive() too.
const QColor kLightGrey(192, 192, 192);

struct ValueCase {
    const char* name;
    std::string_view text;
    // Blue is in the high byte and red in the low one, so "#000080" is 0x800000.
    qv::ColourNumber colour;
};

class ColourValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ColourValue, ReadsCodesAndGreysTheRest) {
    EXPECT_EQ(qv::ColourValue(GetParam().text), GetParam().colour);
}

// The first character is skipped and at most six after it count, so "#FF00001" reads as FF0000.
// Fewer digits are padded with zeros in front: "#F00" is 000F00, a dark green, not the doubled
// digits of CSS. A lone "#" has nothing to pad and stays grey.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourValue,
    testing::Values(ValueCase{"Red", "#ff0000", 0x0000FF}, ValueCase{"Navy", "#000080", 0x800000},
                    ValueCase{"ShortIsPaddedInFront", "#F00", 0x000F00},
                    ValueCase{"AnyFirstCharacter", "x00FF00", 0x00FF00},
                    ValueCase{"LaterCharactersIgnored", "#FF00001", 0x0000FF},
                    ValueCase{"AmpersandHIsNoCode", "&HFF0000", qv::kLightGrey},
                    ValueCase{"Name", "white", qv::kLightGrey},
                    ValueCase{"SpaceInside", "# F00", qv::kLightGrey},
                    ValueCase{"HashAlone", "#", qv::kLightGrey},
                    ValueCase{"Empty", "", qv::kLightGrey},
                    ValueCase{"NonAscii", "#\xC3\xA9", qv::kLightGrey}),
    qv::test::RowName());

TEST(ColourText, WritesRedGreenBlueInUpperCase) {
    EXPECT_EQ(qv::ColourText(0), "#000000");
    EXPECT_EQ(qv::ColourText(255), "#FF0000");
    // 16711680 is 0xFF0000, the high byte alone, which is blue.
    EXPECT_EQ(qv::ColourText(16711680), "#0000FF");
    EXPECT_EQ(qv::ColourText(0x0080FF), "#FF8000");
    EXPECT_EQ(qv::ColourText(0x1ABCDEF), "#EFCDAB");  // bits above a colour are ignored
    // Within 24 bits nothing is lost: 0x123456 is written as "#563412" and read back as 0x123456.
    for (const qv::ColourNumber colour : {0x000F00u, 0x123456u, 0xFFFFFFu})
        EXPECT_EQ(qv::ColourValue(qv::ColourText(colour)), colour);
}

TEST(NormalisedColourText, UpperCasesAndFillsShortCodes) {
    // Upper case applies to any text, but zeros are filled in only after a "#": "#f00" gains
    // three, "white" none. Long codes are not cut, and a lone "#" becomes black here although
    // ColourValue reads it as grey.
    const std::pair<QString, QString> cases[] = {
        {u"#f00"_s, u"#000F00"_s},    {u"#"_s, u"#000000"_s},         {u"#12345"_s, u"#012345"_s},
        {u"#abcdef"_s, u"#ABCDEF"_s}, {u"#ff00001"_s, u"#FF00001"_s}, {u"white"_s, u"WHITE"_s},
        {QString(), QString()}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(qv::NormalisedColourText(text), expected) << text.toStdString();
}

struct FieldCase {
    const char* name;
    // Pointers to members let one test body serve each pair of field and swatch.
    qv::TextBox* qv::frmMain::*field;
    qv::PictureBox* qv::frmMain::*swatch;
    QString text;
    QColor swatchColour;
    QString left;  // the text once the user leaves the field
};

class ColourFields : public WindowTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(ColourFields, SwatchFollowsTheTextAndLeavingNormalisesIt) {
    const FieldCase& row = GetParam();
    load();
    showActive();
    qv::TextBox* field = window.*row.field;
    field->setText(row.text);
    // Checked before the focus moves, so the swatch is known to follow the text itself.
    EXPECT_EQ((window.*row.swatch)->backColor(), row.swatchColour);
    enterAndLeave(field);
    EXPECT_EQ(field->text(), row.left);
    // Rewriting the text must not change its colour: "#F00" and "#000F00" are both QColor(0, 15,
    // 0).
    EXPECT_EQ((window.*row.swatch)->backColor(), row.swatchColour);
}

// The fields differ in strictness: "x00FF00" is grey in the background field, which needs the "#",
// but green in the font field. Leaving upper-cases the text either way.
INSTANTIATE_TEST_SUITE_P(
    Fields, ColourFields,
    testing::Values(
        FieldCase{"BackgroundCode", &qv::frmMain::txtBGColor, &qv::frmMain::PicBGColor,
                  u"#ff0000"_s, QColor(255, 0, 0), u"#FF0000"_s},
        FieldCase{"BackgroundName", &qv::frmMain::txtBGColor, &qv::frmMain::PicBGColor, u"white"_s,
                  kLightGrey, u"WHITE"_s},
        FieldCase{"BackgroundNeedsHash", &qv::frmMain::txtBGColor, &qv::frmMain::PicBGColor,
                  u"x00FF00"_s, kLightGrey, u"X00FF00"_s},
        FieldCase{"BackgroundLongCode", &qv::frmMain::txtBGColor, &qv::frmMain::PicBGColor,
                  u"#FF00001"_s, QColor(255, 0, 0), u"#FF00001"_s},
        FieldCase{"TextShortCode", &qv::frmMain::txtTextColor, &qv::frmMain::PicTextColor,
                  u"#F00"_s, QColor(0, 15, 0), u"#000F00"_s},
        FieldCase{"TextName", &qv::frmMain::txtTextColor, &qv::frmMain::PicTextColor, u"red"_s,
                  kLightGrey, u"RED"_s},
        FieldCase{"TextEmpty", &qv::frmMain::txtTextColor, &qv::frmMain::PicTextColor, QString(),
                  kLightGrey, QString()},
        FieldCase{"FontAnyFirstCharacter", &qv::frmMain::txtFontColor, &qv::frmMain::picFontColor,
                  u"x00FF00"_s, QColor(0, 255, 0), u"X00FF00"_s},
        FieldCase{"FontAmpersandH", &qv::frmMain::txtFontColor, &qv::frmMain::picFontColor,
                  u"&H00FF00"_s, kLightGrey, u"&H00FF00"_s}),
    qv::test::RowName());

using PageColours = WindowTest;

TEST_F(PageColours, SampleTakesThePageColoursWhileTyping) {
    load();
    window.txtBGColor->setText(u"#000080"_s);
    window.txtTextColor->setText(u"#FFFF00"_s);
    EXPECT_EQ(window.picPage->backColor(), QColor(0, 0, 128));
    EXPECT_EQ(window.picPage->foreColor(), QColor(255, 255, 0));
    EXPECT_EQ(window.picPage->lines(), (QStringList{u"Sample"_s, u"Text"_s, QString()}));
    window.txtBGColor->setText(u"white"_s);
    window.txtTextColor->setText(u"black"_s);
    // Text that is no code turns the page grey, yet "black" leaves the sample's writing black,
    // where a swatch would show grey.
    EXPECT_EQ(window.picPage->backColor(), kLightGrey);
    EXPECT_EQ(window.picPage->foreColor(), QColor(Qt::black));
}

TEST_F(PageColours, ColourButtonsPutTheChosenCodeIntoTheirField) {
    load();
    // Two answers for three presses: the third finds none left, which counts as a cancel.
    dialogs.colours = {QColor(255, 128, 0), QColor(0, 0, 128)};
    window.butFontColor->click();
    EXPECT_EQ(window.txtFontColor->text(), u"#FF8000"_s);
    EXPECT_EQ(window.picFontColor->backColor(), QColor(255, 128, 0));
    window.butBGColor->click();
    EXPECT_EQ(window.txtBGColor->text(), u"#000080"_s);
    EXPECT_EQ(window.picPage->backColor(), QColor(0, 0, 128));
    // The dialog opens on the field's colour, or on the last one chosen.
    EXPECT_EQ(dialogs.colourOffered.front(), QColor(Qt::black));
    EXPECT_EQ(dialogs.colourOffered.back(), QColor(255, 128, 0));
    // A code in the field wins over the last colour chosen, which was navy by now.
    window.txtFontColor->setText(u"#00FF00"_s);
    window.butFontColor->click();  // cancelled: nothing changes
    EXPECT_EQ(dialogs.colourOffered.back(), QColor(0, 255, 0));
    EXPECT_EQ(window.txtFontColor->text(), u"#00FF00"_s);
    EXPECT_EQ(window.picFontColor->backColor(), QColor(0, 255, 0));
}

TEST_F(PageColours, FontBoxSaysSoWhileTheFontsAreLoading) {
    load();
    showActive();
    window.picProgress->print(u"earlier"_s);
    window.cmbFonts->setFocus();
    EXPECT_EQ(window.picProgress->lines(),
              (QStringList{u"earlier"_s, u" Please wait, still loading Fonts... "_s}));
    EXPECT_EQ(services.beeps, 1);
    // Once the box has entries, a further visit must add neither a beep nor a line.
    window.cmbFonts->addItems(QFontDatabase::families());
    enterAndLeave(window.cmbFonts);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(window.picProgress->lines().size(), 2);
}

}  // namespace
