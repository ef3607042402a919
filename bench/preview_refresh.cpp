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
#include <QTextBrowser>
#include <cstdio>

#include "app/window/live_preview.h"
#include "bench_window.h"
#include "ui/controls.h"
#include "ui/preview_window.h"

namespace {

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
    BenchWindow bench;
    qv::frmMain& window = bench.window;
    qv::MainController& controller = bench.controller;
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
