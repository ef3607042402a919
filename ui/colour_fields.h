// The three colour fields with their swatches, the colour buttons and the font box's notice.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include "ui/colour_value.h"

class QLineEdit;

namespace qv {

class Dialogs;
class frmMain;
class PictureBox;
class Services;

// A colour number as Qt's colour, and back.
QColor ToQColor(ColourNumber colour);
ColourNumber ToColourNumber(const QColor& colour);

// What a colour field holds once the user leaves it: upper case, and a short
// code filled with zeros after the "#" ("#F00" becomes "#000F00", "#" alone
// "#000000"). An empty text stays empty; seven or more characters are only
// upper-cased.
QString NormalisedColourText(const QString& text);

// Keeps each swatch (and the page sample) in step with its field. The
// handlers are connected to textChanged, since start-up and the colour
// buttons set the fields from code and must recolour the same way.
class ColourFields : public QObject {
    Q_OBJECT
public:
    ColourFields(frmMain& window, Dialogs& dialogs, Services& services, QObject* parent = nullptr);

    // Colours the three swatches from their fields' texts, the first
    // character not tested (start-up does this once the stored texts are in).
    void colourSwatches();

public slots:
    void txtBGColor_Change();
    void txtTextColor_Change();
    void txtFontColor_Change();
    void txtBGColor_LostFocus();
    void txtTextColor_LostFocus();
    void txtFontColor_LostFocus();
    void butBGColor_Click();
    void butText_Click();
    void butFontColor_Click();
    void cmbFonts_GotFocus();

private:
    // Shows the colour dialog for `field` and puts the chosen colour on
    // `swatch` and, as "#RRGGBB", into the field; a cancelled dialog changes
    // nothing.
    void chooseColourFor(QLineEdit& field, PictureBox& swatch);

    frmMain& m_window;
    Dialogs& m_dialogs;
    Services& m_services;
    QColor m_lastChosen{Qt::black};
};

}  // namespace qv
