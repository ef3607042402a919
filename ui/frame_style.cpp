#include "ui/frame_style.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionGroupBox>

namespace qv {
namespace {

constexpr int kTitleInset = 8;  // from the frame's left edge to its title
constexpr int kTitleGap = 2;    // cleared of the line on each side of the title

const QStyleOptionGroupBox* AsGroupBox(const QStyleOptionComplex* option) {
    return qstyleoption_cast<const QStyleOptionGroupBox*>(option);
}

// The title's height, or 0 for a frame without one.
int TitleHeight(const QStyleOptionGroupBox& box) {
    return box.text.isEmpty() ? 0 : box.fontMetrics.height();
}

}  // namespace

FrameStyle::FrameStyle() = default;

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl part, const QWidget* widget) const {
    const QStyleOptionGroupBox* box = control == CC_GroupBox ? AsGroupBox(option) : nullptr;
    if (box == nullptr || (box->subControls & SC_GroupBoxCheckBox) != 0)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const int title = TitleHeight(*box);
    switch (part) {
        case SC_GroupBoxFrame:
            // A frame without a title keeps its line where a title's middle
            // would be, as the titled ones do: the layout puts the controls
            // above a frame (the page style list) across its top edge.
            return box->rect.adjusted(0, (title > 0 ? title : box->fontMetrics.height()) / 2, 0, 0);
        case SC_GroupBoxContents:
            return box->rect.adjusted(2, title > 0 ? title : 2, -2, -2);
        case SC_GroupBoxLabel: {
            const int width = box->fontMetrics.horizontalAdvance(box->text, Qt::TextShowMnemonic);
            return QRect(box->rect.x() + kTitleInset, box->rect.y(), width, title);
        }
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const QStyleOptionGroupBox* box = control == CC_GroupBox ? AsGroupBox(option) : nullptr;
    if (box == nullptr || (box->subControls & SC_GroupBoxCheckBox) != 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget);
    // The line leaves a gap for the title rather than being painted over:
    // what shows behind a frame differs from one style and tab page to the next.
    painter->save();
    if (!box->text.isEmpty())
        painter->setClipRegion(QRegion(box->rect) -
                               QRegion(title.adjusted(-kTitleGap, 0, kTitleGap, 0)));
    // An etched line, its two shades taken from the background it is drawn
    // on, so that it reads as quietly on a dark desktop as on a light one.
    QPalette etch = box->palette;
    const QColor background = etch.color(QPalette::Window);
    etch.setColor(QPalette::Dark, background.darker(160));
    etch.setColor(QPalette::Light, background.lighter(140));
    qDrawShadeRect(painter, frame, etch, true, 1, 0, nullptr);
    painter->restore();
    if (box->text.isEmpty()) return;
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, option, widget)) flags |= Qt::TextHideMnemonic;
    drawItemText(painter, title, flags, box->palette, (box->state & State_Enabled) != 0, box->text,
                 QPalette::WindowText);
}

void UseFrameStyle(QGroupBox& frame) {
    auto* style = new FrameStyle;
    frame.setStyle(style);
    style->setParent(&frame);
}

}  // namespace qv
