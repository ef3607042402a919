// Where the document goes while it is written: memory, or a temporary sibling
// of the output file that replaces the output only when complete.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "io/file_utils.h"

namespace qv {

// The writer appends to buffer() and calls flushIfFull() after each line, so
// that a file is written in large blocks and memory follows the longest line.
// Without openFile() the whole document stays in the buffer (clipboard
// output).
//
// The file is written in the output's own folder, unnamed where the file
// system allows it (else under a unique hidden name), and renamed over the
// output by commit(): a failure at any point, or a run that stops early,
// leaves an existing output file exactly as it was, and the destructor
// removes the temporary file unless commit() succeeded.
class DocumentSink {
public:
    DocumentSink() = default;
    ~DocumentSink();
    DocumentSink(const DocumentSink&) = delete;
    DocumentSink& operator=(const DocumentSink&) = delete;

    // Checks that `outputPath` may be replaced (an existing file must be
    // writable, a folder is refused) and creates the temporary file beside it.
    // Failures name `outputPath` with the system's reason.
    std::optional<FileError> openFile(const std::string& outputPath);

    // Writes the document to `fd` (standard output) as it is made, in the
    // same blocks, instead of to a file; `name` stands for it in failures.
    // What is written stays written: restart() fails, and commit() flushes
    // without closing `fd`, which stays the caller's.
    void openStream(int fd, const std::string& name);

    std::string& buffer() { return buffer_; }

    // Writes the buffer out once it holds a block. False after a failure.
    bool flushIfFull() { return buffer_.size() < kBlockSize || flush(); }

    // Adds `bytes` after what buffer() holds, as appending them to it and
    // calling flushIfFull() would. False after a failure.
    bool append(std::string_view bytes);

    // Writes the rest, closes the file and renames it over the output.
    std::optional<FileError> commit();

    // Drops everything written so far, to start the document over.
    std::optional<FileError> restart();

    // The first write failure, if any.
    const std::optional<FileError>& error() const { return error_; }

    // The name of the temporary file while it has one: always for a file
    // system without unnamed files, else only during commit().
    const std::string& temporaryPath() const { return temporaryPath_; }

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

    // A unique hidden name beside the output, one per attempt.
    std::string siblingName(int attempt) const;
    // Creates the temporary file under such a name. False with errno set.
    bool createNamed();
    // Gives the unnamed temporary file such a name. False with errno set.
    bool nameUnnamed();
    bool flush();
    bool writeOut(std::string_view bytes);
    void fail(int errorNumber);
    void discard();

    std::string buffer_;
    std::string outputPath_;
    std::string temporaryPath_;
    int fd_ = -1;
    bool stream_ = false;  // fd_ is the caller's
    std::uint64_t seed_ = 0;  // varies the sibling names between runs
    std::optional<FileError> error_;
};

}  // namespace qv
