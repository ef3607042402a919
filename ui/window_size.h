// The main window's outer size and place, frame and title bar included.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace qv {

// The outer geometry of `window`, frame and title bar included, as the
// window system has it now.
QRect OuterGeometry(const QWidget& window);

// Puts the outer left and top edges of `window` at `edges`.
void MoveOuter(QWidget& window, QPoint edges);

// What the window system adds around the client area of `window`: its frame
// and title bar. Null for a window without a frame, and for one the window
// system has not framed yet.
QSize FrameExtent(const QWidget& window);

// An outer size in twips; a side left empty keeps its present size.
// `clientHeight`, when given, takes the place of `height`: the area inside the
// frame gets that height, and the outer height is whatever the frame adds to it.
struct OuterSize {
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> clientHeight;
};

// Gives `window` (a window of fixed size) the outer size `size`, and puts its
// outer left and top edges at `edges` when given.
//
// Until the window system has framed the window as its flags ask (it is not
// shown yet, or its frame was just added or taken away) the frame is not
// known, and a desktop that adds or removes a frame keeps the client area
// where it was, which moves the outer edges. Size and edges are then given
// again as soon as the frame is known, so that the window opens, folds and
// unfolds at the outer size and place asked for.
void SetOuterSize(QWidget& window, OuterSize size, std::optional<QPoint> edges = std::nullopt);

}  // namespace qv
