/*
 * Checks how a language code is drawn from the three locale settings: the first one that is not
 * empty decides, even if it yields nothing.
 */
#include "platform/locale_language.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
};

TEST(LocaleLanguage, TheFirstLocaleSetGivesItsLanguage) {
    // The code is the part before the territory, encoding or modifier, in lower case: "EN_us"
    // gives "en". Digits or markup give an empty string.
    const LocaleCase cases[] = {
        {"", "", "de_DE.UTF-8", "de"},
        {"", "", "fr_CA", "fr"},
        {"", "", "sr_RS@latin", "sr"},
        {"", "", "ast_ES.UTF-8", "ast"},
        {"", "", "EN_us", "en"},
        {"", "", "", ""},
        {"", "", "C", ""},
        {"", "", "C.UTF-8", ""},
        {"", "", "POSIX", ""},
        {"", "", "1234", ""},
        {"", "", "en\"><script>", ""},
        // LC_ALL wins over LC_MESSAGES, which wins over LANG, even when it
        // names no language.
        {"it_IT.UTF-8", "de_DE", "fr_FR", "it"},
        {"", "de_DE", "fr_FR", "de"},
        {"C", "de_DE", "fr_FR", ""},
    };
    // EXPECT_EQ carries on after a failure, so the message prints the three inputs to identify the
    // row.
    for (const LocaleCase& c : cases)
        EXPECT_EQ(qv::LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.language)
            << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
}

}  // namespace
