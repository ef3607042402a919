// The body of a large input written by several threads at once.
#pragma once

#include <cstddef>

namespace qv {

class DocumentSink;
class InputReader;
struct ConversionOptions;

// Lines convert independently of each other: what a line becomes depends on
// the options and the line alone, or the format finds where its body may be
// cut (FormatTraits::chunkCut). So the input is cut into chunks of whole
// lines, workers convert chunks with line loops of their own, the caller's
// thread reads the chunks, and a writer thread writes their body lines in the
// order of the input: the document is the same, byte for byte, as one line
// loop writes it, and reading, converting and writing overlap.
//
// Nothing reaches a host: this is for runs that show no progress and let no
// events run, where "Remove trailing punctuation" cannot change.

// The number of workers worth starting for an input of `inputSize` bytes;
// 0 when one thread does better.
unsigned BodyWorkersFor(std::size_t inputSize);

// Writes the body lines of what `input` has left into `document` with
// `workers` threads (at least one). False when reading or writing failed
// (see their error()), and when the input proved to hold a CR after it was
// read on the guess that LF ends its lines (see InputReader::crFoundLate()).
bool WriteBodyInParallel(const ConversionOptions& options, bool removePunctuation,
                         InputReader& input, DocumentSink& document, unsigned workers);

}  // namespace qv
