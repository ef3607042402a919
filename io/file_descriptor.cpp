#include "io/file_descriptor.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace qv {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
}

int FileDescriptor::release() { return std::exchange(m_fd, -1); }

bool FileDescriptor::close() {
    const int fd = release();
    // No retry after EINTR: Linux has closed the descriptor already.
    return fd < 0 || ::close(fd) == 0;
}

FileDescriptor OpenFile(const std::string& path, int flags, mode_t mode) {
    if (path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return FileDescriptor();
    }
    int fd;
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return FileDescriptor(fd);
}

long ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, data, size);
        if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteAll(int fd, std::string_view first, std::string_view second) {
    while (!first.empty() && !second.empty()) {
        iovec pieces[2] = {{const_cast<char*>(first.data()), first.size()},
                           {const_cast<char*>(second.data()), second.size()}};
        const ssize_t n = ::writev(fd, pieces, 2);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        const auto written = static_cast<std::size_t>(n);
        if (written >= first.size()) {
            second.remove_prefix(written - first.size());
            first = {};
        } else {
            first.remove_prefix(written);
        }
    }
    return WriteAll(fd, first) && WriteAll(fd, second);
}

}  // namespace qv
