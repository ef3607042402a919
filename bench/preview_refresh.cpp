// Times the live preview's refresh on texts of the size it shows, and prints one line per text:
// preview_refresh FOLDER writes its texts there and prints "NAME PAGE_SECONDS SOURCE_SECONDS".
// The window and its preview are shown on whatever platform Qt is given (offscreen for the
// benchmark); a refresh is timed from the conversion to the page laid out in the preview.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstdio>

#include "app/window/live_preview.h"
#include "app/window/main_controller.h"
#include "app/window/window_startup.h"
#include "convert/conversion_options.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/frm_main.h"
#include "ui/preview_window.h"

namespace {

class BenchServices final : public qv::Services {
public:
    QMessageBox::StandardButton ask(const qv::Message& message) override {
        std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
        return QMessageBox::Ok;
    }
    QString clipboardText() override { return {}; }
    void clearClipboard() override {}
    void setClipboardText(const QString&) override {}
    void beep() override {}
    void letEventsRun() override { m_desktop.letEventsRun(); }
    bool openUrl(const QUrl&) override { return false; }
    void endProgram() override {}

private:
    qv::QtServices m_desktop;
};

class NoDialogs final : public qv::Dialogs {
public:
    std::optional<QStringList> openFileNames(const QString&) override { return {}; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return {}; }
    std::optional<QColor> chooseColour(const QColor&) override { return {}; }
    void showHelp(const QString&) override {}
};

constexpr qsizetype kShown = qv::LivePreview::kShownBytes;

// The texts: one word, the bytes of a sparse file, one line of many words,
// and many short lines, each as large as the preview shows.
QByteArray Text(const QByteArray& unit) {
    QByteArray text;
    while (text.size() < kShown) text += unit;
    text.truncate(kShown);
    return text;
}

double SecondsOf(qv::LivePreview& preview) {
    QElapsedTimer timer;
    timer.start();
    preview.refresh();
    // The layout of what is in view happens when the preview is painted.
    preview.window()->browser->viewport()->repaint();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: preview_refresh FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir config;
    QSettings file(config.filePath(QStringLiteral("Qorvex.conf")), QSettings::IniFormat);
    qv::SettingsStore settings(file);
    BenchServices services;
    NoDialogs dialogs;
    qv::ConversionOptions options;
    qv::frmMain window;
    qv::MainController controller(window, services, dialogs, settings, options);
    qv::LoadWindow(window, controller, settings, options);
    window.show();
    window.optInput[1]->click();
    controller.preview().toggle();

    const std::pair<const char*, QByteArray> texts[] = {
        {"one-word", Text("x")},
        {"nul-bytes", Text(QByteArray(1, '\0'))},
        {"one-line-of-words", Text("word ")},
        {"short-lines", Text("A short line of words.\n")},
    };
    for (const auto& [name, bytes] : texts) {
        const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".txt"));
        QFile text(path);
        if (!text.open(QIODevice::WriteOnly) || text.write(bytes) != bytes.size()) return 1;
        text.close();
        window.cmbInFile->setEditText(path);
        qv::PreviewWindow& shown = *controller.preview().window();
        shown.chkSource->setChecked(false);
        const double page = SecondsOf(controller.preview());
        shown.chkSource->setChecked(true);
        const double source = SecondsOf(controller.preview());
        std::printf("%s %.4f %.4f\n", name, page, source);
        std::fflush(stdout);
    }
    return 0;
}
