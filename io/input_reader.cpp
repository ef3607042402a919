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

// A buffer larger than this grew for a long line.
constexpr std::size_t kLongBuffer = 16 * InputReader::kBlockSize;

}  // namespace

InputReader::~InputReader() = default;

std::optional<FileError> InputReader::failure(int errorNumber) {
    return FileError{m_path, std::generic_category().message(errorNumber)};
}

std::optional<FileError> InputReader::openFile(const std::string& path, FirstPass firstPass) {
    m_path = path;
    m_fd = OpenFile(path, O_RDONLY);
    if (!m_fd) return failure(errno);
    struct stat status {};
    if (::fstat(m_fd.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        m_fileSize = static_cast<std::uint64_t>(status.st_size);
    reserve(InputReader::kBlockSize);
    detectEncoding();
    if (m_encoding != InputEncoding::Bytes) {
        if (auto error = seekToText()) return error;
    }
    if (firstPass != FirstPass::None) return prescanFile(firstPass == FirstPass::Length);
    m_guessingLf = true;
    return std::nullopt;
}

namespace {

// The first bytes looked at for the encoding of a text without a mark.
constexpr std::size_t kSniffBytes = 512;

// UTF-16 without a byte order mark, told by where its NULs fall: a text in a
// Latin script has one in nearly every pair, on the same side (the high
// byte), and a text in a byte encoding has none. Answers the byte order, or
// nothing when the bytes are not of that kind.
std::optional<bool> Utf16ByNuls(const unsigned char* bytes, std::size_t size) {
    const std::size_t pairs = size / 2;
    if (pairs < 2) return std::nullopt;
    std::size_t evenNuls = 0, oddNuls = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        evenNuls += bytes[i] == 0;
        oddNuls += bytes[i + 1] == 0;
    }
    // Most pairs NUL on one side, few on the other.
    const auto most = [pairs](std::size_t n) { return n * 4 >= pairs * 3; };
    const auto few = [pairs](std::size_t n) { return n * 8 <= pairs; };
    if (most(oddNuls) && few(evenNuls)) return false;
    if (most(evenNuls) && few(oddNuls)) return true;
    return std::nullopt;
}

}  // namespace

void InputReader::detectEncoding() {
    unsigned char mark[kSniffBytes] = {};
    ssize_t n;
    do n = ::pread(m_fd.get(), mark, sizeof mark, 0);
    while (n < 0 && errno == EINTR);
    std::optional<bool> utf16;
    if (n >= 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF) {
        m_encoding = InputEncoding::Utf8WithMark;
        m_textStart = 3;
    } else if (n >= 2 &&
               ((mark[0] == 0xFF && mark[1] == 0xFE) || (mark[0] == 0xFE && mark[1] == 0xFF))) {
        utf16 = mark[0] == 0xFE;
        m_textStart = 2;
    } else if (n > 0) {
        utf16 = Utf16ByNuls(mark, static_cast<std::size_t>(n));
    }
    if (utf16) {
        m_encoding = *utf16 ? InputEncoding::Utf16BigEndian : InputEncoding::Utf16LittleEndian;
        m_utf16.emplace(*utf16);
        m_raw = std::make_unique_for_overwrite<char[]>(kBlockSize);
    }
}

// To the text's first byte, past its byte order mark, with nothing held back
// in the decoder.
std::optional<FileError> InputReader::seekToText() {
    if (m_utf16) m_utf16->reset();
    if (::lseek(m_fd.get(), m_textStart, SEEK_SET) != m_textStart) return failure(errno);
    return std::nullopt;
}

long InputReader::readText(char* data, std::size_t size) {
    if (!m_utf16) return ReadSome(m_fd.get(), data, size);
    // Decoding makes at most three bytes of every two, and a block's end may
    // hold back one character: read no more than the room left takes.
    const std::size_t rawSize = std::min(kBlockSize, (size - 8) / 3 * 2);
    for (;;) {
        const long n = ReadSome(m_fd.get(), m_raw.get(), rawSize);
        if (n < 0) return n;
        if (n == 0) return static_cast<long>(m_utf16->finish(data));
        const std::size_t written =
            m_utf16->decode({m_raw.get(), static_cast<std::size_t>(n)}, data);
        if (written > 0) return static_cast<long>(written);
    }
}

// The first pass decides the line-end convention, which needs the whole file
// when it holds no CR. With `measure` it also yields length(), the normalised
// length for the progress figure (every LF there becomes two bytes): counting
// the line feeds costs about a third of a pass that only looks for a CR.
std::optional<FileError> InputReader::prescanFile(bool measure) {
    std::uint64_t bytes = 0;
    std::uint64_t lineFeeds = 0;
    for (;;) {
        const long n = readText(m_buffer.get(), m_capacity);
        if (n < 0) return failure(errno);
        if (n == 0) break;
        const std::string_view block(m_buffer.get(), static_cast<std::size_t>(n));
        bytes += block.size();
        if (HoldsCarriageReturn(block)) {
            m_crEndsLines = true;
            // The size of the rest stands in for its length, unless it is
            // decoded: then only reading on tells.
            if (!m_utf16 || !measure) break;
        }
        if (measure) lineFeeds += CountLf(block);
    }
    if (!measure) return seekToText();
    if (m_crEndsLines) {
        struct stat status {};
        if (::fstat(m_fd.get(), &status) != 0) return failure(errno);
        const auto size =
            static_cast<std::uint64_t>(std::max<off_t>(status.st_size - m_textStart, 0));
        m_length = m_utf16 ? bytes : std::max(bytes, size);
    } else {
        m_length = bytes + lineFeeds;
    }
    return seekToText();
}

std::optional<FileError> InputReader::rewind(bool crEndsLines) {
    if (auto error = seekToText()) return error;
    m_begin = m_end = m_searchedTo = m_breaksSearchedTo = m_lastBreak = 0;
    m_lineGoesOn = m_continuesLine = false;
    m_atEnd = false;
    m_crEndsLines = crEndsLines;
    m_guessingLf = m_crFoundLate = false;
    return std::nullopt;
}

void InputReader::openClipboardText(std::string text) {
    m_crEndsLines = HoldsCarriageReturn(text);
    text += m_crEndsLines ? "\r\n" : "\n";
    takeText(std::move(text));
}

void InputReader::openText(std::string text) {
    m_crEndsLines = HoldsCarriageReturn(text);
    takeText(std::move(text));
}

void InputReader::takeText(std::string text) {
    reserve(std::max<std::size_t>(text.size(), 1));
    std::memcpy(m_buffer.get(), text.data(), text.size());
    m_begin = 0;
    m_end = text.size();
    m_atEnd = true;
    m_length = m_crEndsLines ? text.size() : text.size() + CountLf(text);
}

// Makes the buffer hold at least `size` bytes, keeping the unread ones. The
// new bytes are not cleared: pages that are never read into are never touched.
void InputReader::reserve(std::size_t size) {
    if (size > m_capacity) moveTo(size);
}

// Moves the unread bytes to the front of a new buffer of `size` bytes.
void InputReader::moveTo(std::size_t size) {
    auto other = std::make_unique_for_overwrite<char[]>(size);
    if (m_end > m_begin) std::memcpy(other.get(), m_buffer.get() + m_begin, m_end - m_begin);
    moveBack(m_begin);
    m_buffer = std::move(other);
    m_capacity = size;
}

// A buffer that grew for a long line, and holds little of what follows it,
// gives its room back.
void InputReader::shrinkAfterLongLine() {
    const std::size_t unread = m_end - m_begin;
    if (m_capacity > kLongBuffer && unread <= m_capacity / 4) moveTo(unread + kBlockSize);
}

// Where the whole lines among the unread bytes end, while more input may
// follow: just past the last line end, or m_begin when there is none yet. A CR
// that is the last byte read may be the first half of a CR LF, so it does not
// count yet. Only the bytes read since the last look are searched (and the
// last byte before them, which may be such a CR), so a long line costs one
// look at each byte.
std::size_t InputReader::wholeLinesEnd() {
    const std::size_t from = std::max(m_begin, m_searchedTo > 0 ? m_searchedTo - 1 : 0);
    const std::string_view fresh(m_buffer.get() + from, m_end - from);
    m_searchedTo = m_end;
    if (!m_crEndsLines) {
        const std::size_t lf = FindLast(fresh, '\n');
        return lf == std::string_view::npos ? m_begin : from + lf + 1;
    }
    std::size_t cr = FindLast(fresh, '\r');
    if (cr == std::string_view::npos) return m_begin;
    if (cr + 1 == fresh.size()) {
        if (cr == 0) return m_begin;
        cr = FindLast(fresh.substr(0, cr), '\r');
        if (cr == std::string_view::npos) return m_begin;
    }
    const std::size_t end = cr + 1 < fresh.size() && fresh[cr + 1] == '\n' ? cr + 2 : cr + 1;
    return from + end;
}

// Reads on after the unread bytes, at most `most` bytes, first moving them to
// the front, and makes room when a line fills most of the buffer. Sets m_atEnd
// at the end of the input and on a failure.
void InputReader::refill(std::size_t most) {
    if (!m_fd) {
        m_atEnd = true;
        return;
    }
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
        moveBack(m_begin);
    }
    if (m_capacity - m_end < kBlockSize / 2)
        reserve(std::max(2 * m_capacity, InputReader::kBlockSize));
    const long n = readText(m_buffer.get() + m_end, std::min(m_capacity - m_end, most));
    if (n <= 0) {
        if (n < 0) m_error = failure(errno);
        m_atEnd = true;
        return;
    }
    if (m_guessingLf &&
        HoldsCarriageReturn({m_buffer.get() + m_end, static_cast<std::size_t>(n)})) {
        m_crFoundLate = m_atEnd = true;
        return;
    }
    m_end += static_cast<std::size_t>(n);
}

