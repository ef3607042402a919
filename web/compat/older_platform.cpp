// The system calls the core names that the module's system lacks. The page
// converts on one thread, so the core never asks; should it, it hears the
// answer of a system without them.
#include <fcntl.h>
#include <sched.h>

#include <cerrno>
#include <cstddef>

extern "C" {

int sched_getaffinity(pid_t, std::size_t, cpu_set_t*) {
    errno = ENOSYS;
    return -1;
}

int __sched_cpucount(std::size_t, const cpu_set_t*) { return 1; }

// No space is reserved ahead: the core then writes it out, as on a file
// system that cannot reserve.
int fallocate(int, int, off_t, off_t) {
    errno = ENOSYS;
    return -1;
}

}  // extern "C"
