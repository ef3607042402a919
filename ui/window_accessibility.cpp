/*
 * Gives screen readers a fitting view of the main window's controls, by two routes. An installed
 * factory is asked by Qt for an object's accessible interface; it picks a wrapper by class name
 * and object name, or returns null to leave the choice to Qt. The wrappers keep no copy of what a
 * control shows: they read the live widget on each query. Separately, a table of names and
 * descriptions is written onto the window's widgets, and the label and check box wrappers use such
 * a name before they fall back to the caption.
 */
#include "ui/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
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
    // The role comes from the factory, since one widget class serves both as button and as link.
    ClickLabelAccessible(ClickLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role) {}

    // A name set on the widget, or taken from a label that has it as buddy, wins. Only when the
    // base class finds none does the caption stand in, so a later setAccessibleName() still takes
    // effect. Other kinds of text, such as the description, pass through unchanged.
    QString text(QAccessible::Text kind) const override {
        QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        return PlainCaption(label()->text());
    }
    // The press action goes first, ahead of whatever the base class offers, such as taking the
    // focus. Names listed here must be handled in doAction().
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // Pressing goes through the label's own click(), so assistive tools take the same path as code
    // that calls it. Other action names belong to the base class.
    void doAction(const QString& action) override {
        if (action == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts a ClickLabel and nothing else.
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

// A check box whose greyed value counts as clear: it is told as mixed and
// not ticked, where Qt would tell it as ticked and mixed at once.
class CheckBoxAccessible final : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(CheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    // The same order as for the clickable labels: an explicit or buddy name first, the box's
    // caption only when that is empty.
    QString text(QAccessible::Text kind) const override {
        QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        return PlainCaption(box()->text());
    }
    // Starts from the base state, which carries general flags such as focus and disabled, and adds
    // what a plain widget interface does not know: that the control can be checked, and how it
    // stands.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // Value 1 gives checked without mixed, 2 gives mixed without checked, and 0 gives neither.
        // The two flags are therefore never set together.
        const int value = CheckValue(*box());
        state.checked = value == 1;
        state.checkStateMixed = value == 2;
        return state;
    }
    // Offers toggle rather than press, to match the check box role; doAction() answers to the same
    // name.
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
    // Valid for the same reason as in the label wrapper: only a CheckBox can be passed in.
    CheckBox* box() const { return static_cast<CheckBox*>(widget()); }
};

// The progress strip as a status bar whose name is what it shows, so that a
// screen reader hears the end of a run ("Finished Conversion ...").
class ProgressAccessible final : public QAccessibleWidget {
public:
    explicit ProgressAccessible(PictureBox* strip)
        : QAccessibleWidget(strip, QAccessible::StatusBar) {}

    // Only the name is replaced; a description set on the strip still comes from the base class.
    // An accessible name set on the strip would not be read, because the printed lines take its
    // place.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        // Joining with spaces and then simplifying drops blank lines and runs of white space: the
        // lines "Finished", "" and " 3 files" read as "Finished 3 files". A strip with nothing but
        // blanks falls back to a fixed word, so the control is never nameless.
        const QString shown = static_cast<PictureBox*>(widget())->lines().join(u' ').simplified();
        return shown.isEmpty() ? u"Progress"_s : shown;
    }
};

// Qt calls this with the object's own class name first and then with those of its base classes,
// until some factory returns an interface. Null therefore means "not mine", and Qt goes on to its
// standard handling. Qt keeps the interface it is given and deletes it, so each one is allocated
// with new and not held here.
QAccessibleInterface* WindowControlAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    // The choice below rests on the object name, so a control must have its name before its
    // interface is first asked for. Renaming one of these controls means changing the name here as
    // well.
    const QString name = widget->objectName();
    // A ClickLabel with a name not listed here matches none of the later tests either, and ends at
    // the null return. The static casts rely on the class name, which Qt takes from the object's
    // meta-object.
    if (className == u"qv::ClickLabel"_s) {
        if (name == u"lblAppSize"_s)
            return new ClickLabelAccessible(static_cast<ClickLabel*>(widget), QAccessible::Button);
        if (name == u"lblWeb"_s || name == u"lblEmail"_s || name == u"lblBanner"_s)
            return new ClickLabelAccessible(static_cast<ClickLabel*>(widget), QAccessible::Link);
    }
    // Applies to each check box of this class, whatever its name.
    if (className == u"qv::CheckBox"_s)
        return new CheckBoxAccessible(static_cast<CheckBox*>(widget));
    // Other picture boxes show no progress text, so they keep Qt's handling.
    if (className == u"qv::PictureBox"_s && name == u"picProgress"_s)
        return new ProgressAccessible(static_cast<PictureBox*>(widget));
    return nullptr;
}

// One row of the table below. The control is not owned and must not be null, as the loop uses it
// unchecked.
struct Description {
    QWidget* control;
    QString name;         // empty: the caption or label names it
    QString description;  // empty: the name says it all
};

}  // namespace

void InstallWindowAccessibles() {
    // The static's initializer runs once per process, so further calls leave the factory list as
    // it is.
    static const bool installed = [] {
        QAccessible::installFactory(WindowControlAccessible);
        return true;
    }();
    (void)installed;
}

