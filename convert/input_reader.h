// The run's input, read line by line with its line ends normalised on the fly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/file_utils.h"

namespace qv {

// Hands out the lines of a file or of a text exactly as they read from the
// normalised copy of it: when the input holds a CR anywhere it is taken as it
// is, a line ending at CR LF or at a lone CR and a bare LF staying inside the
// line; otherwise every LF ends a line. A last line without a line end is
// still a line; an input that ends with a line end has no empty line after it.
//
// Nothing is written anywhere: a file is scanned once for a CR (and its LFs
// counted, for the length of the normalised copy), then read in large blocks.
// Memory follows the longest line.
class InputReader {
public:
    InputReader() = default;
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // Reads the file at `path`. Answers the failure (the path and the system's
    // reason) when it cannot be opened or read.
    std::optional<FileError> openFile(const std::string& path);

    // Reads the clipboard's `text` followed by one line end, in the text's own
    // convention (CR LF when it holds a CR, else LF), so that its last line
    // is a whole line.
    void openClipboardText(std::string text);

    // The next line without its line end, valid until the next call. False at
    // the end of the input, and on a read failure (see error()).
    bool next(std::string_view& line);

    // Bytes of the normalised input up to the end of the last line handed
    // out, its line end included.
    std::uint64_t position() const { return position_; }
    // The length of the whole normalised input in bytes.
    std::uint64_t length() const { return length_; }
    // The read failure that ended the input early, if any.
    const std::optional<FileError>& error() const { return error_; }

private:
    void takeText(std::string text);
    bool refill();
    std::optional<FileError> prescanFile();
    std::optional<FileError> failure(int errorNumber);

    int fd_ = -1;
    std::string path_;
    std::string storage_;  // one block of the file, or the whole text
    std::size_t begin_ = 0, end_ = 0;  // the bytes of storage_ not yet handed out
    bool atEnd_ = false;               // the file has no more blocks
    std::string carry_;                // a line that spans blocks
    bool crEndsLines_ = false;
    std::uint64_t position_ = 0;
    std::uint64_t length_ = 0;
    std::optional<FileError> error_;
};

}  // namespace qv
