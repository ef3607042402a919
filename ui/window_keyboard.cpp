#include "ui/window_keyboard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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
        {w.lblHeader, w.txtHeader},     {w.lblFooter, w.txtFooter},
        {w.lblFontSize, w.txtFontSize},
    };
    for (const auto& [label, field] : buddies) label->setBuddy(field);

    for (ClickLabel* label : {w.lblAppSize, w.lblWeb, w.lblEmail}) label->answerKeyboard();

    // Only drawn as the default here: the window answers Enter itself.
    w.butConvert->setDefault(true);

    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &w);
    QObject::connect(next, &QShortcut::activated, w.SSTab1, [&w] { GoRoundTabs(*w.SSTab1, 1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &w);
    QObject::connect(previous, &QShortcut::activated, w.SSTab1,
                     [&w] { GoRoundTabs(*w.SSTab1, -1); });
}

}  // namespace qv