// Needs a window whose controls already exist. Call it once for each window: a second call would
// connect another handler, and each change of the strip would be announced twice. The edit fields
// come last because they copy the names the rows have just set; a box made editable afterwards
// would miss out.
void DescribeForAssistiveTools(frmMain& w) {
    // What the strip shows is its name: a change of it is told at once.
    QObject::connect(w.picProgress, &PictureBox::linesChanged, w.picProgress,
                     [strip = w.picProgress] {
                         // The event carries no text: a reader that gets it asks for the name
                         // again, which reads the lines as they are now. A cls() followed by a
                         // separate print() would thus announce "Progress" first, where
                         // replaceLines() leads to one event with the new text.
                         QAccessibleEvent changed(strip, QAccessible::NameChanged);
                         QAccessible::updateAccessibility(&changed);
                     });
    // Texts are translated while the table is built, so a translator must be installed before this
    // runs, and a later change of language does not reach the widgets. An empty field means "leave
    // alone": the convert button gets a description only, the input file box a name only, and the
    // output file box both.
    const Description rows[] = {
        {w.SSTab1, QCoreApplication::translate("qv::WindowAccessibility", "Settings"), {}},
        {w.cmbFormat,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "The kind of HTML the text is turned into")},
        {w.cmbSeparator,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "The option the chosen output format offers")},
        {w.butConvert,
         {},
         QCoreApplication::translate("qv::WindowAccessibility", "Converts the input to HTML now")},
        {w.butPreview,
         {},
         QCoreApplication::translate(
             "qv::WindowAccessibility",
             "Opens or closes a window showing the page as the input and options give it")},
        {w.lblAppSize,
         {},
         QCoreApplication::translate(
             "qv::WindowAccessibility",
             "Folds the window to a small bar, or brings the whole window back")},
        {w.chkCentre,
         {},
         QCoreApplication::translate("qv::WindowAccessibility", "Centers the text on the page")},
        {w.chkButton,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Adds a Go button beside the links selection box")},
        {w.butOpenPage,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Opens the page just written in the web browser")},
        {w.cmbInFile, QCoreApplication::translate("qv::WindowAccessibility", "Input file"), {}},
        {w.butInBrowse,
         QCoreApplication::translate("qv::WindowAccessibility", "Browse for the input file"),
         {}},
        {w.cmbOutFile, QCoreApplication::translate("qv::WindowAccessibility", "Output file"),
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Left empty, the page is written beside the input")},
        {w.butOutBrowse,
         QCoreApplication::translate("qv::WindowAccessibility", "Browse for the output file"),
         {}},
        {w.chkWebPage,
         {},
         QCoreApplication::translate(
             "qv::WindowAccessibility",
             "Writes a whole page with its head and body, not only the converted text")},
        {w.butBGColor,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Chooses the page's background color")},
        {w.txtBGColor, QCoreApplication::translate("qv::WindowAccessibility", "Background color"),
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "A color name or a code such as #FFFFFF")},
        {w.butText,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Chooses the color of the page's text")},
        {w.txtTextColor, QCoreApplication::translate("qv::WindowAccessibility", "Text color"),
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "A color name or a code such as #000000")},
        {w.txtCharSet,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "The character set the page declares")},
        {w.txtBGImage,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "The address of a picture behind the page")},
        {w.txtStyleSheets,
         {},
         QCoreApplication::translate(
             "qv::WindowAccessibility",
             "HTML5 pages only: the addresses of your own style sheets, separated by spaces")},
        {w.chkDefaultStyle,
         {},
         QCoreApplication::translate(
             "qv::WindowAccessibility",
             "HTML5 pages only: the page's own rules for reading, before your style sheets")},
        {w.cmbFonts, QCoreApplication::translate("qv::WindowAccessibility", "Font"),
         QCoreApplication::translate("qv::WindowAccessibility", "The font the page asks for")},
        {w.txtFontSize, QCoreApplication::translate("qv::WindowAccessibility", "Font size"), {}},
        {w.butFontColor, QCoreApplication::translate("qv::WindowAccessibility", "Font color"),
         QCoreApplication::translate("qv::WindowAccessibility", "Chooses the color of the font")},
        {w.txtFontColor, QCoreApplication::translate("qv::WindowAccessibility", "Font color code"),
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "A color name or a code such as #000000")},
        {w.chkBanner,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Stops the changing banner below the window")},
        {w.chkTableHeader,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Writes the table's first row as header cells")},
        {w.chkContents,
         {},
         QCoreApplication::translate(
             "qv::WindowAccessibility",
             "Writes links to the text's headings after the page's heading")},
        {w.cmbPageStyle,
         {},
         QCoreApplication::translate(
             "qv::WindowAccessibility",
             "Classic pages as the program always wrote them, or HTML5 pages")},
        {w.chkCredit,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Ends the page with the program's credit and the date")},
        {w.txtLanguage, QCoreApplication::translate("qv::WindowAccessibility", "Page language"),
         QCoreApplication::translate(
             "qv::WindowAccessibility",
             "The language the page declares, such as en or de-CH; empty: the locale's")},
        {w.lblWeb,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Opens the maker's web site in the browser")},
        {w.lblEmail,
         {},
         QCoreApplication::translate("qv::WindowAccessibility",
                                     "Starts an e-mail to the maker's support")},
    };
    // Empty fields are skipped instead of written, since setting an empty string would wipe out a
    // name or description the control was given elsewhere.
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