// The indices into the buffer once its first `by` bytes are gone.
void InputReader::moveBack(std::size_t by) {
    const auto back = [by](std::size_t& at) { at = at > by ? at - by : 0; };
    m_end -= by;
    back(m_searchedTo);
    back(m_breaksSearchedTo);
    back(m_lastBreak);
    m_begin = 0;
}

// Where a part of the line that fills the unread bytes may end: just past
// its last space or tab, once a part's worth is held; m_begin when it may not
// be cut yet. The last byte read stays behind, so that the line's last run,
// which ends it, is never empty. Each byte is searched once, however long
// the line.
std::size_t InputReader::partEnd() {
    if (m_partSize == 0 || m_end - m_begin < m_partSize) return m_begin;
    const std::size_t last = m_end - 1;
    const std::size_t from = std::max(m_begin, m_breaksSearchedTo);
    for (std::size_t at = last; at > from; --at) {
        if (m_buffer[at - 1] == ' ' || m_buffer[at - 1] == '\t') {
            m_lastBreak = at;
            break;
        }
    }
    m_breaksSearchedTo = std::max(from, last);
    return std::max(m_lastBreak, m_begin);
}

void InputReader::handOut(std::size_t end, bool lineGoesOn) {
    m_continuesLine = m_lineGoesOn;
    m_lineGoesOn = lineGoesOn;
    m_begin = end;
}

