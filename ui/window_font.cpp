#include "ui/window_font.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "ui/mnemonic.h"

namespace qv {
namespace {

constexpr qreal kSmallestPointSize = 7.0;
constexpr qreal kPointStep = 0.5;
// Room a push button's face leaves around its caption.
constexpr int kButtonPadding = 6;

bool ButtonFits(const QAbstractButton& button) {
    const QFontMetrics metrics(button.font());
    const int width = metrics.horizontalAdvance(PlainCaption(button.text()));
    if (qobject_cast<const QPushButton*>(&button) != nullptr)
        return width + kButtonPadding <= button.width() && metrics.height() <= button.height();
    // Check boxes and options: the caption gets what the indicator leaves.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = PlainCaption(button.text());
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const QRect caption = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    return width <= caption.width() && metrics.height() <= button.height();
}

// A label that sized itself may grow past its container's controls; one with a
// size of its own must hold its caption.
bool LabelFits(const QLabel& label, bool sizedItself) {
    if (label.text().isEmpty()) return true;
    if (!sizedItself) return label.sizeHint().width() <= label.width();
    const QRect box = label.geometry();
    for (const QObject* object : label.parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling == nullptr || sibling == &label || sibling->isWindow()) continue;
        if (qobject_cast<const QLabel*>(sibling) != nullptr) continue;  // labels are see-through
        if (sibling->geometry().intersects(box) && !sibling->geometry().contains(box)) return false;
    }
    return true;
}

void ResizeSelfSizingLabels(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->property("sizesItself").toBool()) label->adjustSize();
}

}  // namespace

QStringList CaptionsThatDoNotFit(const QWidget& window) {
    QStringList names;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->parentWidget()->inherits("QTabBar")) continue;
        if (!ButtonFits(*button)) names << button->objectName();
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!LabelFits(*label, label->property("sizesItself").toBool()))
            names << label->objectName();
    return names;
}

void FitFontToCaptions(QWidget& window) {
    const QFont desktop = window.font();
    // Narrower families that Linux desktops commonly have, tried at each size
    // after the desktop's own: a larger size in a narrow face reads better
    // than a tiny one in a wide face.
    QStringList families{desktop.family()};
    const QStringList installed = QFontDatabase::families();
    for (const QString& narrow :
         {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")})
        if (installed.contains(narrow)) families << narrow;

    const qreal largest = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : 9.0;
    for (qreal size = largest; size >= kSmallestPointSize; size -= kPointStep) {
        for (const QString& family : families) {
            QFont font = desktop;
            font.setFamily(family);
            font.setPointSizeF(size);
            window.setFont(font);
            ResizeSelfSizingLabels(window);
            if (CaptionsThatDoNotFit(window).isEmpty()) return;
        }
    }
    // Nothing fits: the smallest size in the desktop's family still reads.
    QFont font = desktop;
    font.setPointSizeF(kSmallestPointSize);
    window.setFont(font);
    ResizeSelfSizingLabels(window);
}

}  // namespace qv
