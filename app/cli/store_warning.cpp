/*
 * Converts the warning to bytes; PrintLine then does the escaping and flushing.
 */
#include "app/cli/store_warning.h"

#include <cstdio>

#include "app/cli/terminal_text.h"
#include "platform/text_codec.h"

namespace qv {

void WarnOnStderr(const QString& line) { PrintLine(stderr, ToBytes(line)); }

}  // namespace qv
