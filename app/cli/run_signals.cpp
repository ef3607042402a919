#include "app/cli/run_signals.h"

#include <csignal>

#include "io/pending_file.h"

namespace qv {
namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Async-signal-safe: an unlink, then the signal again under its default
// action, so that the parent sees the program ended by it. An output being
// written over in place is finished first.
extern "C" void OnEndSignal(int number) {
    if (DeferEnd(number)) return;
    RemovePendingFiles();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
    ::raise(number);
}

}  // namespace

void HandleRunSignals() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &action, nullptr);
    action.sa_handler = OnEndSignal;
    action.sa_flags = SA_RESTART;
    for (const int number : kEndSignals) {
        // A signal ignored by whoever started us (nohup) stays ignored.
        struct sigaction old {};
        if (::sigaction(number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        ::sigaction(number, &action, nullptr);
    }
}

}  // namespace qv
