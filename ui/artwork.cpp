/*
 * Paints the icon and the logo into transparent pixmaps. Each pixmap gets its pixel ratio before a
 * painter opens on it, so the drawing code works in device-independent units. Both share one icon
 * routine; the logo then fits the product name into the room to its right.
 */
#include "ui/artwork.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include "convert/version.h"

namespace qv {
namespace {

constexpr QColor kIconBlue{0, 0, 192};
constexpr QColor kIconYellow{255, 255, 0};

// Paints the icon into the square `side` wide at the painter's origin. The
// drawing is made on a 64-unit grid, the same as the installed scalable icon.
void PaintIcon(QPainter& painter, qreal side) {
    // The logo draws its text with the same painter afterwards; unrestored, the scale would apply
    // to the name too.
    painter.save();
    painter.scale(side / 64.0, side / 64.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIconBlue);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    QPen lines(Qt::white, 5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(lines);
    painter.drawLine(QPointF(12, 20), QPointF(32, 20));
    painter.drawLine(QPointF(12, 32), QPointF(28, 32));
    painter.drawLine(QPointF(12, 44), QPointF(32, 44));
    QPen tag(kIconYellow, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(tag);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QList<QPointF>{{40, 20}, {52, 32}, {40, 44}});
    painter.restore();
}

QPixmap EmptyPixmap(QSize size) {
    // With no application object the ratio is 1. At ratio 2, a size of 48 gets 96 pixels a side.
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap ProgramIcon(int size) {
    QPixmap pixmap = EmptyPixmap(QSize(size, size));
    QPainter painter(&pixmap);
    PaintIcon(painter, size);
    return pixmap;
}

QPixmap ProgramLogo(QSize size) {
    QPixmap pixmap = EmptyPixmap(size);
    QPainter painter(&pixmap);
    const int side = size.height();
    PaintIcon(painter, side);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    const QString name = QString::fromUtf8(kProductName);
    // A fifth of the side separates icon and name: at 200 by 50, the name starts at 60 and has 140
    // units.
    const QRect room(side + side / 5, 0, size.width() - side - side / 5, side);
    // The largest size at which the name fits beside the icon.
    for (int pixels = side * 11 / 20; pixels > 6; --pixels) {
        // A side of 50 starts at 27 pixels. If no size fits, 7 stays set, the last one tried.
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(name) <= room.width()) break;
    }
    painter.setFont(font);
    painter.setPen(kIconBlue);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, name);
    return pixmap;
}

}  // namespace qv
