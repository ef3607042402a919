// The live preview: the page the window's input and options would give, rendered or as source.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QTextBrowser;

namespace qv {

class Services;

// `html` with an invisible break opportunity (a zero-width space) after every
// 80 characters of text that hold no white space, outside tags and entities:
// what the page view lays out, so that a word of any length wraps at once.
QString WithBreakOpportunities(const QString& html);

// A window of its own beside the main one. It only shows what it is given;
// the app side converts and decides when. Links in the page open through the
// desktop's browser, never inside the preview.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(Services& services, QWidget* parent = nullptr);

    // Shows `html`, the whole document; `notice` (empty for none) says what
    // the preview leaves out or why there is no page.
    void showDocument(const QString& html, const QString& notice);

    // The document last given.
    const QString& html() const { return m_html; }

    // Opens the preview to the right of `main`, its top edge level with it.
    void placeBeside(const QWidget& main);

    QTextBrowser* browser = nullptr;
    QCheckBox* chkSource = nullptr;  // the HTML source instead of the page
    QLabel* lblNotice = nullptr;

signals:
    // The preview was put away, by its owner or by the window manager.
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void render();

    Services& m_services;
    QString m_html;
};

}  // namespace qv
