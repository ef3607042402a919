#include "ui/bar_mode.h"

#include <QPushButton>
#include <cmath>

#include "convert/version.h"
#include "ui/controls.h"
#include "ui/frm_main.h"
#include "ui/layout_table.h"
#include "ui/window_size.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr int kBarMarginTwips = 200;            // right of Exit, below Convert
constexpr int kFullWidthMarginTwips = 300;      // right of Help
constexpr int kFullHeightMarginTwips = 200;     // below the banner
constexpr int kLeftButton = 1;

int LeftTwips(const QWidget& control) { return PixelsToTwips(control.x()); }
int TopTwips(const QWidget& control) { return PixelsToTwips(control.y()); }
int RightTwips(const QWidget& control) { return PixelsToTwips(control.x() + control.width()); }
int BottomTwips(const QWidget& control) { return PixelsToTwips(control.y() + control.height()); }

}  // namespace

QString WindowCaption() {
    return u"%1 v%2.%3.%4"_s.arg(QString::fromUtf8(kProductName))
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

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
}

bool BarMode::inBar() const { return m_window.lblAppSize->text().contains(u"Restore"_s); }

int BarMode::ButtonNumber(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

void BarMode::lblAppSize_Click() {
    if (inBar())
        restore();
    else
        fold();
}

void BarMode::fold() {
    m_fullFrame = FrameExtent(m_window);
    m_window.lblAppSize->setText(u"Restore"_s);
    m_window.setWindowTitle(QString());
    setBarHints(true);
    // Without a frame the window's outer size is its client area. The window
    // system may still report the old frame for a moment, so it is not asked.
    SetOuterSizeTwips(m_window,
                      {RightTwips(*m_window.butExit) + kBarMarginTwips,
                       BottomTwips(*m_window.butConvert) + kBarMarginTwips},
                      QSize(0, 0));
    m_window.lblMove->show();
}

void BarMode::restore() {
    m_window.lblAppSize->setText(u"Bar"_s);
    setBarHints(false);
    SetOuterSizeTwips(m_window,
                      {RightTwips(*m_window.butHelp) + kFullWidthMarginTwips,
                       BottomTwips(*m_window.lblBanner) + kFullHeightMarginTwips},
                      m_fullFrame.isNull() ? std::nullopt : std::optional(m_fullFrame));
    m_window.setWindowTitle(WindowCaption());
    m_window.lblMove->hide();
}

void BarMode::setBarHints(bool on) {
    // Changing a window's hints hides it, and the window system may place it
    // anew when it shows again: keep its edges and its activation.
    const QPoint edges = m_window.pos();
    const bool visible = m_window.isVisible();
    const bool active = m_window.isActiveWindow();
    Qt::WindowFlags flags = m_window.windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, on);
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    m_window.setWindowFlags(flags);
    m_window.move(edges);
    if (visible) m_window.show();
    if (active) m_window.activateWindow();
}

void BarMode::lblMove_MouseDown(int Button, int /*Shift*/, double /*X*/, double /*Y*/) {
    if (Button == kLeftButton) m_window.setCursor(Qt::SizeAllCursor);
}

void BarMode::lblMove_MouseMove(int Button, int /*Shift*/, double X, double Y) {
    if ((Button & kLeftButton) == 0 || !inBar()) {
        m_window.unsetCursor();
        return;
    }
    // Places the bar so that the mouse stays over the part of the grip that
    // shows at its lower right corner: the bar follows the mouse.
    const QWidget& grip = *m_window.lblMove;
    const QRect outer = m_window.frameGeometry();
    const double left = LeftTwips(grip) + PixelsToTwips(outer.x()) + X -
                        (PixelsToTwips(outer.width()) - PixelsToTwips(grip.width()) * 0.5);
    const double top = TopTwips(grip) + PixelsToTwips(outer.y()) + Y -
                       (PixelsToTwips(outer.height()) - PixelsToTwips(grip.height()) * 0.5);
    m_window.move(static_cast<int>(std::lround(left / kTwipsPerPixel)),
                  static_cast<int>(std::lround(top / kTwipsPerPixel)));
    m_window.setCursor(Qt::SizeAllCursor);
}

}  // namespace qv
