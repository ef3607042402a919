#include "app/cli/standard_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qv {
namespace {

// Large blocks: the copy costs a system call per block and nothing per byte.
constexpr std::size_t kBlock = std::size_t{1} << 20;

std::string TemporaryFolder() { return QDir::tempPath().toStdString(); }

std::string Reason(int error) { return std::strerror(error); }

// Writes all of `size` bytes; false with errno set.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The room the spool leaves free on its file system for everyone else: an
// endless input (a device of zeros, say) must not fill the disk.
constexpr std::uint64_t kMostKeptFree = std::uint64_t{256} << 20;

// Whether `out`'s file system can take `more` bytes and still keep 5 % of
// its size or 256 MiB free, whichever is less. A file system that cannot
// tell is taken at its word.
bool LeavesRoom(int out, std::size_t more) {
    struct statvfs space {};
    if (::fstatvfs(out, &space) != 0 || space.f_blocks == 0) return true;
    const std::uint64_t unit = space.f_frsize != 0 ? space.f_frsize : space.f_bsize;
    const std::uint64_t kept = std::min(kMostKeptFree, space.f_blocks * unit / 20);
    const std::uint64_t free = space.f_bavail * unit;
    return free >= kept && free - kept >= more;
}

// Copies `in` to its end into `out`; false with errno set when it stopped
// early, and `noRoom` when it stopped to leave room on the disk.
bool CopyAll(int in, int out, bool& noRoom) {
    std::vector<char> block(kBlock);
    for (;;) {
        const ssize_t got = ::read(in, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        if (!LeavesRoom(out, static_cast<std::size_t>(got))) {
            noRoom = true;
            return false;
        }
        if (!WriteAll(out, block.data(), static_cast<std::size_t>(got))) return false;
    }
}

// A temporary file in `folder` that has no name: unnamed where the file
// system allows it, else named only for the moment between creating and
// unlinking it.
int UnnamedFile(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != ENOENT)) return fd;
    std::string pattern = folder + "/.Qorvex-XXXXXX";
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named >= 0) ::unlink(pattern.c_str());
    return named;
}

bool g_closedAtStart[3] = {false, false, false};

}  // namespace

void OpenClosedStandardStreams() {
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        g_closedAtStart[fd] = true;
        // The lowest free number is `fd` itself: those below it are open by now.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

bool StandardStreamWasClosed(int fd) { return fd >= 0 && fd < 3 && g_closedAtStart[fd]; }

SpooledInput::~SpooledInput() {
    if (m_fd >= 0) ::close(m_fd);
}

std::string SpooledInput::spool(int fd) {
    // A file given as standard input (< file) and not yet read from is read
    // where it is: the copy would only cost time.
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::lseek(fd, 0, SEEK_CUR) == 0) {
        m_path = "/proc/self/fd/" + std::to_string(fd);
        return {};
    }
    m_fd = UnnamedFile(TemporaryFolder());
    if (m_fd < 0) return Reason(errno);
    // A pipe opened without waiting for a writer must wait for data now.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) != 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    bool noRoom = false;
    if (!CopyAll(fd, m_fd, noRoom)) {
        std::string reason = noRoom ? std::string(kNoRoomToSpool) : Reason(errno);
        // What was spooled goes now, not when the run ends.
        ::close(m_fd);
        m_fd = -1;
        return reason;
    }
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
    return {};
}

}  // namespace qv
