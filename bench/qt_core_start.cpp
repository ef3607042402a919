// A program that starts Qt Core and ends: what any Qt command-line tool
// pays before it does anything, for bench/run to measure start-up against.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    return 0;
}
