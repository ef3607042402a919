// The run's input, read line by line with its line ends normalised on the fly.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "io/file_descriptor.h"
#include "io/file_utils.h"
#include "io/utf16_decoder.h"

namespace qv {

// Hands out the lines of a file or of a text exactly as they read from the
// normalised copy of it: when the input holds a CR anywhere it is taken as it
// is, a line ending at CR LF or at a lone CR and a bare LF staying inside the
// line; otherwise every LF ends a line. A last line without a line end is
// still a line; an input that ends with a line end has no empty line after it.
//
// Nothing is written anywhere. The first pass a caller asks for (FirstPass)
// scans a file for a CR, and counts its LFs for the length of the normalised
// copy, or does not read it at all; the file is then read in blocks small
// enough that each stays in the processor's cache while it is converted.
// Memory follows the longest line, or the longest piece once cutLongLines()
// lets a line come in parts.
// In a run of lines from nextLines(), the start of the line after the one
// that stops at `stop` (its line end, or the end of `lines`).
inline std::size_t NextLineStart(std::string_view lines, std::size_t stop, bool crEndsLines) {
    if (stop == lines.size()) return stop;
    return crEndsLines && stop + 1 < lines.size() && lines[stop + 1] == '\n' ? stop + 2 : stop + 1;
}

// In a run of lines from nextLines(), the start of the first line that starts
// at or after `from`.
inline std::size_t LineStartFrom(std::string_view lines, std::size_t from, bool crEndsLines) {
    if (from == 0) return 0;
    if (from >= lines.size()) return lines.size();
    // A CR LF's LF just before `from` ends the line before it.
    if (crEndsLines && lines[from - 1] == '\n' && from >= 2 && lines[from - 2] == '\r') return from;
    const std::size_t stop = lines.find(crEndsLines ? '\r' : '\n', from - 1);
    return NextLineStart(lines, stop == std::string_view::npos ? lines.size() : stop, crEndsLines);
}

// The length in the normalised input of the line from `start` to the next
// line's start `next`, its line end included: a bare LF stands for CR LF.
inline std::uint64_t NormalisedLength(std::string_view lines, std::size_t start, std::size_t next,
                                      bool crEndsLines) {
    const bool endsAtLf = !crEndsLines && next > start && lines[next - 1] == '\n';
    return next - start + (endsAtLf ? 1 : 0);
}

// What a file's first bytes said it holds. A UTF-8 byte order mark is not
// handed out; UTF-16 with its byte order mark is handed out as UTF-8. Anything
// else is bytes, as they stand.
enum class InputEncoding { Bytes, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

// What InputReader::openFile() learns of a file before it hands out its lines.
enum class FirstPass {
    None,      // nothing: the file is read once, on the guess that LF ends its lines
    LineEnds,  // its line-end convention
    Length,    // its line-end convention and length()
};

// Lines read straight into a buffer that the holder owns, so that they can
// be handed to another thread without being copied.
struct OwnedLines {
    std::unique_ptr<char[]> storage;
    std::size_t capacity = 0;
    std::string_view lines;  // within storage
};

// Where a run of whole lines may end when the lines after it must not depend
// on the lines before it: the start of a line in `lines` at or after `from`
// (and after at least one line), or npos when there is none.
using LineCutFinder = std::size_t (*)(std::string_view lines, std::size_t from, bool crEndsLines);

class InputReader {
public:
    // A block's bytes and the document made from them stay in the processor's
    // cache until they are written out; much larger blocks make every byte go
    // through main memory twice more.
    static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

    InputReader() = default;
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // Reads the file at `path`. Answers the failure (the path and the system's
    // reason) when it cannot be opened or read.
    //
    // With a first pass the file is scanned once before its lines are handed
    // out, for its line-end convention and, if asked, for length(). Without,
    // it is read only once, on the guess that LF ends its lines: a CR then
    // makes nextLines() stop with crFoundLate(), the lines handed out so far
    // were cut wrongly, and rewind() starts the file over with CR line ends.
    // Most files hold no CR, and most that do show one in their first line.
    // length() stays 0 unless it was asked for.
    std::optional<FileError> openFile(const std::string& path,
                                      FirstPass firstPass = FirstPass::Length);

    // What the file was; clipboard text is always bytes.
    InputEncoding encoding() const { return m_encoding; }

    // From now on a line longer than `partSize` bytes may come in parts, each
    // cut just after a space or a tab (see lineGoesOn()), so that memory
    // follows the longest piece rather than the longest line. A line without
    // a space or a tab still comes whole. 0, the default, never cuts.
    void cutLongLines(std::size_t partSize) { m_partSize = partSize; }
    static constexpr std::size_t kLinePartSize = 4 * kBlockSize;

    // For the run handed out last: its last line is cut short, after a space
    // or a tab, and the next run carries it on; its first line is the rest of
    // a line whose start came in the run before.
    bool lineGoesOn() const { return m_lineGoesOn; }
    bool continuesLine() const { return m_continuesLine; }

    // True when reading on the guess that LF ends the lines met a CR.
    bool crFoundLate() const { return m_crFoundLate; }

    // Starts the file over from its first byte, its lines now ending at CR LF
    // or a lone CR (or, with `crEndsLines` false, at LF as before). Answers
    // the failure, if any.
    std::optional<FileError> rewind(bool crEndsLines = true);

    // From now on, hands out every run of lines in UTF-8: a run that is no
    // well-formed UTF-8 comes with each byte that is part of no sequence as
    // its Windows-1252 character (see AppendAsUtf8), so that a text in either
    // encoding, or in both, reads right in one pass. A run that is UTF-8
    // already, as nearly every one is, is handed out where it was read.
    void decodeToUtf8() { m_decoding = true; }

