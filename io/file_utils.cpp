#include "io/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "io/file_descriptor.h"

namespace qv {

namespace {

constexpr std::size_t kChunk = 256 * 1024;

// The failure of the call just made on `path`: call right after it, while
// errno still holds its reason.
FileError Failure(const std::string& path, int error = errno) {
    return {path, std::system_category().message(error)};
}

// Appends `bytes` to `out` with every LF written as CR LF.
void AppendWithCrLf(std::string_view bytes, std::string& out) {
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n')) {
        out.append(bytes.substr(0, at));
        out.append("\r\n");
        bytes.remove_prefix(at + 1);
    }
    out.append(bytes);
}

bool SameFile(const FileDescriptor& a, const FileDescriptor& b) {
    struct stat sa {
    }, sb{};
    return ::fstat(a.get(), &sa) == 0 && ::fstat(b.get(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool NamesSameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && SameIdentity(sa, sb);
}

bool DescriptorIsFile(int fd, const std::string& path) {
    struct stat sa {
    }, sb{};
    return ::fstat(fd, &sa) == 0 && ::stat(path.c_str(), &sb) == 0 && SameIdentity(sa, sb);
}

bool FileExists(const std::string& path) {
    int reason = 0;
    return FileExists(path, reason);
}

bool FileExists(const std::string& path, int& reason) {
    // Non-blocking, so that a named pipe cannot hang the caller.
    FileDescriptor file = OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    reason = file ? 0 : errno;
    struct stat status {};
    return file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && file.close();
}

bool HoldsCarriageReturn(std::string_view bytes) {
    return bytes.find('\r') != std::string_view::npos;
}

std::optional<FileError> FixLineEnds(const std::string& source, const std::string& destination) {
    const FileDescriptor in = OpenFile(source, O_RDONLY);
    if (!in) return Failure(source);
    // Not truncated on opening: the destination might be the source itself.
    FileDescriptor out = OpenFile(destination, O_WRONLY | O_CREAT, 0666);
    if (!out) return Failure(destination);
    if (SameFile(in, out))
        return FileError{destination, "Source and destination are the same file"};
    if (::ftruncate(out.get(), 0) != 0) return Failure(destination);

    std::string buffer(kChunk, '\0');
    std::string converted;
    bool copying = false;  // the source holds a CR: it is copied as it is
    bool changed = false;  // an LF has been written as CR LF
    for (;;) {
        const ssize_t n = ReadSome(in.get(), buffer.data(), buffer.size());
        if (n < 0) return Failure(source);
        if (n == 0) break;
        std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
        if (!copying && HoldsCarriageReturn(chunk)) {
            copying = true;
            if (changed) {
                // What was written differs from the source: start the copy afresh.
                if (::lseek(in.get(), 0, SEEK_SET) < 0) return Failure(source);
                if (::ftruncate(out.get(), 0) != 0 || ::lseek(out.get(), 0, SEEK_SET) < 0)
                    return Failure(destination);
                continue;
            }
        }
        if (!copying) {
            converted.clear();
            AppendWithCrLf(chunk, converted);
            changed = changed || converted.size() != chunk.size();
            chunk = converted;
        }
        if (!WriteAll(out.get(), chunk)) return Failure(destination);
    }
    if (!out.close()) return Failure(destination);
    return std::nullopt;
}

}  // namespace qv
