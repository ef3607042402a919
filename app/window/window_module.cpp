// The window road, as the module that Qorvex loads when it opens the window.
#include "app/window/window_startup.h"
#include "app/window_loader.h"

extern "C" [[gnu::visibility("default")]] int QorvexRunWindow(int argc, char** argv,
                                                              const char* inputFile) {
    return qv::RunWindow(argc, argv, inputFile);
}
