#include "ui/bar_mode.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/controls.h"
#include "ui/frm_main.h"
#include "ui/layout_table.h"
#include "ui/mnemonic.h"
#include "ui/window_caption.h"
#include "ui/window_size.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr int kBarMarginTwips = 200;         // right of Exit, below Convert
constexpr int kFullWidthMarginTwips = 300;   // right of Help
constexpr int kFullHeightMarginTwips = 200;  // below the banner
constexpr int kLeftButton = 1;

int LeftTwips(const QWidget& control) { return PixelsToTwips(control.x()); }
int TopTwips(const QWidget& control) { return PixelsToTwips(control.y()); }
int RightTwips(const QWidget& control) { return PixelsToTwips(control.x() + control.width()); }
int BottomTwips(const QWidget& control) { return PixelsToTwips(control.y() + control.height()); }

bool TakesFocus(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) != 0; }

// Whether `widget`, or anything inside it, takes the focus from the keyboard.
bool HoldsFocusTaker(const QWidget& widget) {
    if (TakesFocus(widget)) return true;
    const QList<QWidget*> inside = widget.findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(),
                       [](const QWidget* child) { return TakesFocus(*child); });
}

}  // namespace

BarMode::BarMode(frmMain& window, QObject* parent) : QObject(parent), m_window(window) {
    connect(window.lblAppSize, &ClickLabel::clicked, this, &BarMode::lblAppSize_Click);
    connect(window.lblMove, &ClickLabel::mousePressed, this,
            [this](Qt::MouseButton button, QPoint pos) {
                lblMove_MouseDown(ButtonNumber(button), 0, PixelsToTwips(pos.x()),
                                  PixelsToTwips(pos.y()));
            });
    connect(window.lblMove, &ClickLabel::mouseMoved, this,
            [this](Qt::MouseButtons buttons, QPoint pos) {
                lblMove_MouseMove(ButtonNumber(buttons), 0, PixelsToTwips(pos.x()),
                                  PixelsToTwips(pos.y()));
            });
    window.installEventFilter(this);
}

bool BarMode::inBar() const {
    return PlainCaption(m_window.lblAppSize->text()) == PlainCaption(tr("&Restore"));
}

int BarMode::ButtonNumber(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) |
           (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

void BarMode::lblAppSize_Click() {
    if (inBar())
        restore();
    else
        fold();
}

void BarMode::fold() {
    const QPoint edges = OuterGeometry(m_window).topLeft();
    const int width = RightTwips(*m_window.butExit) + kBarMarginTwips;
    const int height = BottomTwips(*m_window.butConvert) + kBarMarginTwips;
    m_window.lblAppSize->setText(tr("&Restore"));
    m_window.setWindowTitle(QString());
    setBarHints(true);
    SetOuterSize(m_window, {.width = width, .height = height, .clientHeight = std::nullopt}, edges);
    // The bar has no frame: its outer size is all client area.
    putAwayControlsOutside(QRect(0, 0, TwipsToPixels(width), TwipsToPixels(height)));
    m_window.lblMove->show();
}

void BarMode::restore() {
    const QPoint edges = OuterGeometry(m_window).topLeft();
    bringBackControls();
    m_window.lblAppSize->setText(QCoreApplication::translate("qv::frmMain", "&Bar"));
    setBarHints(false);
    // The height is measured inside the frame: a title bar taken from an outer
    // height would cut the banner off, and the frame differs from one desktop
    // to the next.
    SetOuterSize(m_window,
                 {.width = RightTwips(*m_window.butHelp) + kFullWidthMarginTwips,
                  .height = std::nullopt,
                  .clientHeight = BottomTwips(*m_window.lblBanner) + kFullHeightMarginTwips},
                 edges);
    m_window.setWindowTitle(WindowCaption());
    m_window.lblMove->hide();
    // The move pointer belongs to the grip, which the full window hides.
    m_window.unsetCursor();
    m_systemMove = false;
}

void BarMode::putAwayControlsOutside(const QRect& bar) {
    for (QWidget* control : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || control->isHidden()) continue;
        if (control->geometry().intersects(bar) || !HoldsFocusTaker(*control)) continue;
        control->hide();
        m_putAway.emplace_back(control);
    }
}

void BarMode::bringBackControls() {
    for (const QPointer<QWidget>& control : m_putAway)
        if (control) control->show();
    m_putAway.clear();
}

void BarMode::setBarHints(bool on) {
    Qt::WindowFlags flags = m_window.windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, on);
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // A window that exists is changed in place: setting a widget's flags
    // would destroy its native window and show a new one, which flickers and
    // lets the desktop place it anew. The widget's own copy of the flags is
    // kept in step.
    if (QWindow* native = m_window.windowHandle()) {
        m_window.overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    m_window.setWindowFlags(flags);
}

void BarMode::lblMove_MouseDown(int Button, int /*Shift*/, double /*X*/, double /*Y*/) {
    if (Button != kLeftButton) return;
    m_window.setCursor(Qt::SizeAllCursor);
    if (inBar()) m_systemMove = startSystemMove();
}

bool BarMode::startSystemMove() {
    // The window system moves the window itself where it can: a Wayland
    // compositor lets no program place its windows, and an X11 window
    // manager follows the mouse more smoothly than moves from here. Where it
    // cannot, the grip's own moves place the bar.
    QWindow* native = m_window.windowHandle();
    return native != nullptr && native->startSystemMove();
}

bool BarMode::eventFilter(QObject* watched, QEvent* event) {
    // In the bar, dragging any empty part of it moves it too: it has no title
    // bar. The move starts with the drag, not with the press, so that a click
    // stays a click: a move asked for on a press that the window manager only
    // sees after the release would hold the window to the pointer until the
    // next click.
    if (watched != &m_window) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressedOnEmpty =
                inBar() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            break;
        case QEvent::MouseMove:
            if (m_pressedOnEmpty && inBar() &&
                static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::LeftButton)) {
                m_pressedOnEmpty = false;
                if (startSystemMove()) return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            m_pressedOnEmpty = false;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void BarMode::lblMove_MouseMove(int Button, int /*Shift*/, double X, double Y) {
    if ((Button & kLeftButton) == 0 || !inBar()) {
        m_systemMove = false;
        m_window.unsetCursor();
        return;
    }
    if (m_systemMove) return;  // the window system is moving it
    // Places the bar so that the mouse stays over the part of the grip that
    // shows at its lower right corner: the bar follows the mouse.
    const QWidget& grip = *m_window.lblMove;
    const QRect outer = OuterGeometry(m_window);
    const double left = LeftTwips(grip) + PixelsToTwips(outer.x()) + X -
                        (PixelsToTwips(outer.width()) - PixelsToTwips(grip.width()) * 0.5);
    const double top = TopTwips(grip) + PixelsToTwips(outer.y()) + Y -
                       (PixelsToTwips(outer.height()) - PixelsToTwips(grip.height()) * 0.5);
    MoveOuter(m_window, {static_cast<int>(std::lround(left / kTwipsPerPixel)),
                         static_cast<int>(std::lround(top / kTwipsPerPixel))});
    m_window.setCursor(Qt::SizeAllCursor);
}

}  // namespace qv
