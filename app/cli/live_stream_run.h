// --stream: standard input converted as it arrives, each line written to
// standard output as soon as it is converted.
#pragma once

namespace qv {

class CommandLineHost;
struct ConversionOptions;

// Reads standard input until it ends, writing the page's start at once and
// each line's HTML as soon as its line end arrives, and the page's end
// last. A reader of standard output that goes away ends the run quietly.
// Answers the exit status: 0, or 2 with the reason on stderr.
int RunLiveStream(CommandLineHost& host, const ConversionOptions& options);

}  // namespace qv
