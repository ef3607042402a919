// The font of the main window's controls: the desktop's family, at a size where every caption fits.
#pragma once

#include <QStringList>

class QWidget;

namespace qv {

// The window was laid out for a small dialog font; desktop defaults are larger
// and wider, and the controls must not move. Sets on `window` the desktop's
// own family at the largest size, from the desktop's size down, at which every
// caption fits its control, and no smaller than a legible minimum.
void FitFontToCaptions(QWidget& window);

// The object names of the controls in `window` whose caption does not fit at
// their present font: a button, check box, option or fixed label whose text
// is wider or taller than the control, or a self-sizing label that runs into
// a neighbour.
QStringList CaptionsThatDoNotFit(const QWidget& window);

}  // namespace qv
