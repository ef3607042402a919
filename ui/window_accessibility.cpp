#include "ui/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/frm_main.h"
#include "ui/mnemonic.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// A clickable label as what it does: a button (the bar switch) or a link
// (the banner and the About addresses), with the press action a screen
// reader offers. A plain label would only offer to take the focus.
class ClickLabelAccessible final : public QAccessibleWidget {
public:
    ClickLabelAccessible(ClickLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        return PlainCaption(label()->text());
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

// A check box whose greyed value counts as clear: it is told as mixed and
// not ticked, where Qt would tell it as ticked and mixed at once.
class CheckBoxAccessible final : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(CheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        return PlainCaption(box()->text());
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        const int value = CheckValue(*box());
        state.checked = value == 1;
        state.checkStateMixed = value == 2;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CheckBox* box() const { return static_cast<CheckBox*>(widget()); }
};

// The progress strip as a status bar whose name is what it shows, so that a
// screen reader hears the end of a run ("Finished Conversion ...").
class ProgressAccessible final : public QAccessibleWidget {
public:
    explicit ProgressAccessible(PictureBox* strip)
        : QAccessibleWidget(strip, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const QString shown = static_cast<PictureBox*>(widget())->lines().join(u' ').simplified();
        return shown.isEmpty() ? u"Progress"_s : shown;
    }
};

QAccessibleInterface* WindowControlAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    const QString name = widget->objectName();
    if (className == u"qv::ClickLabel"_s) {
        if (name == u"lblAppSize"_s)
            return new ClickLabelAccessible(static_cast<ClickLabel*>(widget), QAccessible::Button);
        if (name == u"lblWeb"_s || name == u"lblEmail"_s || name == u"lblBanner"_s)
            return new ClickLabelAccessible(static_cast<ClickLabel*>(widget), QAccessible::Link);
    }
    if (className == u"qv::CheckBox"_s)
        return new CheckBoxAccessible(static_cast<CheckBox*>(widget));
    if (className == u"qv::PictureBox"_s && name == u"picProgress"_s)
        return new ProgressAccessible(static_cast<PictureBox*>(widget));
    return nullptr;
}

struct Description {
    QWidget* control;
    QString name;         // empty: the caption or label names it
    QString description;  // empty: the name says it all
};

}  // namespace

void InstallWindowAccessibles() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowControlAccessible);
        return true;
    }();
    (void)installed;
}

void DescribeForAssistiveTools(frmMain& w) {
    // What the strip shows is its name: a change of it is told at once.
    QObject::connect(w.picProgress, &PictureBox::linesChanged, w.picProgress,
                     [strip = w.picProgress] {
                         QAccessibleEvent changed(strip, QAccessible::NameChanged);
                         QAccessible::updateAccessibility(&changed);
                     });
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
         u"The language the page declares, such as en or de-CH; empty: the locale's"_s},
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
