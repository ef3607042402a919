#include "ui/window_keyboard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>

#include "ui/controls.h"
#include "ui/frm_main.h"

namespace qv {
namespace {

void GoRoundTabs(QTabWidget& tabs, int step) {
    const int count = tabs.count();
    tabs.setCurrentIndex((tabs.currentIndex() + step + count) % count);
}

}  // namespace

void SetUpKeyboard(frmMain& w) {
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {w.lblFormat, w.cmbFormat},     {w.lblSeparator, w.cmbSeparator},
        {w.lblCharSet, w.txtCharSet},   {w.lblBGImage, w.txtBGImage},
        {w.lblHeader, w.txtHeader},     {w.lblStyleSheets, w.txtStyleSheets},
        {w.lblFooter, w.txtFooter},     {w.lblFontSize, w.txtFontSize},
        {w.lblLanguage, w.txtLanguage},
    };
    for (const auto& [label, field] : buddies) label->setBuddy(field);

    for (ClickLabel* label : {w.lblAppSize, w.lblWeb, w.lblEmail}) label->answerKeyboard();

    // The window answers Enter with Convert itself. The style's default
    // frame would look just like the focus, so Convert shows it is the
    // default by its bold caption instead.
    QFont bold = w.butConvert->font();
    bold.setBold(true);
    w.butConvert->setFont(bold);

    // Tab reaches the chosen option of a pair, as in any group of options;
    // the arrow keys choose the other one. Landing on the other one, a Space
    // would change the input without the user meaning to.
    for (auto* pair : {&w.optInput, &w.optOutput}) {
        for (QRadioButton* option : *pair) {
            const auto follow = [option](bool chosen) {
                option->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
            };
            follow(option->isChecked());
            QObject::connect(option, &QRadioButton::toggled, option, follow);
        }
    }

    // Open page shows below the tabs: it comes after their controls.
    QWidget* last = w.butOpenPage;
    for (QWidget* next = w.butOpenPage->nextInFocusChain(); next != &w && next != w.butOpenPage;
         next = next->nextInFocusChain())
        last = next;
    if (last != w.butOpenPage) QWidget::setTabOrder(last, w.butOpenPage);

    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &w);
    QObject::connect(next, &QShortcut::activated, w.SSTab1, [&w] { GoRoundTabs(*w.SSTab1, 1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &w);
    QObject::connect(previous, &QShortcut::activated, w.SSTab1,
                     [&w] { GoRoundTabs(*w.SSTab1, -1); });
}

}  // namespace qv
