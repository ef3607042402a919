// The main window's outer size (frame and title bar included), in twips, as the bar and the banner box set it.
#pragma once

#include <QSize>
#include <optional>

class QWidget;

namespace qv {

// What the window system adds around the client area of `window`: its frame
// and title bar. Null for a window without a frame, and for one the window
// system has not framed yet.
QSize FrameExtent(const QWidget& window);

// The outer size of `window`, in twips.
QSize OuterSizeTwips(const QWidget& window);

// Gives `window` (a window of fixed size) the outer size `twips`; its left and
// top edges stay where they are. `frame` is the part the window system takes
// (QSize(0, 0) for a window without a frame). Without it the frame is measured,
// and while the window is not framed yet the size is given again as soon as
// the frame is known, so that a window sized before it is first shown still
// opens at that outer size.
void SetOuterSizeTwips(QWidget& window, QSize twips, std::optional<QSize> frame = std::nullopt);

}  // namespace qv
