// One file of the options form: its input checked, standard input and output
// taken through temporary files, the run's messages in the form
// "Qorvex: FILE: reason".
#pragma once

#include <string>

namespace qv {

class CommandLineHost;
struct ConversionOptions;

// One input and where its document goes.
struct FileJob {
    std::string input;   // as named; "-" for standard input
    std::string output;  // a path, or "-" for standard output
};

enum class FileStatus {
    Converted,
    NotFound,      // the input does not exist
    Failed,        // the message says why
    OutputClosed,  // standard output's reader went away: the run ends quietly
};

struct FileResult {
    FileStatus status = FileStatus::Converted;
    std::string message;  // "Qorvex: FILE: reason", one line without its end; empty when converted
};

// Converts `job` with `options` and a copy of `host`. Safe to call for
// several jobs at once; only one may read standard input.
FileResult ConvertFile(const FileJob& job, const CommandLineHost& host,
                       const ConversionOptions& options);

}  // namespace qv
