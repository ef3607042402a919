/*
 * Keeps three colour fields, their swatches and the page sample in step. The field's text is the
 * source: whether it is typed, set by code or picked in the colour dialog, textChanged runs the
 * matching Change handler, which recolours from the text. Leaving a field rewrites its text in
 * full form, which passes through that handler again if anything changed. The window, dialogs and
 * services are held by reference and must outlive the object.
 */
#include "ui/colour_fields.h"

#include <QPushButton>

#include "platform/services.h"
#include "platform/text_codec.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/font_list.h"
#include "ui/frm_main.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr qsizetype kCodeLength = 7;  // "#RRGGBB"

// A code that the page fields accept: it must begin with "#".
bool IsPageColourCode(const QString& text) {
    // IsColourCode skips the first character, so without the test for "#" a text such as "1FF0000"
    // would count as red.
    return text.startsWith(u'#') && IsColourCode(ToBytes(text));
}

void Normalise(QLineEdit& field) {
    const QString text = NormalisedColourText(field.text());
    // setText also moves the cursor to the end and clears the undo history, so a field already in
    // full form is left alone.
    if (text != field.text()) field.setText(text);  // raises the field's Change handler
}

}  // namespace

QColor ToQColor(ColourNumber colour) {
    // Red sits in the lowest byte, the reverse of "#RRGGBB": 0x0000FF gives red 255, not blue.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

ColourNumber ToColourNumber(const QColor& colour) {
    return static_cast<ColourNumber>(colour.blue()) << 16 |
           static_cast<ColourNumber>(colour.green()) << 8 | static_cast<ColourNumber>(colour.red());
}

QString NormalisedColourText(const QString& text) {
    if (text.isEmpty()) return text;
    QString upper = text.toUpper();
    // The zeros go where ColourValue assumes them, so a short code keeps its colour: "#F00" has 4
    // characters, gets 7 - 4 = 3 zeros and still means green 15.
    if (upper.startsWith(u'#') && upper.size() < kCodeLength)
        upper.insert(1, QString(kCodeLength - upper.size(), u'0'));
    return upper;
}

ColourFields::ColourFields(frmMain& window, Dialogs& dialogs, Services& services, QObject* parent)
    : QObject(parent), m_window(window), m_dialogs(dialogs), m_services(services) {
    connect(window.txtBGColor, &QLineEdit::textChanged, this, &ColourFields::txtBGColor_Change);
    connect(window.txtTextColor, &QLineEdit::textChanged, this, &ColourFields::txtTextColor_Change);
    connect(window.txtFontColor, &QLineEdit::textChanged, this, &ColourFields::txtFontColor_Change);
    connect(window.txtBGColor, &TextBox::lostFocus, this, &ColourFields::txtBGColor_LostFocus);
    connect(window.txtTextColor, &TextBox::lostFocus, this, &ColourFields::txtTextColor_LostFocus);
    connect(window.txtFontColor, &TextBox::lostFocus, this, &ColourFields::txtFontColor_LostFocus);
    connect(window.butBGColor, &QPushButton::clicked, this, &ColourFields::butBGColor_Click);
    connect(window.butText, &QPushButton::clicked, this, &ColourFields::butText_Click);
    connect(window.butFontColor, &QPushButton::clicked, this, &ColourFields::butFontColor_Click);
    connect(window.cmbFonts, &ComboBox::gotFocus, this, &ColourFields::cmbFonts_GotFocus);
}

void ColourFields::colourSwatches() {
    m_window.PicBGColor->setBackColor(ToQColor(ColourValue(ToBytes(m_window.txtBGColor->text()))));
    m_window.PicTextColor->setBackColor(
        ToQColor(ColourValue(ToBytes(m_window.txtTextColor->text()))));
    m_window.picFontColor->setBackColor(
        ToQColor(ColourValue(ToBytes(m_window.txtFontColor->text()))));
}

void ColourFields::txtBGColor_Change() {
    const QString text = m_window.txtBGColor->text();
    const QColor colour =
        ToQColor(IsPageColourCode(text) ? ColourValue(ToBytes(text)) : kLightGrey);
    m_window.PicBGColor->setBackColor(colour);
    m_window.picPage->setBackColor(colour);
    m_window.drawPageSample();
}

void ColourFields::txtTextColor_Change() {
    const QString text = m_window.txtTextColor->text();
    if (IsPageColourCode(text)) {
        const QColor colour = ToQColor(ColourValue(ToBytes(text)));
        m_window.PicTextColor->setBackColor(colour);
        m_window.picPage->setForeColor(colour);
    } else {
        // The page text falls back to black, not to the swatch's grey: a bad background code turns
        // the page light grey, where grey text would vanish.
        m_window.PicTextColor->setBackColor(ToQColor(kLightGrey));
        m_window.picPage->setForeColor(ToQColor(kBlack));
    }
    m_window.drawPageSample();
}

void ColourFields::txtFontColor_Change() {
    // The font colour takes a code whatever its first character.
    m_window.picFontColor->setBackColor(
        ToQColor(ColourValue(ToBytes(m_window.txtFontColor->text()))));
}

// Padding waits until the user leaves the field: done on each change, it would add zeros while a
// code is still being typed.
void ColourFields::txtBGColor_LostFocus() { Normalise(*m_window.txtBGColor); }

void ColourFields::txtTextColor_LostFocus() { Normalise(*m_window.txtTextColor); }

void ColourFields::txtFontColor_LostFocus() { Normalise(*m_window.txtFontColor); }

void ColourFields::butBGColor_Click() {
    chooseColourFor(*m_window.txtBGColor, *m_window.PicBGColor);
}

void ColourFields::butText_Click() {
    chooseColourFor(*m_window.txtTextColor, *m_window.PicTextColor);
}

void ColourFields::butFontColor_Click() {
    chooseColourFor(*m_window.txtFontColor, *m_window.picFontColor);
}

void ColourFields::chooseColourFor(QLineEdit& field, PictureBox& swatch) {
    // The dialog opens on the field's colour when it holds a code, otherwise
    // on the colour chosen last.
    const QString text = field.text();
    // The last choice is shared by all three buttons and is black until a first colour is chosen.
    const QColor initial =
        IsColourCode(ToBytes(text)) ? ToQColor(ColourValue(ToBytes(text))) : m_lastChosen;
    const std::optional<QColor> chosen = m_dialogs.chooseColour(initial);
    if (!chosen) return;
    m_lastChosen = *chosen;
    // Set directly as well, because setText raises no textChanged when the field already holds the
    // same text.
    swatch.setBackColor(*chosen);
    field.setText(FromBytes(ColourText(ToColourNumber(*chosen))));  // recolours through Change
}

void ColourFields::cmbFonts_GotFocus() {
    // The list is filled while events still run, so the box can get the focus half full. The
    // notice and beep stop once it holds as many entries as the desktop has families.
    if (m_window.cmbFonts->count() >= DesktopFontFamilies().size()) return;
    m_window.picProgress->print(FontsLoadingNotice());
    m_services.beep();
}

}  // namespace qv
