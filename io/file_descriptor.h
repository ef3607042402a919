// One owning file descriptor and the interrupt-safe calls every reader and writer goes through.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// An open file descriptor, closed when it goes out of scope. Moves, never copies.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    int release();
    // Closes now, so that a late write error (a full disk, a network file
    // system) is seen; answers false on failure, with errno set. Closing a
    // descriptor that is not open succeeds.
    bool close();

private:
    int m_fd = -1;
};

// open(2) with O_CLOEXEC, going on after a signal. A path with an embedded NUL
// (which the system would cut short and so name another file) fails with EINVAL.
FileDescriptor OpenFile(const std::string& path, int flags, mode_t mode = 0);

// Reads up to `size` bytes, going on after a signal: the count, 0 at the end,
// -1 on failure with errno set.
long ReadSome(int fd, char* data, std::size_t size);

// Writes all of `bytes`, going on after a signal and a short write. False on
// failure, with errno set.
bool WriteAll(int fd, std::string_view bytes);
// As WriteAll() of each of `pieces` in turn, in as few calls as it can.
bool WriteAll(int fd, std::span<const std::string_view> pieces);

}  // namespace qv