bool InputReader::nextLines(std::string_view& lines) {
    for (;;) {
        // At the end of the input, whatever is left is lines, the last one
        // perhaps without its line end.
        if (m_crFoundLate) return false;
        std::size_t end = m_atEnd && !m_error ? m_end : wholeLinesEnd();
        bool goesOn = false;
        if (end == m_begin && !m_atEnd) goesOn = (end = partEnd()) > m_begin;
        if (end > m_begin) {
            lines = std::string_view(m_buffer.get() + m_begin, end - m_begin);
            handOut(end, goesOn);
            if (m_decoding) decode(lines);
            return true;
        }
        if (m_atEnd) return false;
        refill();
    }
}

// Where a run of the whole lines up to `end` may end by `findCut`: at the
// last point it allows, so that little is carried over to the next run and
// the runs stay long. The search starts in the run's last 128th, since most
// texts allow a point every few lines, and reaches back twice as far each
// time it finds none, so that it reads each byte at most twice; `end` when
// no point is allowed.
std::size_t InputReader::cutEnd(std::size_t end, LineCutFinder findCut) {
    constexpr std::size_t none = std::string_view::npos;
    const std::string_view lines(m_buffer.get() + m_begin, end - m_begin);
    std::size_t cut = none;
    for (std::size_t tail = std::max<std::size_t>(lines.size() / 128, 1); cut == none; tail *= 2) {
        const std::size_t from = tail < lines.size() ? lines.size() - tail : 0;
        cut = findCut(lines, from, m_crEndsLines);
        if (from == 0) break;
    }
    m_cutFound = cut != none;
    if (!m_cutFound) return end;
    for (std::size_t later = cut; later != none; later = findCut(lines, cut + 1, m_crEndsLines))
        cut = later;
    // The lines after the cut are read again for the next run.
    m_searchedTo = m_begin + cut;
    return m_begin + cut;
}

