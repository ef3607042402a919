// Converts one file through the window, as a user's press of Convert does, and
// prints the seconds the press took: window_convert INPUT OUTPUT. The window is
// shown on whatever platform Qt is given (offscreen for the benchmark); its
// progress strip is drawn and events run at every yield, but no message box
// waits for a click.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "bench_window.h"
#include "ui/controls.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_convert INPUT OUTPUT\n");
        return 2;
    }
    QApplication app(argc, argv);
    BenchWindow bench;
    qv::frmMain& window = bench.window;
    QApplication::processEvents();

    window.optInput[1]->click();
    window.optOutput[1]->click();
    window.cmbInFile->setEditText(QString::fromLocal8Bit(argv[1]));
    window.cmbOutFile->setEditText(QString::fromLocal8Bit(argv[2]));
    QElapsedTimer timer;
    timer.start();
    window.butConvert->click();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf("%.6f %d\n", seconds, bench.services.yields());
    return bench.services.messages() == 0 ? 0 : 1;
}
