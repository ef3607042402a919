// The conversion run: one plain text in, one HTML document delivered.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class ConversionHost;
struct ConversionOptions;

enum class RunOutcome {
    Delivered,        // the document reached its file or the clipboard
    InputNotFound,    // "Input File ... not found" was shown
    Refused,          // the run declined before delivering (list type, no output name)
    Failed,           // a file could not be read or written; the message names it
    Cancelled,        // the program is ending; nothing was delivered
};

// Converts the input (the file at `inputPath`, or the clipboard when the host's
// input choice is Clipboard and `commandLine` is 0) and delivers the document
// to `outputPath` (or beside the input when empty) or to the clipboard.
// `commandLine` is 0 for a run from the window, 1 from the command line.
RunOutcome ConvertText(ConversionHost& host, const ConversionOptions& options,
                       std::string_view inputPath, std::string_view outputPath, int commandLine);

}  // namespace qv
