// A box that shows a background colour, an optional picture and printed lines of text.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace qv {

// The window's picture boxes: the progress strip, the page sample and the
// colour swatches. Printing adds lines below the ones already printed, from
// the top left, until the box is cleared.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Until a colour is given, the box shows its container through it.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& colour);

    // Shows `picture` at the top left and sizes the box to it.
    void setPicture(const QPixmap& picture);

    // Removes every printed line: the next print starts at the top left.
    void cls();
    // Prints `text` at the current text position and moves to the next line;
    // CR LF (or a lone LF) inside `text` starts a further line.
    void print(const QString& text);
    // cls() and print(`text`) as one change: what the box shows is never
    // told as empty in between.
    void replaceLines(const QString& text);
    // Takes out every printed line that reads `line`; the others keep their order.
    void removeLines(const QString& line);
    // The printed lines, oldest first.
    const QStringList& lines() const { return m_lines; }
    // The printed lines joined with CR LF.
    QString text() const;

signals:
    // The printed lines changed: cleared, printed or taken out.
    void linesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor;
    QColor m_foreColor{Qt::black};
    QPixmap m_picture;
    QStringList m_lines;
};

}  // namespace qv
