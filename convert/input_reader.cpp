#include "convert/input_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace qv {
namespace {

// Large enough that a read costs little per byte, small enough to stay in cache.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// read(2) that goes on after a signal; -1 with errno set on failure.
long ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, data, size);
        if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
}

std::uint64_t CountLf(std::string_view text) {
    return static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

InputReader::~InputReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<FileError> InputReader::failure(int errorNumber) {
    return FileError{path_, std::generic_category().message(errorNumber)};
}

std::optional<FileError> InputReader::openFile(const std::string& path) {
    path_ = path;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return failure(errno);
    storage_.resize(kBlockSize);
    return prescanFile();
}

// The first pass decides the line-end convention, which needs the whole file
// when it holds no CR, and yields the normalised length for the progress
// figure: every LF there becomes two bytes.
std::optional<FileError> InputReader::prescanFile() {
    std::uint64_t bytes = 0;
    std::uint64_t lineFeeds = 0;
    for (;;) {
        const long n = ReadSome(fd_, storage_.data(), storage_.size());
        if (n < 0) return failure(errno);
        if (n == 0) break;
        const std::string_view block(storage_.data(), static_cast<std::size_t>(n));
        bytes += block.size();
        if (HoldsCarriageReturn(block)) {
            crEndsLines_ = true;
            break;
        }
        lineFeeds += CountLf(block);
    }
    if (crEndsLines_) {
        struct stat status {};
        if (::fstat(fd_, &status) != 0) return failure(errno);
        length_ = std::max(bytes, static_cast<std::uint64_t>(status.st_size));
    } else {
        length_ = bytes + lineFeeds;
    }
    if (::lseek(fd_, 0, SEEK_SET) != 0) return failure(errno);
    return std::nullopt;
}

void InputReader::openClipboardText(std::string text) {
    crEndsLines_ = HoldsCarriageReturn(text);
    text += crEndsLines_ ? "\r\n" : "\n";
    takeText(std::move(text));
}

void InputReader::takeText(std::string text) {
    storage_ = std::move(text);
    begin_ = 0;
    end_ = storage_.size();
    atEnd_ = true;
    length_ = crEndsLines_ ? storage_.size() : storage_.size() + CountLf(storage_);
}

bool InputReader::refill() {
    if (fd_ < 0 || atEnd_) return false;
    const long n = ReadSome(fd_, storage_.data(), storage_.size());
    if (n <= 0) {
        if (n < 0) error_ = failure(errno);
        atEnd_ = true;
        return false;
    }
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
}

bool InputReader::next(std::string_view& line) {
    carry_.clear();
    const char terminator = crEndsLines_ ? '\r' : '\n';
    for (;;) {
        const char* base = storage_.data();
        const auto* hit = static_cast<const char*>(std::memchr(base + begin_, terminator, end_ - begin_));
        if (hit == nullptr) {
            carry_.append(base + begin_, end_ - begin_);
            begin_ = end_;
            if (refill()) continue;
            if (error_ || carry_.empty()) return false;
            position_ += carry_.size();
            line = carry_;
            return true;
        }
        const auto stop = static_cast<std::size_t>(hit - base);
        // The LF of a CR LF may be the first byte of the next block, which
        // overwrites this one: such a line is kept in carry_.
        const bool crAtBlockEnd = crEndsLines_ && stop + 1 == end_;
        if (carry_.empty() && !crAtBlockEnd) {
            line = std::string_view(base + begin_, stop - begin_);
        } else {
            carry_.append(base + begin_, stop - begin_);
            line = carry_;
        }
        begin_ = stop + 1;
        std::uint64_t endBytes = crEndsLines_ ? 1 : 2;  // a bare LF stands for its CR LF
        if (crEndsLines_) {
            if (begin_ == end_) refill();
            if (begin_ < end_ && storage_[begin_] == '\n') {
                ++begin_;
                ++endBytes;
            }
        }
        position_ += line.size() + endBytes;
        return true;
    }
}

}  // namespace qv
