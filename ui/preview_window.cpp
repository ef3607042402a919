#include "ui/preview_window.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/services.h"
#include "ui/screen_fit.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr QSize kInitialSize{560, 480};

// Characters of a word after which the page may wrap it: wider than any line
// of the preview, so that ordinary words never break.
constexpr int kLongestUnbrokenRun = 80;
constexpr QChar kZeroWidthSpace{0x200B};
constexpr QChar kReplacement{0xFFFD};

}  // namespace

QString WithBreakOpportunities(const QString& html) {
    // The text layout looks for a word's end before it breaks the word
    // anywhere, and looks again from each new line's start: a word as long as
    // the page took time that grew with its square. An invisible break
    // opportunity in every long run of text keeps that search short. Tags,
    // entities and white space are left as they are.
    QString out;
    out.reserve(html.size() + html.size() / kLongestUnbrokenRun + 1);
    int run = 0;
    bool inTag = false;
    bool inEntity = false;
    for (QChar c : html) {
        // A NUL (a sparse file's hole) is no text a page can show; browsers
        // show the replacement character.
        if (c.isNull()) c = kReplacement;
        out += c;
        if (inTag) {
            inTag = c != u'>';
            continue;
        }
        if (c == u'<') {
            inTag = true;
            run = 0;
            continue;
        }
        if (inEntity) {
            inEntity = c != u';' && !c.isSpace();
            if (inEntity) continue;
        } else if (c == u'&') {
            inEntity = true;
            continue;
        } else if (c.isSpace()) {
            run = 0;
            continue;
        } else if (c.isHighSurrogate()) {
            continue;  // its pair follows
        }
        if (++run >= kLongestUnbrokenRun) {
            out += kZeroWidthSpace;
            run = 0;
        }
    }
    return out;
}

PreviewWindow::PreviewWindow(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services) {
    setObjectName(u"frmPreview"_s);
    setWindowTitle(tr("Preview"));
    resize(kInitialSize);

    browser = new QTextBrowser(this);
    browser->setObjectName(u"txtPreview"_s);
    browser->setOpenLinks(false);  // a page's links leave for the desktop's browser
    browser->setAccessibleName(tr("Page preview"));
    connect(browser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { m_services.openUrl(url); });

    chkSource = new QCheckBox(tr("Show HTML &source"), this);
    chkSource->setObjectName(u"chkSource"_s);
    connect(chkSource, &QCheckBox::toggled, this, &PreviewWindow::render);

    lblNotice = new QLabel(this);
    lblNotice->setObjectName(u"lblNotice"_s);
    lblNotice->setWordWrap(true);
    lblNotice->hide();

    // The keys that close a window of its own, and the main window's key that
    // opened it. A key given twice would be ambiguous and do nothing.
    QList<QKeySequence> closing{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
                                QKeySequence(Qt::CTRL | Qt::Key_P)};
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close))
        if (!closing.contains(keys)) closing << keys;
    for (const QKeySequence& keys : closing) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::hide);
    }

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
    // The source reads as code does: in a fixed-pitch font, one line of the
    // document to a line. A NUL shows as the replacement character there too.
    const bool source = chkSource->isChecked();
    browser->setFont(source ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : font());
    browser->setLineWrapMode(source ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    if (source)
        browser->setPlainText(QString(m_html).replace(QChar(), kReplacement));
    else
        browser->setHtml(WithBreakOpportunities(m_html));
    bar->setValue(position);
}

}  // namespace qv
