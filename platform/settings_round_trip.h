// Whether the store's file survives being saved again unchanged.
#pragma once

#include <QString>

class QSettings;

namespace qv {

// QSettings saves a store by writing out what it parsed, so a file it read
// differently from how it is written loses text on the first save: a quote
// left open swallows the lines after it, bytes that are not UTF-8 become
// U+FFFD, comments are dropped and only the last of duplicate keys is kept.
//
// Answers true when every non-blank line of `file` is a section or a key
// whose value `settings` (the store parsed from that file) holds exactly as
// written there, each key once, and the file is UTF-8 without comments. A
// file the program wrote itself always passes; anything this strict reading
// cannot vouch for fails, which costs a needless copy at worst. A file that
// cannot be opened passes: there is no text in it to lose.
bool SavingKeepsFileText(const QString& file, const QSettings& settings);

}  // namespace qv
