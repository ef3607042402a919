// Small file helpers: existence, line-end normalisation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A file operation that failed: the path and the system's reason.
struct FileError {
    std::string path;
    std::string reason;
};

// True when `path` names a regular file that can be opened for reading. A
// folder, a device, an empty path or any error gives false; nothing is
// reported, nothing is read and the file is closed again at once.
bool FileExists(const std::string& path);
// As above, and `reason` is the errno value the opening failed with (0 when
// the file opened but is not a regular file).
bool FileExists(const std::string& path, int& reason);

// True when both paths name one file (the same device and inode), every
// symbolic link followed; false when either cannot be looked at.
bool NamesSameFile(const std::string& a, const std::string& b);

// True when the open descriptor `fd` is the file `path` names.
bool DescriptorIsFile(int fd, const std::string& path);

// The line-end rule, in one place: a text that holds a CR anywhere keeps its
// line ends as they are (a line ends at CR LF or at a lone CR, and a bare LF
// is an ordinary character); in a text without any CR every LF ends a line
// and is written as CR LF.
bool HoldsCarriageReturn(std::string_view bytes);

// Copies `source` to `destination` turning every LF into CR LF, or copies it
// unchanged when it holds a CR anywhere. The destination is created or
// replaced. Answers the first failure to open, read or write either file, or
// a destination that is the source itself (which would be emptied); after a
// failure the destination's content is unspecified.
std::optional<FileError> FixLineEnds(const std::string& source, const std::string& destination);

}  // namespace qv
