#include "ui/window_size.h"

#include <QEvent>
#include <QWidget>

#include "ui/layout_table.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

const QString kPendingName = u"pendingOuterSize"_s;

void Apply(QWidget& window, QSize twips, QSize frame) {
    const QSize outer(TwipsToPixels(twips.width()), TwipsToPixels(twips.height()));
    // The window keeps a fixed size: the user never resizes it, only the bar
    // and the banner box do.
    window.setFixedSize(outer.expandedTo(frame) - frame);
}

// An outer size asked for before the window system framed the window: given
// again, once, when the frame is first known (after the window is shown, and
// on some desktops a moment later).
class PendingOuterSize final : public QObject {
public:
    PendingOuterSize(QWidget& window, QSize twips) : QObject(&window), m_twips(twips) {
        setObjectName(kPendingName);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate: break;
            default: return false;
        }
        auto& window = static_cast<QWidget&>(*watched);
        const QSize frame = FrameExtent(window);
        if (frame.isNull()) return false;
        window.removeEventFilter(this);
        Apply(window, m_twips, frame);
        deleteLater();
        return false;
    }

private:
    QSize m_twips;
};

// A later size replaces one still waiting for the frame.
void DropPending(QWidget& window) {
    if (QObject* pending = window.findChild<QObject*>(kPendingName, Qt::FindDirectChildrenOnly)) {
        window.removeEventFilter(pending);
        pending->setObjectName(QString());
        pending->deleteLater();
    }
}

}  // namespace

QSize FrameExtent(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

QSize OuterSizeTwips(const QWidget& window) {
    const QSize outer = window.frameGeometry().size();
    return {PixelsToTwips(outer.width()), PixelsToTwips(outer.height())};
}

void SetOuterSizeTwips(QWidget& window, QSize twips, std::optional<QSize> frame) {
    DropPending(window);
    if (frame) {
        Apply(window, twips, *frame);
        return;
    }
    const QSize measured = FrameExtent(window);
    Apply(window, twips, measured);
    const bool framed = !window.windowFlags().testFlag(Qt::FramelessWindowHint);
    if (framed && measured.isNull()) new PendingOuterSize(window, twips);
}

}  // namespace qv
