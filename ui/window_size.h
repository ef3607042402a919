// The main window's outer size (frame and title bar included), in twips, as the bar and the banner box set it.
#pragma once

#include <QSize>

class QWidget;

namespace qv {

// What the window system adds around the client area of `window`: the frame
// and title bar, empty for a window without a frame or one not yet shown.
QSize FrameExtent(const QWidget& window);

// The outer size of `window`, in twips.
QSize OuterSizeTwips(const QWidget& window);

// Gives `window` (a window of fixed size) the outer size `twips`, where the
// window system's frame takes `frame` of it; the client area gets the rest.
// The window's left and top edges stay where they are.
void SetOuterSizeTwips(QWidget& window, QSize twips, QSize frame);
inline void SetOuterSizeTwips(QWidget& window, QSize twips) {
    SetOuterSizeTwips(window, twips, FrameExtent(window));
}

}  // namespace qv
