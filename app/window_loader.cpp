#include "app/window_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace qv {
namespace {

constexpr int kFailedStatus = 2;

// The window module: beside the program in a build tree, under the library
// folder in an installation.
std::string WindowModulePath() {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = folder / QORVEX_WINDOW_MODULE;
    if (std::filesystem::exists(beside, error)) return beside.string();
    return (folder / QORVEX_MODULE_FROM_BIN / QORVEX_WINDOW_MODULE).lexically_normal().string();
}

}  // namespace

int RunWindowModule(int argc, char** argv, const char* inputFile) {
    const std::string path = WindowModulePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // The window comes in a package of its own, which a server leaves out.
        std::fputs(
            "Qorvex: the window is in the package qorvex-window; install it with: "
            "apt install qorvex-window\n",
            stderr);
        return kFailedStatus;
    }
    void* const module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* const entry = module != nullptr ? ::dlsym(module, "QorvexRunWindow") : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "Qorvex: cannot open the window: %s\n", ::dlerror());
        return kFailedStatus;
    }
    decltype(&QorvexRunWindow) run = nullptr;
    std::memcpy(&run, &entry,
                sizeof run);  // POSIX: a symbol's address converts to a function pointer
    return run(argc, argv, inputFile);
}

}  // namespace qv
