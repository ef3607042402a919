/*
 * Takes a language tag from the locale variables: one name is chosen, its leading letters are cut
 * off and checked, then lower-cased.
 */
#include "platform/locale_language.h"

#include <cstdlib>

namespace qv {
namespace {

// The view points into the environment's own memory, so it holds only until that variable is
// changed.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string LanguageOfLocale(std::string_view lcAll, std::string_view lcMessages,
                             std::string_view lang) {
    // A variable set to nothing counts as unset. The choice is final: LC_ALL "C" with LANG "de_DE"
    // gives an empty result, not "de".
    std::string_view name = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    // language[_territory][.codeset][@modifier]
    std::size_t end = 0;
    while (end < name.size() && IsLetter(name[end])) ++end;
    const std::string_view language = name.substr(0, end);
    const bool endsThere = end == name.size() || name[end] == '_' || name[end] == '.' ||
                           name[end] == '@' || name[end] == '-';
    // "C" and "POSIX" name no language; a language is two or three letters.
    if (!endsThere || language.size() < 2 || language.size() > 3) return {};
    std::string tag;
    // Setting bit 0x20 lower-cases an ASCII letter ('D' 0x44 becomes 'd' 0x64); only letters reach
    // this point.
    for (const char c : language) tag += static_cast<char>(c | 0x20);
    return tag;
}

std::string LocaleLanguage() {
    return LanguageOfLocale(Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
}

}  // namespace qv
