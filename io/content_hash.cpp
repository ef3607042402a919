#include "io/content_hash.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace qv {

std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::optional<FileError> HashFileContent(const std::string& path, std::uint64_t& hash) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileError{path, std::generic_category().message(errno)};
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
    hash = kContentHashStart;
    for (;;) {
        const ssize_t n = ::read(fd, block.get(), kBlock);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return FileError{path, std::generic_category().message(error)};
        }
        if (n == 0) break;
        hash = ContentHash({block.get(), static_cast<std::size_t>(n)}, hash);
    }
    ::close(fd);
    return std::nullopt;
}

std::string NameSuffixOfHash(std::uint64_t hash) {
    static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i, hash /= kDigits.size()) suffix += kDigits[hash % kDigits.size()];
    return suffix;
}

}  // namespace qv
