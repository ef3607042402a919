// Where the options form puts its documents under -d, and the folders it
// makes for them.
#pragma once

#include <string>
#include <vector>

#include "app/cli/file_conversion.h"

namespace qv {

// Why `input` cannot keep its folder under the output folder: a path that
// is absolute or climbs with ".." would leave it. Empty when it can.
std::string KeptFolderRefusal(const std::string& input);

// The output of `input` in `outputDir`: its file name with ".html", after
// its relative folder when `keepFolders` is set.
std::string OutputInFolder(const std::string& input, const std::string& outputDir,
                           bool keepFolders);

// Makes the folder of every job's output that goes to a file, with its
// parents, as mkdir -p does. Answers "Qorvex: DIR: reason" for the first
// folder that cannot be made, or empty.
std::string MakeOutputFolders(const std::vector<FileJob>& jobs);

}  // namespace qv
