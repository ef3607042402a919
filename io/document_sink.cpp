#include "io/document_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "io/pending_file.h"
#include "text/base36_tag.h"

namespace qv {
namespace {

// A name component stays well below the usual 255-byte limit even with our
// prefix and suffix around it.
constexpr std::size_t kMaxNameBytes = 200;
constexpr int kNameAttempts = 100;
// The loader's own limit on links in a row.
constexpr int kMostLinks = 40;

std::uint64_t Mix(std::uint64_t x) {  // splitmix64 finaliser
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(slash == std::string::npos ? 0 : slash + 1, kMaxNameBytes);
}

// The file `path` stands for: a symbolic link the user owns is followed, as
// the user asked for its target by naming it. A link someone else made (in a
// shared folder, say) is not: it could point anywhere the user may write.
std::string FollowOwnLinks(std::string path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) ||
            status.st_uid != ::geteuid())
            break;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) == target.size()) break;
        target.resize(static_cast<std::size_t>(n));
        if (target.front() != '/') target.insert(0, FolderOf(path));
        path = std::move(target);
    }
    return path;
}

// The descriptor a name such as /dev/stdout or /proc/self/fd/3 stands for,
// when it is open; else -1. Opening the name again would not do: a pipe's or
// a socket's name under /proc cannot be opened, and a file opened anew would
// lose the position (and the appending) of the descriptor we were given.
int InheritedDescriptor(const std::string& path) {
    if (path == "/dev/stdout") return ::fcntl(STDOUT_FILENO, F_GETFD) >= 0 ? STDOUT_FILENO : -1;
    if (path == "/dev/stderr") return ::fcntl(STDERR_FILENO, F_GETFD) >= 0 ? STDERR_FILENO : -1;
    std::string_view number;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"})
        if (path.starts_with(folder)) number = std::string_view(path).substr(folder.size());
    if (number.empty() || number.size() > 6 ||
        number.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    const int fd = std::atoi(std::string(number).c_str());
    return ::fcntl(fd, F_GETFD) >= 0 ? fd : -1;
}

// An existing output that is no regular file and no folder: a device, a named
// pipe, a socket.
bool IsSpecialFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
}

// The mode a newly created file gets: mkostemps makes its files private.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A named temporary file made by mkostemps under `folder`, or an invalid one.
FileDescriptor CreateHidden(const std::string& folder, const std::string& name, std::string& path) {
    std::string pattern = folder + '.' + name + ".XXXXXX.part";
    const int fd = ::mkostemps(pattern.data(), 5, O_CLOEXEC);
    if (fd >= 0) path = std::move(pattern);
    return FileDescriptor(fd);
}

// A file with no name in the temporary folder, for a document that is copied
// over its output rather than renamed into place.
FileDescriptor CreateElsewhere() {
    const char* const tmp = std::getenv("TMPDIR");
    const std::string folder = tmp != nullptr && *tmp != '\0' ? std::string(tmp) + '/' : "/tmp/";
    FileDescriptor file = OpenFile(folder, O_TMPFILE | O_RDWR, 0600);
    if (file) return file;
    std::string path;
    file = CreateHidden(folder, "qorvex", path);
    if (file) ::unlink(path.c_str());
    return file;
}

}  // namespace

bool OutputWrittenInPlace(const std::string& outputPath) {
    return InheritedDescriptor(outputPath) >= 0 || IsSpecialFile(outputPath);
}

DocumentSink::~DocumentSink() { discard(); }

void DocumentSink::fail(int errorNumber) {
    if (!m_error) m_error = FileError{m_outputPath, std::generic_category().message(errorNumber)};
}

void DocumentSink::discard() {
    if (m_stream)
        m_file.release();  // the caller's
    else
        m_file.close();
    if (!m_temporaryPath.empty()) ::unlink(m_temporaryPath.c_str());
    ClearPendingFile(m_pendingRecord);
    m_pendingRecord = -1;
    m_temporaryPath.clear();
}

