#include "io/input_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include "text/byte_scan.h"
#include "text/utf8.h"

namespace qv {
namespace {

std::uint64_t CountLf(std::string_view text) { return CountByte(text, '\n'); }

}  // namespace

InputReader::~InputReader() = default;

std::optional<FileError> InputReader::failure(int errorNumber) {
    return FileError{path_, std::generic_category().message(errorNumber)};
}

std::optional<FileError> InputReader::openFile(const std::string& path, bool firstPass) {
    path_ = path;
    fd_ = OpenFile(path, O_RDONLY);
    if (!fd_) return failure(errno);
    struct stat status {};
    if (::fstat(fd_.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        fileSize_ = static_cast<std::uint64_t>(status.st_size);
    reserve(InputReader::kBlockSize);
    detectEncoding();
    if (encoding_ != InputEncoding::Bytes) {
        if (const auto error = seekToText()) return error;
    }
    if (firstPass) return prescanFile();
    guessingLf_ = true;
    return std::nullopt;
}

void InputReader::detectEncoding() {
    unsigned char mark[3] = {};
    ssize_t n;
    do n = ::pread(fd_.get(), mark, sizeof mark, 0);
    while (n < 0 && errno == EINTR);
    if (n >= 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF) {
        encoding_ = InputEncoding::Utf8WithMark;
        textStart_ = 3;
    } else if (n >= 2 && ((mark[0] == 0xFF && mark[1] == 0xFE) || (mark[0] == 0xFE && mark[1] == 0xFF))) {
        const bool bigEndian = mark[0] == 0xFE;
        encoding_ = bigEndian ? InputEncoding::Utf16BigEndian : InputEncoding::Utf16LittleEndian;
        textStart_ = 2;
        utf16_.emplace(bigEndian);
        raw_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
    }
}

// To the text's first byte, past its byte order mark, with nothing held back
// in the decoder.
std::optional<FileError> InputReader::seekToText() {
    if (utf16_) utf16_->reset();
    if (::lseek(fd_.get(), textStart_, SEEK_SET) != textStart_) return failure(errno);
    return std::nullopt;
}

long InputReader::readText(char* data, std::size_t size) {
    if (!utf16_) return ReadSome(fd_.get(), data, size);
    // Decoding makes at most three bytes of every two, and a block's end may
    // hold back one character: read no more than the room left takes.
    const std::size_t rawSize = std::min(kBlockSize, (size - 8) / 3 * 2);
    for (;;) {
        const long n = ReadSome(fd_.get(), raw_.get(), rawSize);
        if (n < 0) return n;
        if (n == 0) return static_cast<long>(utf16_->finish(data));
        const std::size_t written = utf16_->decode({raw_.get(), static_cast<std::size_t>(n)}, data);
        if (written > 0) return static_cast<long>(written);
    }
}

// The first pass decides the line-end convention, which needs the whole file
// when it holds no CR, and yields the normalised length for the progress
// figure: every LF there becomes two bytes.
std::optional<FileError> InputReader::prescanFile() {
    std::uint64_t bytes = 0;
    std::uint64_t lineFeeds = 0;
    for (;;) {
        const long n = readText(buffer_.get(), capacity_);
        if (n < 0) return failure(errno);
        if (n == 0) break;
        const std::string_view block(buffer_.get(), static_cast<std::size_t>(n));
        bytes += block.size();
        if (HoldsCarriageReturn(block)) {
            crEndsLines_ = true;
            // The size of the rest stands in for its length, unless it is
            // decoded: then only reading on tells.
            if (!utf16_) break;
        }
        lineFeeds += CountLf(block);
    }
    if (crEndsLines_) {
        struct stat status {};
        if (::fstat(fd_.get(), &status) != 0) return failure(errno);
        const auto size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size - textStart_, 0));
        length_ = utf16_ ? bytes : std::max(bytes, size);
    } else {
        length_ = bytes + lineFeeds;
    }
    return seekToText();
}

std::optional<FileError> InputReader::rewind(bool crEndsLines) {
    if (const auto error = seekToText()) return error;
    begin_ = end_ = searchedTo_ = breaksSearchedTo_ = lastBreak_ = 0;
    lineGoesOn_ = continuesLine_ = false;
    atEnd_ = false;
    utf8_ = true;
    crEndsLines_ = crEndsLines;
    guessingLf_ = crFoundLate_ = false;
    return std::nullopt;
}

void InputReader::openClipboardText(std::string text) {
    crEndsLines_ = HoldsCarriageReturn(text);
    utf8_ = IsValidUtf8(text);
    text += crEndsLines_ ? "\r\n" : "\n";
    takeText(std::move(text));
}

void InputReader::takeText(std::string text) {
    reserve(std::max<std::size_t>(text.size(), 1));
    std::memcpy(buffer_.get(), text.data(), text.size());
    begin_ = 0;
    end_ = text.size();
    atEnd_ = true;
    length_ = crEndsLines_ ? text.size() : text.size() + CountLf(text);
}

// Makes the buffer hold at least `size` bytes, keeping the unread ones. The
// new bytes are not cleared: pages that are never read into are never touched.
void InputReader::reserve(std::size_t size) {
    if (size <= capacity_) return;
    auto bigger = std::make_unique_for_overwrite<char[]>(size);
    if (end_ > begin_) std::memcpy(bigger.get(), buffer_.get() + begin_, end_ - begin_);
    moveBack(begin_);
    buffer_ = std::move(bigger);
    capacity_ = size;
}

// Where the whole lines among the unread bytes end, while more input may
// follow: just past the last line end, or begin_ when there is none yet. A CR
// that is the last byte read may be the first half of a CR LF, so it does not
// count yet. Only the bytes read since the last look are searched (and the
// last byte before them, which may be such a CR), so a long line costs one
// look at each byte.
std::size_t InputReader::wholeLinesEnd() {
    const std::size_t from = std::max(begin_, searchedTo_ > 0 ? searchedTo_ - 1 : 0);
    const std::string_view fresh(buffer_.get() + from, end_ - from);
    searchedTo_ = end_;
    if (!crEndsLines_) {
        const std::size_t lf = fresh.rfind('\n');
        return lf == std::string_view::npos ? begin_ : from + lf + 1;
    }
    std::size_t cr = fresh.rfind('\r');
    if (cr == std::string_view::npos) return begin_;
    if (cr + 1 == fresh.size()) {
        if (cr == 0) return begin_;
        cr = fresh.rfind('\r', cr - 1);
        if (cr == std::string_view::npos) return begin_;
    }
    const std::size_t end = cr + 1 < fresh.size() && fresh[cr + 1] == '\n' ? cr + 2 : cr + 1;
    return from + end;
}

// Reads on after the unread bytes, first moving them to the front, and makes
// room when a line fills most of the buffer. Sets atEnd_ at the end of the
// input and on a failure.
void InputReader::refill() {
    if (!fd_) {
        atEnd_ = true;
        return;
    }
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        moveBack(begin_);
    }
    if (capacity_ - end_ < kBlockSize / 2) reserve(std::max(2 * capacity_, InputReader::kBlockSize));
    const long n = readText(buffer_.get() + end_, capacity_ - end_);
    if (n <= 0) {
        if (n < 0) error_ = failure(errno);
        atEnd_ = true;
        return;
    }
    if (guessingLf_ && HoldsCarriageReturn({buffer_.get() + end_, static_cast<std::size_t>(n)})) {
        crFoundLate_ = atEnd_ = true;
        return;
    }
    end_ += static_cast<std::size_t>(n);
}

