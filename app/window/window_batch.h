// Several files converted from the window at once: each beside itself, with
// the window's current options, one progress for all of them in the strip and
// a summary there at the end.
#pragma once

#include <QStringList>

namespace qv {

struct ConversionOptions;
class WindowHost;

// Converts each of `inputs` to its own document, NAME.html beside it, one
// after the other, letting the window's events run as a single run does.
// A file that fails is reported in the summary and the others still convert;
// no box stops the batch. Stops early when the program is asked to end.
void ConvertFilesFromWindow(const QStringList& inputs, WindowHost& window,
                            const ConversionOptions& options);

}  // namespace qv
