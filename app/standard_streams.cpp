#include "app/standard_streams.h"

#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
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

enum class Pump { Done, ReadFailed, WriteFailed };

// Copies `in` to its end into `out`; errno tells why it stopped early.
Pump CopyAll(int in, int out) {
    std::vector<char> block(kBlock);
    for (;;) {
        const ssize_t got = ::read(in, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Pump::ReadFailed;
        if (got == 0) return Pump::Done;
        if (!WriteAll(out, block.data(), static_cast<std::size_t>(got))) return Pump::WriteFailed;
    }
}

// Copies the file `in` to its end into `out` inside the kernel where it can,
// else as CopyAll does.
Pump SendAll(int in, int out) {
    for (;;) {
        const ssize_t sent = ::sendfile(out, in, nullptr, kBlock);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EINVAL || errno == ENOSYS)) return CopyAll(in, out);
        if (sent < 0) return Pump::WriteFailed;
        if (sent == 0) return Pump::Done;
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

}  // namespace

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
    if (CopyAll(fd, m_fd) != Pump::Done) return Reason(errno);
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
    return {};
}

StandardOutputFile::~StandardOutputFile() {
    if (m_folder.empty()) return;
    // The conversion removes its own temporary file; a document that was never
    // copied is left here.
    ::unlink(m_path.c_str());
    ::rmdir(m_folder.c_str());
}

std::string StandardOutputFile::create() {
    std::string pattern = TemporaryFolder() + "/Qorvex-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return Reason(errno);
    m_folder = pattern;
    m_path = m_folder + "/document.html";
    return {};
}

StandardOutputFile::Copy StandardOutputFile::copyToStandardOutput(std::string& reason) {
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = Reason(errno);
        return Copy::Failed;
    }
    // Unnamed from here on: nothing is left behind however the copy ends.
    ::unlink(m_path.c_str());
    const Pump pump = SendAll(fd, STDOUT_FILENO);
    const int error = errno;
    ::close(fd);
    if (pump == Pump::Done) return Copy::Written;
    if (pump == Pump::WriteFailed && error == EPIPE) return Copy::Closed;
    reason = Reason(error);
    return Copy::Failed;
}

}  // namespace qv