void DocumentSink::openStream(int fd, const std::string& name) {
    m_outputPath = name;
    m_file = FileDescriptor(fd);
    m_stream = true;
}

std::optional<FileError> DocumentSink::openFile(const std::string& outputPath,
                                                const std::string& inputPath) {
    m_outputPath = outputPath;
    m_inputPath = inputPath;
    if (OutputWrittenInPlace(outputPath)) {
        if (!openInPlace()) fail(errno);
        return m_error;
    }
    m_targetPath = FollowOwnLinks(outputPath);
    m_overwrite = false;
    m_replacesInput = !inputPath.empty() && NamesSameFile(inputPath, m_targetPath);
    // Replacing by rename would ignore a read-only output file; opening it for
    // writing (without truncating it) asks the system the same question a
    // plain copy over it would, and gives its reason. A missing file is fine,
    // and so is a link that is replaced rather than followed.
    std::optional<unsigned> keptMode;  // a new file gets what the umask leaves
    FileDescriptor probe = OpenFile(m_targetPath, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (probe) {
        struct stat status {};
        if (::fstat(probe.get(), &status) == 0 && S_ISREG(status.st_mode))
            keptMode = status.st_mode & 07777;
    } else if (errno != ENOENT && errno != ELOOP) {
        fail(errno);
        return m_error;
    }
    probe.close();

    m_seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                   (std::int64_t{::getpid()} << 40));
    if (!createTemporary(keptMode)) {
        fail(errno);
        discard();
    }
    return m_error;
}

// The output itself, opened for writing as a redirection would open it: a
// named pipe waits for its reader, and no file is made, synced or removed.
bool DocumentSink::openInPlace() {
    m_inPlace = true;
    if (const int inherited = InheritedDescriptor(m_outputPath); inherited >= 0) {
        m_file = FileDescriptor(::fcntl(inherited, F_DUPFD_CLOEXEC, 0));
        return static_cast<bool>(m_file);
    }
    m_file = OpenFile(m_outputPath, O_WRONLY | O_NOCTTY);
    return static_cast<bool>(m_file);
}

// An unnamed file in the target's folder, where the system offers one: it
// gets a name only for the final exchange, so a run that is killed (Ctrl+C, a
// crash, a power cut) leaves nothing behind. Else a hidden name there, which
// a signal handler can remove.
bool DocumentSink::createTemporary(const std::optional<unsigned>& keptMode) {
    const std::string folder = FolderOf(m_targetPath);
    m_file = OpenFile(folder, O_TMPFILE | O_WRONLY, 0666);
    if (!m_file && !createNamed(folder)) {
        const int reason = errno;
        // A folder that takes no new file, around an output the user may write.
        if (!keptMode || (reason != EACCES && reason != EPERM && reason != EROFS)) return false;
        m_file = CreateElsewhere();
        m_overwrite = static_cast<bool>(m_file);
        errno = reason;
        return m_overwrite;
    }
    // The document takes over the permissions of the file it replaces; an
    // unnamed file has what the umask leaves, a named one starts private.
    if (!keptMode && m_temporaryPath.empty()) return true;
    return ::fchmod(m_file.get(), keptMode ? static_cast<mode_t>(*keptMode) : NewFileMode()) == 0;
}

bool DocumentSink::createNamed(const std::string& folder) {
    const FileMaking making;
    if (!making.allowed()) return false;
    m_file = CreateHidden(folder, NameOf(m_targetPath), m_temporaryPath);
    if (m_file) m_pendingRecord = NotePendingFile(m_temporaryPath);
    return static_cast<bool>(m_file);
}

std::string DocumentSink::siblingName(int attempt) const {
    return FolderOf(m_targetPath) + '.' + NameOf(m_targetPath) + '.' +
           Base36Tag(Mix(m_seed + static_cast<std::uint64_t>(attempt))) + ".part";
}

