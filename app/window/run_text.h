// The texts a conversion run reports, in the window's language.
#pragma once

#include <QString>
#include <string_view>

namespace qv {

// `text` (bytes, lines ended by CR LF) as the window shows it: each line the
// run writes in English, such as "Finished Conversion." or "Input File ...
// not found", in the installed translation, with its leading spaces and the
// names it carries kept; a line the run does not write (a file's name on a
// line of its own) stays as it is. Without a translation the result is the
// text itself.
QString TranslatedRunText(std::string_view text);

}  // namespace qv
