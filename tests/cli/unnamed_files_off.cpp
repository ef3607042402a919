// Preloaded into the program by tests: a file system without unnamed files,
// a signal raised at the first write into the hidden temporary file, a
// folder that takes no new file (QORVEX_TEST_FOLDER_REFUSES, as root, whom
// permissions never stop), and a first opening for reading of a file named
// QORVEX_TEST_NO_DESCRIPTOR that finds no descriptor left; and for the file
// QORVEX_TEST_FULL, no room to write or reserve, or for QORVEX_TEST_SIGNAL_AT,
// the signal at the first write into it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using OpenFunction = int (*)(const char*, int, ...);
using WriteFunction = ssize_t (*)(int, const void*, size_t);
using WritevFunction = ssize_t (*)(int, const iovec*, int);

bool InRefusingFolder(const char* path) {
    const char* const folder = std::getenv("QORVEX_TEST_FOLDER_REFUSES");
    if (folder == nullptr) return false;
    char absolute[8192] = {};
    if (path[0] != '/' && getcwd(absolute, sizeof absolute / 2) != nullptr) {
        std::strcat(absolute, "/");
        std::strncat(absolute, path, sizeof absolute / 2 - 2);
        path = absolute;
    }
    return std::strncmp(path, folder, std::strlen(folder)) == 0;
}

bool FindsNoDescriptor(const char* path, int flags) {
    static bool found = false;
    const char* const name = std::getenv("QORVEX_TEST_NO_DESCRIPTOR");
    if (found || name == nullptr || (flags & O_ACCMODE) != O_RDONLY || std::strcmp(path, name) != 0)
        return false;
    found = true;
    return true;
}

int Forward(const char* symbol, const char* path, int flags, va_list arguments) {
    const mode_t mode =
        (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    if (FindsNoDescriptor(path, flags)) {
        errno = EMFILE;
        return -1;
    }
    if ((flags & O_TMPFILE) == O_TMPFILE || ((flags & O_CREAT) != 0 && InRefusingFolder(path))) {
        errno = InRefusingFolder(path) ? EACCES : EOPNOTSUPP;
        return -1;
    }
    const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, symbol));
    return real(path, flags, mode);
}

bool IsHiddenTemporary(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n < 5) return false;
    target[n] = '\0';
    return std::strcmp(target + n - 5, ".part") == 0;
}

// Whether `fd` is open on the file the variable `name` gives the path of.
bool IsNamedFile(int fd, const char* name) {
    const char* const path = std::getenv(name);
    if (path == nullptr) return false;
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    return std::strcmp(target, path) == 0;
}

// A write into the full file fails; the first into QORVEX_TEST_SIGNAL_AT's
// raises the signal first.
bool FailsForWantOfRoom(int fd) {
    static bool raised = false;
    const char* const number = std::getenv("QORVEX_TEST_SIGNAL");
    if (!raised && number != nullptr && IsNamedFile(fd, "QORVEX_TEST_SIGNAL_AT")) {
        raised = true;
        ::raise(std::atoi(number));
    }
    if (!IsNamedFile(fd, "QORVEX_TEST_FULL")) return false;
    errno = ENOSPC;
    return true;
}

// Raises the signal the test names, once, at the first write into the hidden
// temporary file.
void RaiseAtFirstWrite(int fd) {
    static bool raised = false;
    const char* const number = std::getenv("QORVEX_TEST_SIGNAL");
    if (!raised && number != nullptr && IsHiddenTemporary(fd)) {
        raised = true;
        ::raise(std::atoi(number));
    }
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int fd = Forward("open", path, flags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int fd = Forward("open64", path, flags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" int mkostemps(char* pattern, int suffixLength, int flags) {
    using MakeFunction = int (*)(char*, int, int);
    if (InRefusingFolder(pattern)) {
        errno = EACCES;
        return -1;
    }
    static const auto real = reinterpret_cast<MakeFunction>(dlsym(RTLD_NEXT, "mkostemps"));
    return real(pattern, suffixLength, flags);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    RaiseAtFirstWrite(fd);
    if (FailsForWantOfRoom(fd)) return -1;
    return real(fd, data, size);
}

extern "C" ssize_t writev(int fd, const iovec* pieces, int count) {
    static const auto real = reinterpret_cast<WritevFunction>(dlsym(RTLD_NEXT, "writev"));
    RaiseAtFirstWrite(fd);
    if (FailsForWantOfRoom(fd)) return -1;
    return real(fd, pieces, count);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    using PwriteFunction = ssize_t (*)(int, const void*, size_t, off_t);
    static const auto real = reinterpret_cast<PwriteFunction>(dlsym(RTLD_NEXT, "pwrite"));
    if (FailsForWantOfRoom(fd)) return -1;
    return real(fd, data, size, offset);
}

extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
    return pwrite(fd, data, size, offset);
}

extern "C" int fallocate(int fd, int mode, off_t offset, off_t length) {
    using FallocateFunction = int (*)(int, int, off_t, off_t);
    static const auto real = reinterpret_cast<FallocateFunction>(dlsym(RTLD_NEXT, "fallocate"));
    if (IsNamedFile(fd, "QORVEX_TEST_FULL")) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, mode, offset, length);
}

extern "C" int fallocate64(int fd, int mode, off_t offset, off_t length) {
    return fallocate(fd, mode, offset, length);
}
