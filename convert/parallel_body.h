// The body of a large input written by several threads at once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

class DocumentSink;
class InputReader;
class RunProgress;
struct ConversionOptions;

// Lines convert independently of each other: what a line becomes depends on
// the options and the line alone, or the format finds where its body may be
// cut (FormatTraits::chunkCut). So the input is cut into chunks of whole
// lines, workers convert chunks with line loops of their own, the caller's
// thread reads the chunks, and a writer thread writes their body lines in the
// order of the input: the document is the same, byte for byte, as one line
// loop writes it, and reading, converting and writing overlap.
//
// A run that shows its progress tells it of every line as the line is read,
// before it is converted, in the lengths and the order one line loop tells
// them; events run there, and "Remove trailing punctuation" may change. Each
// chunk then converts its lines in the states they were told to take, so the
// document is still the one a single line loop writes with the same progress.

// The number of workers worth starting for an input of `inputSize` bytes,
// at most `mostWorkers` (the format's FormatTraits::mostWorkers); 0 when one
// thread does better.
unsigned BodyWorkersFor(std::uint64_t inputSize, unsigned mostWorkers);

enum class BodyEnd {
    Written,
    // Reading or writing failed (see their error()), or the input proved to
    // hold a CR after it was read on the guess that LF ends its lines (see
    // InputReader::crFoundLate()).
    Failed,
    Stopped,  // the progress stopped the run
};

// Writes the body lines of what `input` has left into `document` with
// `workers` threads (at least one), every line in the one state of "Remove
// trailing punctuation" given.
BodyEnd WriteBodyInParallel(const ConversionOptions& options, bool removePunctuation,
                            InputReader& input, DocumentSink& document, unsigned workers);

// As above, telling `progress` of every line and taking its state of "Remove
// trailing punctuation" for the lines after each.
BodyEnd WriteBodyInParallel(const ConversionOptions& options, RunProgress& progress,
                            InputReader& input, DocumentSink& document, unsigned workers);

}  // namespace qv
