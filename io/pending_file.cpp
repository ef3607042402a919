#include "io/pending_file.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>

namespace qv {
namespace {

// A handler can use neither the heap nor a lock, so each path lives in a
// fixed buffer, and its state says when it is whole. More records than runs
// the command line converts at once on a large machine.
enum State : int { kFree, kWriting, kReady, kTaken };
// Wholly initialised, so that the records are zeroed memory the program only
// touches when it uses them: a megabyte written at every start-up would cost
// each run a page fault per record.
struct Record {
    std::atomic<int> state{kFree};
    char path[PATH_MAX] = {};
};
constinit std::array<Record, 256> g_records;
// Set by the handler before it looks at the records. A run on another thread
// may create its file while the handler works; whichever of the two comes
// second sees the other (both use sequentially consistent order) and removes
// the file.
std::atomic<bool> g_ending{false};
std::atomic<int> g_making{0};    // files being made and recorded right now
std::atomic<int> g_holds{0};     // outputs being written over right now
std::atomic<int> g_deferred{0};  // the ending signal held back, 0 for none
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Long enough for a file to be made on a slow file system; bounded, since the
// thread the handler interrupted may be one of those making a file.
constexpr long kMakingWaitNanoseconds = 200'000'000;

long NanosecondsSince(const timespec& start) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
    return (now.tv_sec - start.tv_sec) * 1'000'000'000L + (now.tv_nsec - start.tv_nsec);
}

}  // namespace

FileMaking::FileMaking() {
    g_making.fetch_add(1);
    m_allowed = !g_ending.load();
}

FileMaking::~FileMaking() { g_making.fetch_sub(1); }

int NotePendingFile(const std::string& path) {
    if (path.size() >= PATH_MAX || path.find('\0') != std::string::npos) return -1;
    for (std::size_t i = 0; i < g_records.size(); ++i) {
        Record& record = g_records[i];
        int expected = kFree;
        if (!record.state.compare_exchange_strong(expected, kWriting)) continue;
        std::memcpy(record.path, path.c_str(), path.size() + 1);
        record.state.store(kReady);
        if (g_ending.load()) {
            ::unlink(path.c_str());  // the program is ending: the handler may have looked already
            return -1;
        }
        return static_cast<int>(i);
    }
    return -1;
}

void ClearPendingFile(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= g_records.size()) return;
    g_records[static_cast<std::size_t>(number)].state.store(kFree);
}

EndHold::EndHold() { g_holds.fetch_add(1); }

// The handler notes its signal before it looks at the holds, and a hold
// ends before it looks at the note: whichever comes second sees the other,
// so the signal is never lost (at worst it is raised twice, which ends the
// program all the same).
EndHold::~EndHold() {
    if (g_holds.fetch_sub(1) != 1) return;
    if (const int signal = g_deferred.exchange(0); signal != 0) ::raise(signal);
}

bool DeferEnd(int signal) noexcept {
    g_deferred.store(signal);
    return g_holds.load() > 0;
}

void RemovePendingFiles() noexcept {
    g_ending.store(true);
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    while (g_making.load() != 0 && NanosecondsSince(start) < kMakingWaitNanoseconds) {
    }
    for (Record& record : g_records) {
        int expected = kReady;
        if (record.state.compare_exchange_strong(expected, kTaken)) ::unlink(record.path);
    }
}

}  // namespace qv
