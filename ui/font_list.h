// The font families the font box offers, and the notice it shows while they are still coming.
#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// What the progress strip says, in the window's language, when the font box
// is entered before its list is complete.
QString FontsLoadingNotice();

// The family names a browser knows, each once, from the names the font
// database gives: a family that several foundries make comes as
// "Family [Foundry]" once per foundry. Letter case aside, the first spelling
// of a family is kept; the order is that of `families`.
QStringList PlainFamilyNames(const QStringList& families);

// The desktop's font families as the font box lists them.
QStringList DesktopFontFamilies();

}  // namespace qv
