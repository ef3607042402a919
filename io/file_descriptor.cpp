/*
 * Keeps descriptors by one rule, that a negative number means nothing to close, and wraps the
 * system's open, read and write so that a signal does not end them early. Moving and close() both
 * go through release(), which empties the owner before the number is used elsewhere. Failures are
 * left in errno, so a caller reads it before its next system call.
 */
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
    // Given up before closing, so that the destructor cannot close the same number again after it
    // has gone to another file.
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

bool WriteAll(int fd, std::string_view bytes) { return WriteAll(fd, {&bytes, 1}); }

bool WriteAll(int fd, std::span<const std::string_view> pieces) {
    constexpr std::size_t kMostAtOnce = 64;  // well below any system's IOV_MAX
    std::size_t next = 0;                    // the first piece not all written
    std::size_t done = 0;                    // the bytes of it that are
    while (next < pieces.size()) {
        iovec at[kMostAtOnce];
        int count = 0;
        for (std::size_t i = next; i < pieces.size() && count < static_cast<int>(kMostAtOnce);
             ++i) {
            const std::string_view piece = pieces[i].substr(i == next ? done : 0);
            if (!piece.empty()) at[count++] = {const_cast<char*>(piece.data()), piece.size()};
        }
        // Empty pieces take no slot, so none filled means that only empty ones were left.
        if (count == 0) return true;
        const ssize_t n = ::writev(fd, at, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of nothing sets no errno, and trying again could loop forever.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        // Pieces of 5 and 4 bytes with 7 written: the first uses up 5, the other 2 become `done`,
        // and the next round starts at the second's third byte.
        for (auto written = static_cast<std::size_t>(n); next < pieces.size(); ++next, done = 0) {
            const std::size_t left = pieces[next].size() - done;
            if (written < left) {
                done += written;
                break;
            }
            written -= left;
        }
    }
    return true;
}

}  // namespace qv
