// The window's frames as drawn: their controls sit inside the line, clear of the title.
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include "support/window_fixture.h"

namespace {

using Looks = WindowTest;

// The first row, from the top, where the frame's own painting (no children)
// differs from the background: the top of its line. The column is near the
// right end, clear of the title.
int DrawnLineTop(QGroupBox& frame) {
    QImage image(frame.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        frame.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    const int column = frame.width() - 6;
    const QRgb background = image.pixel(column, 0);
    for (int row = 0; row < image.height(); ++row)
        if (image.pixel(column, row) != background) return row;
    return -1;
}

QRect TitleRect(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                         &frame);
}

// A control placed at the top of a frame (the file fields, the font list)
// lies below the frame's line, and no title runs into a control. Both
// choices of the input and output show the file fields.
TEST_F(Looks, EveryControlOfAFrameSitsInsideItsLine) {
    load();
    showActive();
    window.optInput[1]->setChecked(true);
    window.optOutput[1]->setChecked(true);
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
            if (!frame->isVisible()) continue;
            const int line = DrawnLineTop(*frame);
            ASSERT_GE(line, 0) << frame->objectName().toStdString() << " draws no line";
            const QRect title = frame->title().isEmpty() ? QRect() : TitleRect(*frame);
            for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisible()) continue;
                const std::string where = control->objectName().toStdString() + " in " +
                                          frame->objectName().toStdString();
                EXPECT_GT(control->y(), line + 1) << where << " crosses the line at " << line;
                EXPECT_FALSE(title.intersects(control->geometry())) << where << " meets the title";
            }
        }
    }
}

}  // namespace
