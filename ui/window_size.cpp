#include "ui/window_size.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/layout_table.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

const QString kPendingName = u"pendingOuterSize"_s;
constexpr int kPollMs = 20;
// How long a shown window may take to be framed anew before the window
// system's own idea of it is left alone.
constexpr int kPollsBeforeGivingUp = 100;

bool WantsFrame(const QWidget& window) {
    return !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Whether the window system has framed `window` as its flags ask.
bool FrameSettled(const QWidget& window) {
    return window.isVisible() && FrameExtent(window).isNull() != WantsFrame(window);
}

QSize FrameToAllow(const QWidget& window) {
    // A window that asks for no frame has none, whatever the window system
    // still reports for the one it had.
    return WantsFrame(window) ? FrameExtent(window) : QSize(0, 0);
}

void Apply(QWidget& window, OuterSize size, std::optional<QPoint> edges) {
    // Resizing can make the window system report the frame it has just put
    // back: then the size is worked out once more with that frame.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QSize frame = FrameToAllow(window);
        QSize client = window.size();
        if (size.width) client.setWidth(TwipsToPixels(*size.width) - frame.width());
        if (size.height) client.setHeight(TwipsToPixels(*size.height) - frame.height());
        if (size.clientHeight) client.setHeight(TwipsToPixels(*size.clientHeight));
        // The window keeps a fixed size: the user never resizes it, only the
        // bar and the banner box do.
        window.setFixedSize(client.expandedTo(QSize(1, 1)));
        if (FrameToAllow(window) == frame) break;
    }
    if (edges) MoveOuter(window, *edges);
}

// A size (and place) given before the window system framed the window as
// asked: given again, once, when it has. Desktops report a new frame without
// any event to the window, so this looks again every few milliseconds once
// the window shows.
class PendingOuterSize final : public QObject {
public:
    PendingOuterSize(QWidget& window, OuterSize size, std::optional<QPoint> edges)
        : QObject(&window), m_window(window), m_size(size), m_edges(edges) {
        setObjectName(kPendingName);
        window.installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, &PendingOuterSize::look);
        m_poll.start(kPollMs);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) look();
        return false;
    }

private:
    void look() {
        if (!m_window.isVisible()) return;
        if (FrameSettled(m_window)) {
            finish();
            Apply(m_window, m_size, m_edges);
        } else if (++m_polls > kPollsBeforeGivingUp) {
            finish();
        }
    }

    void finish() {
        m_poll.stop();
        m_window.removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
    }

    QWidget& m_window;
    OuterSize m_size;
    std::optional<QPoint> m_edges;
    QTimer m_poll;
    int m_polls = 0;
};

// A later size replaces one still waiting for the frame.
void DropPending(QWidget& window) {
    if (QObject* pending = window.findChild<QObject*>(kPendingName, Qt::FindDirectChildrenOnly)) {
        window.removeEventFilter(pending);
        pending->setObjectName(QString());
        delete pending;
    }
}

}  // namespace

QRect OuterGeometry(const QWidget& window) {
    // The native window knows its frame as soon as the window system says;
    // the widget's copy of it may lag behind.
    if (const QWindow* native = window.windowHandle(); native && window.isVisible())
        return native->frameGeometry();
    return window.frameGeometry();
}

QSize FrameExtent(const QWidget& window) { return OuterGeometry(window).size() - window.size(); }

void MoveOuter(QWidget& window, QPoint edges) {
    if (QWindow* native = window.windowHandle(); native && window.isVisible())
        native->setFramePosition(edges);
    else
        window.move(edges);
}

void SetOuterSize(QWidget& window, OuterSize size, std::optional<QPoint> edges) {
    DropPending(window);
    Apply(window, size, edges);
    if (!FrameSettled(window)) new PendingOuterSize(window, size, edges);
}

}  // namespace qv
