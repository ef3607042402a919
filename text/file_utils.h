// Small file helpers: existence, line-end normalisation.
#pragma once

#include <optional>
#include <string>

namespace qv {

// A file operation that failed: the path and the system's reason.
struct FileError {
    std::string path;
    std::string reason;
};

// True when `path` names a file that can be opened for reading. A folder, an
// empty path or any error gives false; nothing is reported.
bool FileExists(const std::string& path);

// Copies `source` to `destination` turning every LF into CR LF, or copies it
// unchanged when it holds a CR anywhere. Answers the first failure, if any.
std::optional<FileError> FixLineEnds(const std::string& source, const std::string& destination);

}  // namespace qv