bool DocumentSink::nameUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(m_file.get());
    const FileMaking making;
    if (!making.allowed()) return false;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = siblingName(attempt);
        int linked =
            ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT)  // no /proc: the direct form needs privileges
            linked = ::linkat(m_file.get(), "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
        if (linked == 0) {
            m_temporaryPath = std::move(candidate);
            m_pendingRecord = NotePendingFile(m_temporaryPath);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool DocumentSink::writeOut(std::span<const std::string_view> pieces) {
    if (WriteAll(m_file.get(), pieces)) return true;
    fail(errno);
    return false;
}

bool DocumentSink::flush() {
    if (m_error) return false;
    if (!m_file) return true;  // the document is kept in memory
    const std::string_view whole = m_buffer;
    if (!writeOut({&whole, 1})) return false;
    m_buffer.clear();
    return true;
}

// Writes the whole blocks of the buffer followed by `pieces`, in one call and
// with no copy first, and keeps the rest in the buffer. So every write but the
// document's last ends at a multiple of the block size: a system that caches
// a file in large pages (ext4 lately) caches writes that start and end
// between those multiples in small ones, which made writing a 74 MiB
// document a third slower.
bool DocumentSink::writeBlocks(std::span<const std::string_view> pieces) {
    if (m_error) return false;
    std::size_t total = m_buffer.size();
    for (const std::string_view piece : pieces) total += piece.size();
    const std::size_t whole = total - total % kBlockSize;
    if (!m_file || whole <= m_buffer.size()) {  // kept in memory, or no block beyond the buffer
        if (m_file && whole > 0) {
            const std::string_view blocks = std::string_view(m_buffer).substr(0, whole);
            if (!writeOut({&blocks, 1})) return false;
            m_buffer.erase(0, whole);
        }
        for (const std::string_view piece : pieces) m_buffer += piece;
        return true;
    }
    m_pieces.assign(1, m_buffer);
    std::size_t left = whole - m_buffer.size();
    std::size_t next = 0;
    std::string_view rest;  // of the piece the last block ends in
    for (; left > 0; ++next) {
        const std::size_t taken = std::min(left, pieces[next].size());
        m_pieces.push_back(pieces[next].substr(0, taken));
        rest = pieces[next].substr(taken);
        left -= taken;
    }
    if (!writeOut(m_pieces)) return false;
    m_buffer.assign(rest);
    for (; next < pieces.size(); ++next) m_buffer += pieces[next];
    return true;
}

bool DocumentSink::append(std::string_view bytes) { return append({&bytes, 1}); }

bool DocumentSink::append(std::span<const std::string_view> pieces) {
    if (m_error) return false;
    std::size_t total = m_buffer.size();
    for (const std::string_view piece : pieces) total += piece.size();
    if (total < kBlockSize) {
        for (const std::string_view piece : pieces) m_buffer += piece;
        return true;
    }
    return writeBlocks(pieces);
}

std::optional<FileError> DocumentSink::restart() {
    m_buffer.clear();
    if (!m_file) return m_error;
    if (m_stream || m_inPlace) {
        fail(ESPIPE);
        return m_error;
    }
    // A new file rather than a truncated one: ext4 writes out a file that was
    // truncated to nothing as soon as it is closed.
    discard();
    return openFile(m_outputPath, m_inputPath);
}

// Exchanging the names keeps a document under the output's name at every
// moment, and unlike a rename over the old file it does not make ext4 write
// the new one out at once. Where the system has no exchange, or there is no
// old file, a rename does the same in one step.
bool DocumentSink::replaceOutput() {
    if (::renameat2(AT_FDCWD, m_temporaryPath.c_str(), AT_FDCWD, m_targetPath.c_str(),
                    RENAME_EXCHANGE) == 0) {
        ::unlink(m_temporaryPath.c_str());  // the old document, under the temporary name now
    } else if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    } else if (::rename(m_temporaryPath.c_str(), m_targetPath.c_str()) != 0) {
        return false;
    }
    ClearPendingFile(m_pendingRecord);
    m_pendingRecord = -1;
    m_temporaryPath.clear();  // it is the output now
    return true;
}

namespace {

// Space for `length` bytes in `out`, which holds `oldLength`, before any of
// its bytes change: the copy over it then cannot run out of room halfway. A
// file system that cannot reserve space takes zeros after the old end, which
// are cut off again when that fails too.
bool ReserveSpace(int out, std::uint64_t oldLength, std::uint64_t length) {
    if (length <= oldLength) return true;
    const auto start = static_cast<off_t>(oldLength);
    const auto size = static_cast<off_t>(length - oldLength);
    if (::fallocate(out, FALLOC_FL_KEEP_SIZE, start, size) == 0) return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return false;
    const std::string zeros(
        static_cast<std::size_t>(std::min<std::uint64_t>(length - oldLength, 1 << 16)), '\0');
    for (std::uint64_t at = oldLength; at < length;) {
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(length - at, zeros.size()));
        const ssize_t written = ::pwrite(out, zeros.data(), n, static_cast<off_t>(at));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int reason = written < 0 ? errno : ENOSPC;
            // Best effort: the failure reported is the write's, whatever this one gives.
            if (::ftruncate(out, start) != 0) errno = reason;
            errno = reason;
            return false;
        }
        at += static_cast<std::uint64_t>(written);
    }
    return true;
}