    // Reads the clipboard's `text` followed by one line end, in the text's own
    // convention (CR LF when it holds a CR, else LF), so that its last line
    // is a whole line.
    void openClipboardText(std::string text);

    // Reads `text` as a file of the same bytes would be read: its last line
    // may lack its line end.
    void openText(std::string text);

    // The next run of whole lines, each with its line end as the input has
    // it (see crEndsLines()), valid until the next call: one block's worth,
    // or one line when a line is longer than a block. Only the input's last
    // line may lack its line end. False at the end of the input, and on a
    // read failure (see error()).
    bool nextLines(std::string_view& lines);

    // As nextLines(), but reads at least `size` bytes ahead, unless the input
    // ends first, and hands out the whole lines among them (a line longer
    // than that comes whole, once it has been read to its end). The
    // run is handed out in the buffer it was read into: `run`'s storage and
    // the reader's buffer change places, and only the bytes after the run's
    // last line are copied, to the front of the reader's new buffer.
    //
    // With `findCut`, the run ends where it allows, near the run's end: the
    // lines after that point are handed out with the next run. When it
    // allows no point, the run takes every whole line read and cutFound()
    // says so.
    // A run that allows no point reads on, by `size` at a time while it stays
    // no longer than `longest`, and ends at the first point after the lines
    // that allowed none; it gives up beyond that.
    bool nextLinesInto(OwnedLines& run, std::size_t size, LineCutFinder findCut = nullptr,
                       std::size_t longest = 0);

    // For the run nextLinesInto() handed out last: false when a cut finder
    // was given and the run ends where it allowed none (the input's end
    // always allows one).
    bool cutFound() const { return m_cutFound; }

    // True when a line ends at CR LF or at a lone CR, a bare LF being part of
    // the line; false when every LF ends a line (and the input holds no CR).
    bool crEndsLines() const { return m_crEndsLines; }

    // The size of the input file as it was opened (0 for clipboard text).
    std::uint64_t fileSize() const { return m_fileSize; }
    // The length of the whole normalised input in bytes.
    std::uint64_t length() const { return m_length; }
    // The read failure that ended the input early, if any.
    const std::optional<FileError>& error() const { return m_error; }

private:
    void takeText(std::string text);
    void decode(std::string_view& lines);
    void decode(OwnedLines& run);
    void reserve(std::size_t size);
    void moveTo(std::size_t size);
    void shrinkAfterLongLine();
    std::size_t wholeLinesEnd();
    // Reads until at least `size` bytes are unread, or the input ends, and
    // sets `end` past the whole lines (or the part of one) among them. False
    // when none are left, or a CR turned up on the guess of LF line ends.
    bool readRun(std::size_t size, std::size_t& end, bool& goesOn);
    std::size_t partEnd();
    void moveBack(std::size_t by);
    void handOut(std::size_t end, bool lineGoesOn);
    std::size_t cutEnd(std::size_t end, LineCutFinder findCut);
    std::size_t cutAfter(std::size_t searched, std::size_t end, LineCutFinder findCut);
    void refill(std::size_t most = std::string_view::npos);
    std::optional<FileError> prescanFile(bool measure);
    std::optional<FileError> failure(int errorNumber);
    void detectEncoding();
    std::optional<FileError> seekToText();
    // Reads the next bytes of the text, decoded: as read(2), -1 with errno set
    // on failure and 0 at the end; `size` is at least kBlockSize / 2.
    long readText(char* data, std::size_t size);

    FileDescriptor m_fd;
    InputEncoding m_encoding = InputEncoding::Bytes;
    off_t m_textStart = 0;  // past the byte order mark
    std::optional<Utf16Decoder> m_utf16;
    std::unique_ptr<char[]> m_raw;  // UTF-16 bytes as read, before decoding
    std::string m_path;
    std::unique_ptr<char[]> m_buffer;  // the bytes read and not yet handed out, and room for more
    std::size_t m_capacity = 0;
    std::size_t m_begin = 0, m_end = 0;  // the bytes of m_buffer not yet handed out
    std::size_t m_searchedTo = 0;  // the unread bytes before it hold no line end (but its last)
    std::size_t m_partSize = 0;    // 0: lines come whole
    std::size_t m_breaksSearchedTo = 0;  // the bytes before it were searched for a space or a tab
    std::size_t m_lastBreak = 0;         // just past the last space or tab found, if past m_begin
    bool m_lineGoesOn = false;
    bool m_continuesLine = false;
    bool m_cutFound = true;
    bool m_atEnd = false;  // everything has been read
    bool m_crEndsLines = false;
    bool m_guessingLf = false;  // no first pass: a CR ends the guess
    bool m_crFoundLate = false;
    bool m_decoding = false;
    std::string m_decoded;  // the last run from nextLines() when it had to be decoded
    std::uint64_t m_length = 0;
    std::uint64_t m_fileSize = 0;
    std::optional<FileError> m_error;
};

// Hands every line the reader has left to `onLine`, without its line end,
// until the end of the input or an error. With no first pass the lines are
// cut at LF; the caller reads again when crFoundLate() says a CR came later.
template <class OnLine>
void ForEachLine(InputReader& input, OnLine&& onLine) {
    std::string_view lines;
    while (input.nextLines(lines)) {
        const bool crEndsLines = input.crEndsLines();
        for (std::size_t start = 0; start < lines.size();) {
            const std::size_t stop =
                std::min(lines.find(crEndsLines ? '\r' : '\n', start), lines.size());
            onLine(lines.substr(start, stop - start));
            start = NextLineStart(lines, stop, crEndsLines);
        }
    }
}

}  // namespace qv
