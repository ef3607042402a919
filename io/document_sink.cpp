#include "io/document_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace qv {
namespace {

// A name component stays well below the usual 255-byte limit even with our
// prefix and suffix around it.
constexpr std::size_t kMaxNameBytes = 200;
constexpr int kNameAttempts = 100;

std::uint64_t Mix(std::uint64_t x) {  // splitmix64 finaliser
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::string RandomTag(std::uint64_t seed) {
    static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t bits = Mix(seed);
    std::string tag;
    for (int i = 0; i < 8; ++i, bits /= kDigits.size()) tag += kDigits[bits % kDigits.size()];
    return tag;
}

}  // namespace

DocumentSink::~DocumentSink() { discard(); }

void DocumentSink::fail(int errorNumber) {
    if (!error_) error_ = FileError{outputPath_, std::generic_category().message(errorNumber)};
}

void DocumentSink::discard() {
    if (fd_ >= 0 && !stream_) ::close(fd_);
    fd_ = -1;
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

void DocumentSink::openStream(int fd, const std::string& name) {
    outputPath_ = name;
    fd_ = fd;
    stream_ = true;
}

std::optional<FileError> DocumentSink::openFile(const std::string& outputPath) {
    outputPath_ = outputPath;
    // Replacing by rename would ignore a read-only output file; opening it for
    // writing (without truncating it) asks the system the same question a
    // plain copy over it would, and gives its reason. A missing file is fine.
    std::optional<mode_t> keptMode;  // a new file gets what the umask leaves
    const int probe = ::open(outputPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe >= 0) {
        struct stat status {};
        if (::fstat(probe, &status) == 0 && S_ISREG(status.st_mode)) keptMode = status.st_mode & 07777;
        ::close(probe);
    } else if (errno != ENOENT) {
        fail(errno);
        return error_;
    }

    // An unnamed file in the output's folder, where the system offers one: it
    // gets a name only for the final rename, so a run that is killed (Ctrl+C,
    // a crash, a power cut) leaves nothing behind.
    seed_ = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                       (std::int64_t{::getpid()} << 40));
    const std::size_t slash = outputPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : outputPath.substr(0, slash + 1);
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0 && !createNamed()) {
        fail(errno);
        return error_;
    }
    // The document takes over the permissions of the file it replaces.
    if (keptMode && ::fchmod(fd_, *keptMode) != 0) {
        fail(errno);
        discard();
    }
    return error_;
}

std::string DocumentSink::siblingName(int attempt) const {
    const std::size_t slash = outputPath_.rfind('/');
    std::string name = slash == std::string::npos ? std::string() : outputPath_.substr(0, slash + 1);
    name += '.';
    name.append(outputPath_, slash == std::string::npos ? 0 : slash + 1, kMaxNameBytes);
    name += '.';
    name += RandomTag(seed_ + static_cast<std::uint64_t>(attempt));
    name += ".part";
    return name;
}

bool DocumentSink::createNamed() {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = siblingName(attempt);
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporaryPath_ = std::move(candidate);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool DocumentSink::nameUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = siblingName(attempt);
        int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT)  // no /proc: the direct form needs privileges
            linked = ::linkat(fd_, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
        if (linked == 0) {
            temporaryPath_ = std::move(candidate);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool DocumentSink::writeOut(std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool DocumentSink::flush() {
    if (error_) return false;
    if (fd_ < 0) return true;  // the document is kept in memory
    if (!writeOut(buffer_)) return false;
    buffer_.clear();
    return true;
}

bool DocumentSink::append(std::string_view bytes) {
    if (error_) return false;
    if (fd_ < 0 || !buffer_.empty() || bytes.size() < kBlockSize) {
        buffer_ += bytes;
        return flushIfFull();
    }
    return writeOut(bytes);  // a whole block needs no copy first
}

std::optional<FileError> DocumentSink::restart() {
    buffer_.clear();
    if (fd_ < 0) return error_;
    if (stream_) {
        fail(ESPIPE);
        return error_;
    }
    // A new file rather than a truncated one: ext4 writes out a file that was
    // truncated to nothing as soon as it is closed.
    discard();
    return openFile(outputPath_);
}

std::optional<FileError> DocumentSink::commit() {
    if (!flush()) return error_;
    if (stream_) {
        fd_ = -1;
        return error_;
    }
    if (fd_ >= 0) {
        if (temporaryPath_.empty() && !nameUnnamed()) {
            fail(errno);
            return error_;
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            fail(errno);
        } else if (::rename(temporaryPath_.c_str(), outputPath_.c_str()) != 0) {
            fail(errno);
        } else {
            temporaryPath_.clear();  // it is the output now
        }
    }
    return error_;
}

}  // namespace qv
