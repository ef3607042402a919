// Standard input, a pipe or a device as an input file: it goes through a
// temporary file that no one else sees and that is gone when the run ends,
// so memory stays flat whatever the size.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Opens the null device on each of descriptors 0, 1 and 2 that the program
// was started without, before anything else opens a file: the first file it
// opened (Qt's event descriptor, a document) would take the closed number
// and be read or written as standard input or output. Remembers which were
// closed. Call first in main(), on one thread.
void OpenClosedStandardStreams();

// Whether descriptor `fd` (0, 1 or 2) was closed when the program started.
bool StandardStreamWasClosed(int fd);

// The reason spool() gives when it stopped so as not to fill the temporary
// folder's disk.
inline constexpr std::string_view kNoRoomToSpool = "not enough space to hold it";

// Everything read from a descriptor (standard input, a pipe), kept in an
// unnamed temporary file. The conversion reads the input twice when its line
// ends turn out late, which a pipe cannot do.
class SpooledInput {
public:
    SpooledInput() = default;
    ~SpooledInput();
    SpooledInput(const SpooledInput&) = delete;
    SpooledInput& operator=(const SpooledInput&) = delete;

    // Reads `fd` to its end into a new temporary file in the temporary
    // folder; a regular file not yet read from is read in place instead.
    // Stops before the folder's file system is nearly full (kNoRoomToSpool).
    // Answers the system's reason on failure, empty on success.
    std::string spool(int fd);

    // A name that opens the spooled bytes for as long as this object lives.
    const std::string& path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

}  // namespace qv
