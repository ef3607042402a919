/*
 * Keeps a colour, a pixmap and a list of printed lines, and paints them in that order, so the text
 * lies over the picture. Changes schedule a repaint through update(); those that touch the lines
 * also emit linesChanged, on which a listener can read lines() or text() afresh.
 */
#include "ui/picture_box.h"

#include <QPainter>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// Printing never clears by itself; past what the box can show, the oldest
// lines are dropped so that a box printed into forever stays small.
constexpr qsizetype kMaxLines = 64;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setBackColor(const QColor& colour) {
    m_backColor = colour;
    // An opaque colour covers the whole box, so Qt may skip erasing beneath it. With a translucent
    // or unset colour this must be off for the container to show through.
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    update();
}

void PictureBox::setForeColor(const QColor& colour) {
    m_foreColor = colour;
    update();
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    resize(picture.deviceIndependentSize().toSize());
    update();
}

void PictureBox::cls() {
    m_lines.clear();
    update();
    emit linesChanged();
}

void PictureBox::replaceLines(const QString& text) {
    QSignalBlocker quiet(this);
    cls();
    print(text);
    // Must come before the emit, or the blocker would swallow that signal too.
    quiet.unblock();
    emit linesChanged();
}

void PictureBox::print(const QString& text) {
    QString lineEnds = text;
    lineEnds.replace(u"\r\n"_s, u"\n"_s);
    m_lines.append(lineEnds.split(u'\n'));
    // With 60 lines held and 10 more printed, 70 exceeds 64 and the oldest 6 go.
    if (m_lines.size() > kMaxLines) m_lines.remove(0, m_lines.size() - kMaxLines);
    update();
    emit linesChanged();
}

void PictureBox::removeLines(const QString& line) {
    if (m_lines.removeAll(line) == 0) return;
    update();
    emit linesChanged();
}

QString PictureBox::text() const { return m_lines.join(u"\r\n"_s); }

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_backColor.isValid()) painter.fillRect(rect(), m_backColor);
    if (!m_picture.isNull()) painter.drawPixmap(0, 0, m_picture);
    if (m_lines.isEmpty()) return;
    painter.setPen(m_foreColor);
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : m_lines) {
        painter.drawText(0, baseline, line);
        baseline += metrics.lineSpacing();
    }
}

}  // namespace qv
