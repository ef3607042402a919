// What the core takes from a newer C++ library and from Linux, given to the
// module's older library and its system, which has neither. Included before
// every source of the module's build, never by a source.
#pragma once

#include <cerrno>
#include <memory>
#include <type_traits>

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
namespace std {

// The array form the core uses: its bytes are left as they come.
template <typename T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t size) {
    return unique_ptr<T>(new remove_extent_t<T>[size]);
}

}  // namespace std
#endif

// No exchange of two names: the core then renames, as it does on a file
// system without one.
#if !defined(RENAME_EXCHANGE)
#define RENAME_EXCHANGE 2
inline int renameat2(int, const char*, int, const char*, unsigned int) {
    errno = ENOSYS;
    return -1;
}
#endif
