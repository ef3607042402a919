#include "ui/window_accessibility.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/frm_main.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

struct Description {
    QWidget* control;
    QString name;         // empty: the caption or label names it
    QString description;  // empty: the name says it all
};

}  // namespace

void DescribeForAssistiveTools(frmMain& w) {
    const Description rows[] = {
        {w.SSTab1, u"Settings"_s, {}},
        {w.cmbFormat, {}, u"The kind of HTML the text is turned into"_s},
        {w.cmbSeparator, {}, u"The option the chosen output format offers"_s},
        {w.butConvert, {}, u"Converts the input to HTML now"_s},
        {w.butPreview,
         {},
         u"Opens or closes a window showing the page as the input and options give it"_s},
        {w.lblAppSize, {}, u"Folds the window to a small bar, or brings the whole window back"_s},
        {w.chkCentre, {}, u"Centers the text on the page"_s},
        {w.chkButton, {}, u"Adds a Go button beside the links selection box"_s},
        {w.butOpenPage, {}, u"Opens the page just written in the web browser"_s},
        {w.cmbInFile, u"Input file"_s, {}},
        {w.butInBrowse, u"Browse for the input file"_s, {}},
        {w.cmbOutFile, u"Output file"_s, u"Left empty, the page is written beside the input"_s},
        {w.butOutBrowse, u"Browse for the output file"_s, {}},
        {w.chkWebPage,
         {},
         u"Writes a whole page with its head and body, not only the converted text"_s},
        {w.butBGColor, {}, u"Chooses the page's background color"_s},
        {w.txtBGColor, u"Background color"_s, u"A color name or a code such as #FFFFFF"_s},
        {w.butText, {}, u"Chooses the color of the page's text"_s},
        {w.txtTextColor, u"Text color"_s, u"A color name or a code such as #000000"_s},
        {w.txtCharSet, {}, u"The character set the page declares"_s},
        {w.txtBGImage, {}, u"The address of a picture behind the page"_s},
        {w.cmbFonts, u"Font"_s, u"The font the page asks for"_s},
        {w.txtFontSize, u"Font size"_s, {}},
        {w.butFontColor, u"Font color"_s, u"Chooses the color of the font"_s},
        {w.txtFontColor, u"Font color code"_s, u"A color name or a code such as #000000"_s},
        {w.chkBanner, {}, u"Stops the changing banner below the window"_s},
        {w.chkTableHeader, {}, u"Writes the table's first row as header cells"_s},
        {w.chkContents, {}, u"Writes links to the text's headings after the page's heading"_s},
        {w.cmbPageStyle, {}, u"Classic pages as the program always wrote them, or HTML5 pages"_s},
        {w.chkCredit, {}, u"Ends the page with the program's credit and the date"_s},
        {w.txtLanguage, u"Page language"_s,
         u"The language the page declares, such as en or de-CH"_s},
        {w.lblWeb, {}, u"Opens the maker's web site in the browser"_s},
        {w.lblEmail, {}, u"Starts an e-mail to the maker's support"_s},
    };
    for (const Description& row : rows) {
        if (!row.name.isEmpty()) row.control->setAccessibleName(row.name);
        if (!row.description.isEmpty()) row.control->setAccessibleDescription(row.description);
    }
    // An editable box's field is read on its own: it takes its box's name.
    for (QComboBox* box : w.findChildren<QComboBox*>())
        if (box->lineEdit() != nullptr && !box->accessibleName().isEmpty())
            box->lineEdit()->setAccessibleName(box->accessibleName());
}

}  // namespace qv
