// The look of the window's frames: an etched line with the title set into it.
#pragma once

#include <QProxyStyle>

class QGroupBox;

namespace qv {

// Draws a frame's box from half its title's height down, the title set into
// the line near its left end, as the window's layout expects: its controls
// start a little below the title's middle. The desktop's own style draws the
// box below the whole title instead, so that controls at the top of a frame
// would cross its line. Everything else is left to the desktop's style.
class FrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    FrameStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
};

// Gives `frame` that look; the frame owns the style.
void UseFrameStyle(QGroupBox& frame);

}  // namespace qv
