#include "app/window_startup.h"

#include <cstdio>

namespace qv {

int RunWindow(int /*argc*/, char** /*argv*/) {
    std::fputs("Qorvex: the main window is not available in this build\n", stderr);
    return 1;
}

}  // namespace qv
