// The window's texts in the user's language.
#pragma once

#include <QStringList>

class QCoreApplication;

namespace qv {

// Where the window's translations are looked for: beside the installed
// program first, then in the build tree it was built in.
QStringList TranslationFolders();

// Installs the translation of the window's texts for the system's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and Qt's own for its dialogs. An
// English locale, or one without a translation, keeps the English texts.
// Returns whether a translation of the window's texts was installed.
bool InstallWindowTranslation(QCoreApplication& app);

}  // namespace qv
