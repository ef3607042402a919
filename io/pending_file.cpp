#include "io/pending_file.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace qv {
namespace {

// A handler can use neither the heap nor a lock, so the path lives in a fixed
// buffer, and the flag says when it is whole.
char g_path[PATH_MAX];
std::atomic<bool> g_ready{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void NotePendingFile(const std::string& path) {
    g_ready.store(false);
    if (path.size() >= sizeof g_path || path.find('\0') != std::string::npos) return;
    std::memcpy(g_path, path.c_str(), path.size() + 1);
    g_ready.store(true);
}

void ClearPendingFile() { g_ready.store(false); }

void RemovePendingFile() noexcept {
    if (g_ready.exchange(false)) ::unlink(g_path);
}

}  // namespace qv
