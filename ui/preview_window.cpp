#include "ui/preview_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/services.h"
#include "ui/screen_fit.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr QSize kInitialSize{560, 480};

}  // namespace

PreviewWindow::PreviewWindow(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services) {
    setObjectName(u"frmPreview"_s);
    setWindowTitle(u"Preview"_s);
    resize(kInitialSize);

    browser = new QTextBrowser(this);
    browser->setObjectName(u"txtPreview"_s);
    browser->setOpenLinks(false);  // a page's links leave for the desktop's browser
    browser->setAccessibleName(u"Page preview"_s);
    connect(browser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { m_services.openUrl(url); });

    chkSource = new QCheckBox(u"Show HTML &source"_s, this);
    chkSource->setObjectName(u"chkSource"_s);
    connect(chkSource, &QCheckBox::toggled, this, &PreviewWindow::render);

    lblNotice = new QLabel(this);
    lblNotice->setObjectName(u"lblNotice"_s);
    lblNotice->setWordWrap(true);
    lblNotice->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkSource);
    layout->addWidget(lblNotice);
    layout->addWidget(browser, 1);
}

void PreviewWindow::showDocument(const QString& html, const QString& notice) {
    m_html = html;
    lblNotice->setText(notice);
    lblNotice->setVisible(!notice.isEmpty());
    render();
}

void PreviewWindow::placeBeside(const QWidget& main) {
    const QRect outer = main.frameGeometry();
    const QSize size = frameGeometry().size();
    const QList<QRect> screens = AvailableScreenAreas();
    // Right of the window where that screen has room, else left of it, else
    // wherever on the screen the whole preview shows.
    const QRect right(QPoint(outer.right() + 1, outer.top()), size);
    const QRect left(QPoint(outer.left() - size.width(), outer.top()), size);
    for (const QRect& candidate : {right, left}) {
        if (FitOnScreens(candidate, screens) == candidate.topLeft()) {
            move(candidate.topLeft());
            return;
        }
    }
    move(FitOnScreens(right, screens));
}

void PreviewWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit hidden();
}

void PreviewWindow::render() {
    // A refresh while the user reads further down keeps the place.
    QScrollBar* const bar = browser->verticalScrollBar();
    const int position = bar->value();
    if (chkSource->isChecked())
        browser->setPlainText(m_html);
    else
        browser->setHtml(m_html);
    bar->setValue(position);
}

}  // namespace qv
