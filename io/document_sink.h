// Where the document goes while it is written: memory, or a temporary file
// that replaces the output only when complete.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/file_descriptor.h"
#include "io/file_utils.h"
#include "text/output_drain.h"

namespace qv {

// The writer appends to buffer() and calls flushIfFull() after each line, so
// that a file is written in large blocks and memory follows the longest line.
// Without openFile() the whole document stays in the buffer (clipboard
// output).
//
// The file is written in the output's own folder, unnamed where the file
// system allows it (else under a unique hidden name), and put in the output's
// place by commit(): a failure at any point, or a run that stops early,
// leaves an existing output file exactly as it was, and the destructor
// removes the temporary file unless commit() succeeded.
//
// An output that is there and is not a regular file (a device, a named pipe,
// a socket), and a name of a descriptor the program was given
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N), is written where it is, as a
// shell's redirection would write it: there is nothing to replace, and
// replacing a device by a file would take it from every other program.
//
// An output that is a symbolic link of the user's own is followed, and its
// target replaced in the target's folder; a link of anyone else's is replaced
// itself. Where the folder cannot take the temporary file but the output may
// be written, the document is finished in the temporary folder and copied
// over the output only when complete.
// True when the document for `outputPath` is written into it as it is made
// (see above), so that what is written cannot be taken back.
bool OutputWrittenInPlace(const std::string& outputPath);

class DocumentSink final : public OutputDrain {
public:
    DocumentSink() = default;
    ~DocumentSink() override;
    DocumentSink(const DocumentSink&) = delete;
    DocumentSink& operator=(const DocumentSink&) = delete;

    // Checks that `outputPath` may be replaced (an existing file must be
    // writable, a folder is refused) and creates the temporary file. When
    // `inputPath` names the same file, commit() makes the document durable
    // before it replaces the only copy of the text. Failures name
    // `outputPath` with the system's reason.
    std::optional<FileError> openFile(const std::string& outputPath,
                                      const std::string& inputPath = {});

    // Writes the document to `fd` (standard output) as it is made, in the
    // same blocks, instead of to a file; `name` stands for it in failures.
    // What is written stays written: restart() fails, and commit() flushes
    // without closing `fd`, which stays the caller's.
    void openStream(int fd, const std::string& name);

    std::string& buffer() { return m_buffer; }

    // Writes the buffer's whole blocks out once it holds one, and keeps the
    // rest. False after a failure.
    bool flushIfFull() { return m_buffer.size() < kBlockSize || writeBlocks({}); }

    // As flushIfFull(), for a writer in the middle of a long piece. After a
    // failure the bytes are dropped: the run fails, and they would only pile up.
    void drain() override {
        if (!flushIfFull()) m_buffer.clear();
    }

    // Adds `bytes` after what buffer() holds, as appending them to it and
    // calling flushIfFull() would. False after a failure.
    bool append(std::string_view bytes);
    // As append() of each of `pieces` in turn, but in one write: what reaches
    // the file in whole blocks is not copied first.
    bool append(std::span<const std::string_view> pieces);

    // Writes the rest, closes the file and puts it in the output's place.
    std::optional<FileError> commit();

    // Drops everything written so far, to start the document over.
    std::optional<FileError> restart();

    // The first write failure, if any.
    const std::optional<FileError>& error() const { return m_error; }

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

    bool openInPlace();
    bool createTemporary(const std::optional<unsigned>& keptMode);
    bool createNamed(const std::string& folder);
    bool nameUnnamed();
    std::string siblingName(int attempt) const;
    bool replaceOutput();
    bool overwriteOutput();
    bool flush();
    bool writeBlocks(std::span<const std::string_view> pieces);
    bool writeOut(std::span<const std::string_view> pieces);
    void fail(int errorNumber);
    void discard();

    std::string m_buffer;
    std::vector<std::string_view> m_pieces;  // of a write, their capacity kept
    std::string m_outputPath;
    std::string m_inputPath;
    std::string m_targetPath;     // the file the output names, its own links followed
    std::string m_temporaryPath;  // while the temporary file has a name
    FileDescriptor m_file;
    bool m_overwrite = false;      // the document is copied over the output in the end
    bool m_replacesInput = false;  // the output is the input file itself
    std::uint64_t m_seed = 0;      // varies the temporary names between runs
    bool m_stream = false;         // m_file is the caller's descriptor: never closed here
    bool m_inPlace = false;        // m_file is the output itself
    int m_pendingRecord = -1;      // the temporary name, as a signal handler knows it
    std::optional<FileError> m_error;
};

}  // namespace qv
