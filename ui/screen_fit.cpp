#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

qint64 Area(const QRect& box) {
    return box.isEmpty() ? 0 : qint64(box.width()) * qint64(box.height());
}

// How far `box` lies from `screen`, in pixels along both axes.
qint64 Distance(const QRect& box, const QRect& screen) {
    const qint64 dx = std::max(
        {qint64(screen.left()) - box.right(), qint64(box.left()) - screen.right(), qint64(0)});
    const qint64 dy = std::max(
        {qint64(screen.top()) - box.bottom(), qint64(box.top()) - screen.bottom(), qint64(0)});
    return dx * dx + dy * dy;
}

// The first coordinate at which a span of `length` starting at `start` lies
// inside [low, low + room); its start when it is the longer one.
int Into(int start, int length, int low, int room) {
    if (length >= room) return low;
    return std::clamp(start, low, low + room - length);
}

}  // namespace

QPoint FitOnScreens(const QRect& wanted, const QList<QRect>& screens) {
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        if (screen.contains(wanted)) return wanted.topLeft();
        const qint64 overlap = Area(screen.intersected(wanted));
        const qint64 distance = Distance(wanted, screen);
        if (overlap > bestOverlap ||
            (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
            best = &screen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return wanted.topLeft();
    return {Into(wanted.left(), wanted.width(), best->left(), best->width()),
            Into(wanted.top(), wanted.height(), best->top(), best->height())};
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    return areas;
}

bool WindowSystemPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}

}  // namespace qv
