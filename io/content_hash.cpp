/*
 * Folds bytes into a running value, so a file hashed block by block gets the same hash as its
 * bytes in one call.
 */
#include "io/content_hash.h"

#include <fcntl.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "io/file_descriptor.h"

namespace qv {

std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        // Without the cast, a byte of 0x80 or more would sign-extend where char is signed and flip
        // the upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::optional<FileError> HashFileContent(const std::string& path, std::uint64_t& hash) {
    const FileDescriptor file = OpenFile(path, O_RDONLY);
    if (!file) return FileError{path, std::generic_category().message(errno)};
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
    // A failed open leaves the caller's value untouched; a failed read leaves a partial hash, and
    // an empty file this start value.
    hash = kContentHashStart;
    for (;;) {
        const long n = ReadSome(file.get(), block.get(), kBlock);
        if (n < 0) return FileError{path, std::generic_category().message(errno)};
        if (n == 0) return std::nullopt;
        hash = ContentHash({block.get(), static_cast<std::size_t>(n)}, hash);
    }
}

}  // namespace qv
