// The live preview's controller: converts the window's input in memory a moment after a change.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

namespace qv {

struct ConversionOptions;
class ConversionHost;
class OptionPersistence;
class PreviewWindow;
class Services;
class frmMain;

// Any change to a control of the window, or to the input file on disk,
// restarts a short timer; when it runs out, the input is converted by the
// same run as Convert's, into memory, and shown. Typing never waits for a
// conversion, and a burst of changes gives one. Nothing is written to disk
// or to the clipboard, and the program's options are left as they are.
class LivePreview : public QObject {
    Q_OBJECT
public:
    // Inputs larger than this are shown from their first part only.
    static constexpr qint64 kShownBytes = 256 * 1024;
    static constexpr int kDelayMs = 300;

    LivePreview(frmMain& window, Services& services, ConversionHost& host,
                const OptionPersistence& persistence, const ConversionOptions& options,
                QObject* parent = nullptr);
    ~LivePreview() override;

    // The Preview button: opens the preview beside the window, or closes it.
    void toggle();
    bool isOpen() const;

    // Text dropped on the window: previewed in place of the input until the
    // input choice or the input file changes. Ignored while closed.
    void showText(const QString& text);

    // The timer's end: converts and shows the page now.
    void refresh();

    // Null until first opened.
    PreviewWindow* window() const { return m_preview.get(); }

private:
    void connectChanges();
    void changed();
    void inputChanged();
    void watchInput();

    frmMain& m_window;
    Services& m_services;
    ConversionHost& m_host;
    const OptionPersistence& m_persistence;
    const ConversionOptions& m_options;
    std::unique_ptr<PreviewWindow> m_preview;
    QTimer m_delay;
    QFileSystemWatcher m_watcher;
    std::optional<QString> m_dropped;
};

}  // namespace qv
