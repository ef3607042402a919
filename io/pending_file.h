// The one temporary file a run has given a name, for a signal handler to remove.
#pragma once

#include <string>

namespace qv {

// Records `path` as the file to remove when the program is ended by a signal
// before the run is done with it; replaces an earlier one. A path too long
// to record is not recorded.
void NotePendingFile(const std::string& path);

// The run is done with the file: it is the output now, or removed.
void ClearPendingFile();

// Removes the recorded file, if any. Async-signal-safe: a signal handler may
// call it, also while the record is being changed.
void RemovePendingFile() noexcept;

}  // namespace qv
