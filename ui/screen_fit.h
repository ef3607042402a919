// Keeping windows on the screens there are: a place kept from a larger or another monitor.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace qv {

// Where a window whose outer box is `wanted` shows whole: `wanted`'s own top
// left when one of `screens` (their available areas) holds it all, else the
// nearest place inside the screen it overlaps most (the nearest screen when it
// overlaps none). A window larger than the screen keeps its top left corner,
// with its title bar, in view. No screens: `wanted` as it stands.
QPoint FitOnScreens(const QRect& wanted, const QList<QRect>& screens);

// The available areas of the desktop's screens now.
QList<QRect> AvailableScreenAreas();

// Whether the window system lets a program place its windows and read where
// they are. A Wayland compositor places them itself and reports none.
bool WindowSystemPlacesWindows();

}  // namespace qv
