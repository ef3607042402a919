// The conversion run: one plain text in, one HTML document delivered.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class ConversionHost;
struct ConversionOptions;

enum class RunOutcome {
    Delivered,      // the document reached its file or the clipboard
    InputNotFound,  // "Input File ... not found" was shown
    Refused,        // the run declined before delivering (list type, no output name)
    Failed,         // a file could not be read or written; the message names it
    Cancelled,      // the program is ending; nothing was delivered
};

// What a caller asks of a run, beyond the options and the host's values.
struct RunPolicy {
    // The progress figure after every line, and events let run every 16,000
    // bytes, after which "Remove trailing punctuation" is read again.
    bool showsProgress = false;
    // A large input is converted by several threads.
    bool usesThreads = false;
    // The file is read once, on the guess that LF ends its lines, and the
    // document starts over when a CR turns up; otherwise a first pass over
    // the file finds how its lines end.
    bool readsAhead = false;
    // The input is always the named file and the document always goes to a
    // file, whatever the host's input and output choices.
    bool namedFilesOnly = false;
    // The host's text is read as a file of the same bytes would be, not as
    // the clipboard's, which gets a line end after its last line; the input
    // path, when given, is its file's name.
    bool textAsFile = false;
    // When not -1, the document goes to this open descriptor as it is
    // written (standard output), not to a file. What is written cannot be
    // taken back, so the input's line ends are found by a first pass, and a
    // run that fails halfway leaves what it wrote.
    int outputDescriptor = -1;
    // The input file stands for a stream (standard input read into a file)
    // and has no name of its own to give a page's title.
    bool inputIsStream = false;
};

// A run from the window: the window stays alive and shows how far it got.
inline constexpr RunPolicy kWindowRun{.showsProgress = true, .usesThreads = true};
// A run from the command line: nothing is shown, so it goes as fast as it can.
inline constexpr RunPolicy kCommandLineRun{
    .usesThreads = true, .readsAhead = true, .namedFilesOnly = true};

// Converts the input (the file at `inputPath`, or the clipboard when the host's
// input choice is Clipboard and the policy allows it) and delivers the
// document to `outputPath` (or beside the input when empty) or to the
// clipboard.
RunOutcome ConvertText(ConversionHost& host, const ConversionOptions& options,
                       std::string_view inputPath, std::string_view outputPath,
                       const RunPolicy& policy);

}  // namespace qv
