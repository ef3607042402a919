// Preloaded into the program by tests: a file system without unnamed files,
// a signal raised at the first write into the hidden temporary file, a
// folder that takes no new file (QORVEX_TEST_FOLDER_REFUSES, as root, whom
// permissions never stop), and a first opening for reading of a file named
// QORVEX_TEST_NO_DESCRIPTOR that finds no descriptor left.
#include <dlfcn.h>
#include <fcntl.h>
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
    return folder != nullptr && std::strncmp(path, folder, std::strlen(folder)) == 0;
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
    return real(fd, data, size);
}

extern "C" ssize_t writev(int fd, const iovec* pieces, int count) {
    static const auto real = reinterpret_cast<WritevFunction>(dlsym(RTLD_NEXT, "writev"));
    RaiseAtFirstWrite(fd);
    return real(fd, pieces, count);
}