// Writes all of `size` bytes at `offset`; false with errno set.
bool WriteAllAt(int fd, const char* data, std::size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
        offset += static_cast<std::uint64_t>(written);
    }
    return true;
}

}  // namespace

// The output's folder took no file of ours: the finished document, whole in
// the temporary folder, is copied over the output in place, the only way
// left to write it. Nothing of the old document changes until the new one's
// space is reserved, and a signal that would end the program waits for the
// copy to finish; only a kill that cannot be caught (or a crash of the
// system) in the copy leaves a mixture of the two.
bool DocumentSink::overwriteOutput() {
    FileDescriptor out = OpenFile(m_targetPath, O_WRONLY | O_NOCTTY | O_NOFOLLOW);
    struct stat document {
    }, old{};
    if (!out || ::fstat(m_file.get(), &document) != 0 || ::fstat(out.get(), &old) != 0)
        return false;
    const auto length = static_cast<std::uint64_t>(document.st_size);
    const EndHold hold;
    if (!ReserveSpace(out.get(), static_cast<std::uint64_t>(old.st_size), length)) return false;
    std::string block(kBlockSize, '\0');
    for (std::uint64_t at = 0; at < length;) {
        const ssize_t n = ::pread(m_file.get(), block.data(), block.size(), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // the document is shorter than it was
            return false;
        }
        if (!WriteAllAt(out.get(), block.data(), static_cast<std::size_t>(n), at)) return false;
        at += static_cast<std::uint64_t>(n);
    }
    return ::ftruncate(out.get(), static_cast<off_t>(length)) == 0 && out.close() && m_file.close();
}

std::optional<FileError> DocumentSink::commit() {
    if (!flush() || !m_file) return m_error;
    if (m_stream) {
        m_file.release();  // what was written stays written; the descriptor is the caller's
        return m_error;
    }
    if (m_inPlace) {
        if (!m_file.close()) fail(errno);
        return m_error;
    }
    // The input is about to lose its only copy: the document must be on the
    // disk before it takes the input's place.
    if (m_replacesInput && ::fdatasync(m_file.get()) != 0) {
        fail(errno);
    } else if (m_overwrite) {
        if (!overwriteOutput()) fail(errno);
    } else if (m_temporaryPath.empty() && !nameUnnamed()) {
        fail(errno);
    } else if (!m_file.close() || !replaceOutput()) {
        fail(errno);
    }
    return m_error;
}

}  // namespace qv