// The indices into the buffer once its first `by` bytes are gone.
void InputReader::moveBack(std::size_t by) {
    const auto back = [by](std::size_t& at) { at = at > by ? at - by : 0; };
    end_ -= by;
    back(searchedTo_);
    back(breaksSearchedTo_);
    back(lastBreak_);
    begin_ = 0;
}

// Where a part of the line that fills the unread bytes may end: just past
// its last space or tab, once a part's worth is held; begin_ when it may not
// be cut yet. The last byte read stays behind, so that the line's last run,
// which ends it, is never empty. Each byte is searched once, however long
// the line.
std::size_t InputReader::partEnd() {
    if (partSize_ == 0 || end_ - begin_ < partSize_) return begin_;
    const std::size_t last = end_ - 1;
    const std::size_t from = std::max(begin_, breaksSearchedTo_);
    for (std::size_t at = last; at > from; --at) {
        if (buffer_[at - 1] == ' ' || buffer_[at - 1] == '\t') {
            lastBreak_ = at;
            break;
        }
    }
    breaksSearchedTo_ = std::max(from, last);
    return std::max(lastBreak_, begin_);
}

void InputReader::handOut(std::size_t end, bool lineGoesOn) {
    continuesLine_ = lineGoesOn_;
    lineGoesOn_ = lineGoesOn;
    begin_ = end;
}

bool InputReader::nextLines(std::string_view& lines) {
    for (;;) {
        // At the end of the input, whatever is left is lines, the last one
        // perhaps without its line end.
        if (crFoundLate_) return false;
        std::size_t end = atEnd_ && !error_ ? end_ : wholeLinesEnd();
        bool goesOn = false;
        if (end == begin_ && !atEnd_) goesOn = (end = partEnd()) > begin_;
        if (end > begin_) {
            lines = std::string_view(buffer_.get() + begin_, end - begin_);
            handOut(end, goesOn);
            // Lines and their parts end at ASCII bytes (a line end, a space,
            // a tab), so no character straddles two runs.
            if (checkingUtf8_ && utf8_) utf8_ = IsValidUtf8(lines);
            return true;
        }
        if (atEnd_) return false;
        refill();
    }
}

bool InputReader::nextLinesInto(OwnedLines& run, std::size_t size) {
    // Room for the run and one more read, so that a run takes few reads.
    reserve(size + kBlockSize);
    std::size_t end = begin_;
    bool goesOn = false;
    for (;;) {
        if (crFoundLate_) return false;
        if (atEnd_ || end_ - begin_ >= size) {
            end = atEnd_ && !error_ ? end_ : wholeLinesEnd();
            if (end == begin_ && !atEnd_) goesOn = (end = partEnd()) > begin_;
            if (end > begin_) break;
            if (atEnd_) return false;
        }
        refill();
    }
    // The reader's next buffer needs room for the rest and the next run, no
    // more: after a very long line it shrinks back.
    const std::size_t rest = end_ - end;
    const std::size_t room = std::max(rest, size) + kBlockSize;
    if (run.capacity < room) {
        run.storage = std::make_unique_for_overwrite<char[]>(room);
        run.capacity = room;
    }
    std::memcpy(run.storage.get(), buffer_.get() + end, rest);
    std::swap(run.storage, buffer_);
    std::swap(run.capacity, capacity_);
    run.lines = std::string_view(run.storage.get() + begin_, end - begin_);
    if (checkingUtf8_ && utf8_) utf8_ = IsValidUtf8(run.lines);  // as nextLines() checks
    handOut(end, goesOn);
    moveBack(end);
    return true;
}

}  // namespace qv