// Where a run whose lines up to `searched` allow no cut may end, now that it
// was read on to `end`: at the first point after them that `findCut` allows,
// so that the run grows by no more than it must (a run twice as long as the
// others keeps the writing thread waiting for it); `end` when there is none.
std::size_t InputReader::cutAfter(std::size_t searched, std::size_t end, LineCutFinder findCut) {
    const std::string_view lines(m_buffer.get() + m_begin, end - m_begin);
    const std::size_t cut = findCut(lines, searched - m_begin, m_crEndsLines);
    m_cutFound = cut != std::string_view::npos;
    if (!m_cutFound) return end;
    m_searchedTo = m_begin + cut;
    return m_begin + cut;
}

bool InputReader::readRun(std::size_t size, std::size_t& end, bool& goesOn) {
    // Room for the run and one more read, so that a run takes few reads.
    reserve(size + kBlockSize);
    for (;;) {
        if (m_crFoundLate) return false;
        if (m_atEnd || m_end - m_begin >= size) {
            end = m_atEnd && !m_error ? m_end : wholeLinesEnd();
            if (end == m_begin && !m_atEnd) goesOn = (end = partEnd()) > m_begin;
            if (end > m_begin) return true;
            if (m_atEnd) return false;
        }
        // No more than the run needs: a buffer that once grew for a longer
        // run would otherwise make every run it holds as long.
        const std::size_t unread = m_end - m_begin;
        refill(unread < size ? size + kBlockSize - unread : std::string_view::npos);
    }
}

bool InputReader::nextLinesInto(OwnedLines& run, std::size_t size, LineCutFinder findCut,
                                std::size_t longest) {
    std::size_t end = m_begin;
    bool goesOn = false;
    if (!readRun(size, end, goesOn)) return false;
    m_cutFound = true;
    if (findCut != nullptr && !goesOn) {
        // A run with nowhere to cut reads on by a run's size at a time, while
        // it may grow, to find one.
        std::size_t searched = 0;  // the length of the lines that allow no cut
        for (;;) {
            if (m_atEnd && end == m_end) {  // the input's end is always a cut
                m_cutFound = true;
                break;
            }
            end = searched == 0 ? cutEnd(end, findCut) : cutAfter(m_begin + searched, end, findCut);
            const std::size_t length = end - m_begin;
            if (m_cutFound || m_atEnd || length + size > longest) break;
            searched = length;
            if (!readRun(length + size, end, goesOn)) return false;
        }
    } else if (findCut != nullptr && !(m_atEnd && end == m_end)) {
        m_cutFound = false;
    }
    // The reader's next buffer needs room for the rest and the next run, no
    // more: after a very long line it shrinks back.
    const std::size_t rest = m_end - end;
    const std::size_t room = std::max(rest, size) + kBlockSize;
    if (run.capacity < room) {
        run.storage = std::make_unique_for_overwrite<char[]>(room);
        run.capacity = room;
    }
    std::memcpy(run.storage.get(), m_buffer.get() + end, rest);
    std::swap(run.storage, m_buffer);
    std::swap(run.capacity, m_capacity);
    run.lines = std::string_view(run.storage.get() + m_begin, end - m_begin);
    handOut(end, goesOn);
    moveBack(end);
    if (m_decoding) decode(run);
    return true;
}

// Lines and their parts end at ASCII bytes (a line end, a space, a tab), so
// no character straddles two runs and each run is decoded on its own.
void InputReader::decode(std::string_view& lines) {
    if (IsValidUtf8(lines)) return;
    // Room for the longest decoding at once: a copy that grew would hold its
    // old and new buffers together, which on one long line is twice the line
    // again. The pages it never writes cost nothing.
    m_decoded.clear();
    m_decoded.reserve(kMostUtf8PerByte * lines.size());
    AppendAsUtf8(lines, m_decoded);
    lines = m_decoded;
    // The bytes as read are done with: a long line is not held both ways
    // while it is written.
    shrinkAfterLongLine();
}

// The decoded run takes a buffer of its own, which the reader later reads
// into as it would into the run's first one. It is decoded straight into
// that buffer, so that a long run is held twice, not three times.
void InputReader::decode(OwnedLines& run) {
    if (IsValidUtf8(run.lines)) return;
    const std::size_t capacity =
        std::max(run.capacity, kMostUtf8PerByte * run.lines.size() + kBlockSize);
    auto storage = std::make_unique_for_overwrite<char[]>(capacity);
    const std::size_t size = CopyAsUtf8(run.lines, storage.get());
    run.storage = std::move(storage);
    run.capacity = capacity;
    run.lines = std::string_view(run.storage.get(), size);
}

}  // namespace qv
