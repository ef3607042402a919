// The language a page declares when the user names none: the one the
// user's locale is in.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The language part of the first locale name that is set among LC_ALL,
// LC_MESSAGES and LANG, in that order: "de_DE.UTF-8" gives "de". Empty for
// the C and POSIX locales, and for a name that starts with no language.
std::string LanguageOfLocale(std::string_view lcAll, std::string_view lcMessages,
                             std::string_view lang);

// LanguageOfLocale with the values this process's environment holds.
std::string LocaleLanguage();

}  // namespace qv
