#include "ui/window_size.h"

#include <QWidget>

#include "ui/layout_table.h"

namespace qv {

QSize FrameExtent(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

QSize OuterSizeTwips(const QWidget& window) {
    const QSize outer = window.frameGeometry().size();
    return {PixelsToTwips(outer.width()), PixelsToTwips(outer.height())};
}

void SetOuterSizeTwips(QWidget& window, QSize twips, QSize frame) {
    const QSize outer(TwipsToPixels(twips.width()), TwipsToPixels(twips.height()));
    // The window keeps a fixed size: the user never resizes it, only these
    // switches do.
    window.setFixedSize(outer.expandedTo(frame) - frame);
}

}  // namespace qv
