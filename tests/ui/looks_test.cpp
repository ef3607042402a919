// The window as a user sees it: every tab grabbed to a picture, every caption fitting its control.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include "support/window_fixture.h"
#include "ui/contrast.h"
#include "ui/controls.h"
#include "ui/mnemonic.h"

using namespace Qt::StringLiterals;

namespace {

using Looks = WindowTest;

// A picture's file in the test's folder, named for the scale it was grabbed at
// and the language it shows.
QString Picture(const QString& name) {
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    const QString language = qEnvironmentVariableIsSet("QORVEX_TEST_TRANSLATED")
                                 ? u"_"_s + qEnvironmentVariable("LANGUAGE")
                                 : QString();
    return QDir(QStringLiteral(QORVEX_TEST_TMP))
        .filePath(name + language + (scale.isEmpty() ? QString() : u"_x"_s + scale) + u".png"_s);
}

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

// A label sizes itself to its caption and may then run under the field
// beside it: the visible sibling it overlaps, if any.
const QWidget* CoveredBy(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr) return nullptr;
    // Where its text is drawn, not the label's whole rectangle.
    const QRect ink(label->pos(),
                    QSize(label->fontMetrics().horizontalAdvance(qv::PlainCaption(label->text())),
                          label->height()));
    for (const QObject* child : control.parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == nullptr || sibling == &control || !sibling->isVisible()) continue;
        if (sibling->inherits("QGroupBox") || sibling->inherits("QLabel")) continue;
        if (sibling->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;  // a decoration
        if (sibling->geometry().intersects(ink)) return sibling;
    }
    return nullptr;
}

TEST_F(Looks, EveryTabGrabbedToAPicture) {
    load();
    showActive();
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        const QString file = Picture(u"frmMain_tab%1"_s.arg(tab));
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
}

// Every format shows its own options in the top strip; every tab its own page.
// ctest runs this in each translation as well.
TEST_F(Looks, EveryCaptionFitsItsControl) {
    if (qEnvironmentVariableIsSet("QORVEX_TEST_TRANSLATED")) {
        ASSERT_NE(window.butHelp->text(), u"&Help"_s) << "the translation was not loaded";
    }
    load();
    showActive();
    for (int format = 0; format < window.cmbFormat->count(); ++format) {
        window.cmbFormat->setCurrentIndex(format);
        window.grab(QRect(0, 0, window.width(), 70))
            .save(Picture(u"frmMain_strip%1"_s.arg(format)));
        for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
            window.SSTab1->setCurrentIndex(tab);
            for (const QWidget* control : window.findChildren<QWidget*>()) {
                if (!control->isVisible() || control->parentWidget()->inherits("QTabBar")) continue;
                if (!control->inherits("QAbstractButton") && !control->inherits("QLabel")) continue;
                EXPECT_TRUE(CaptionFits(*control))
                    << control->objectName().toStdString() << " at " << window.font().pointSizeF()
                    << " pt, format " << format;
                if (const QWidget* hidden = CoveredBy(*control))
                    ADD_FAILURE() << control->objectName().toStdString() << " is covered by "
                                  << hidden->objectName().toStdString() << ", format " << format;
            }
        }
    }
    EXPECT_GE(window.font().pointSizeF(), 7.0);
}

// The colour behind `control`: its own when it fills its background, else
// that of the nearest container that does, else the window's.
QColor Behind(const QWidget& control) {
    for (const QWidget* widget = &control; widget != nullptr; widget = widget->parentWidget())
        if (widget->autoFillBackground() || widget->isWindow())
            return widget->palette().color(widget->backgroundRole());
    return {};
}

// A desktop of light text on dark grey, as dark themes give.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    return dark;
}

TEST_F(Looks, EveryCaptionAndFieldReadsOnADarkDesktop) {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    load();
    showActive();
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        window.grab().save(Picture(u"frmMain_dark_tab%1"_s.arg(tab)));
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisible()) continue;
            const QPalette& colours = control->palette();
            double ratio = 0;
            if (control->inherits("QLineEdit") || control->inherits("QPlainTextEdit"))
                ratio =
                    qv::ContrastRatio(colours.color(QPalette::Text), colours.color(QPalette::Base));
            else if (control->inherits("QPushButton"))
                ratio = qv::ContrastRatio(colours.color(QPalette::ButtonText),
                                          colours.color(QPalette::Button));
            else if (control->inherits("QLabel") || control->inherits("QAbstractButton"))
                ratio =
                    qv::ContrastRatio(colours.color(control->foregroundRole()), Behind(*control));
            else
                continue;
            if (qobject_cast<const QLabel*>(control) != nullptr &&
                static_cast<const QLabel*>(control)->text().isEmpty())
                continue;
            EXPECT_GE(ratio, 4.5) << control->objectName().toStdString() << " on tab " << tab;
        }
    }
    QApplication::setPalette(light);
}

}  // namespace
