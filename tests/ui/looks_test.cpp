// The window as a user sees it: every tab grabbed to a picture, every caption fitting its control.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include "support/window_fixture.h"
#include "ui/mnemonic.h"

using namespace Qt::StringLiterals;

namespace {

using Looks = WindowTest;

// Room a caption needs: its text beside the check mark or option circle,
// inside a push button's face, or within a label of fixed size.
bool CaptionFits(const QWidget& control) {
    QString text;
    int room = control.width();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        text = qv::PlainCaption(button->text());
        if (!control.inherits("QPushButton")) {
            QStyleOptionButton option;
            option.initFrom(button);
            room = control.style()
                       ->subElementRect(control.inherits("QRadioButton")
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents,
                                        &option, &control)
                       .width();
        }
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = qv::PlainCaption(label->text());
    }
    const QFontMetrics metrics(control.font());
    return metrics.horizontalAdvance(text) <= room && metrics.height() <= control.height();
}

TEST_F(Looks, EveryTabGrabbedToAPicture) {
    load();
    showActive();
    const QDir pictures(QStringLiteral(QORVEX_TEST_TMP));
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        const QString file = pictures.filePath(u"frmMain_tab%1.png"_s.arg(tab));
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
}

TEST_F(Looks, EveryCaptionFitsItsControl) {
    load();
    showActive();
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisible() || control->parentWidget()->inherits("QTabBar")) continue;
            if (!control->inherits("QAbstractButton") && !control->inherits("QLabel")) continue;
            EXPECT_TRUE(CaptionFits(*control)) << control->objectName().toStdString() << " at "
                                               << window.font().pointSizeF() << " pt";
        }
    }
    EXPECT_GE(window.font().pointSizeF(), 7.0);
}

}  // namespace
