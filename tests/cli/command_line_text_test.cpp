#include <gtest/gtest.h>

#include "app/cli/legacy_form.h"

// The argument text is taken as one string: trimmed of spaces, and a leading
// double quote takes the first and the last character with it.
TEST(CommandLineText, NamesTheInputFile) {
    struct Case {
        const char* commandLine;
        const char* fileName;
    };
    for (const Case& c : {
             Case{"notes.txt", "notes.txt"},
             Case{"  notes.txt  ", "notes.txt"},
             Case{"\"/home/me/My Files/notes.txt\"", "/home/me/My Files/notes.txt"},
             Case{"  \"notes.txt\"  ", "notes.txt"},
             Case{"\"notes.txt", "notes.tx"},         // no closing quote: the last character goes
             Case{"\" notes.txt \"", " notes.txt "},  // no second trim
             Case{"\"a\"b\"", "a\"b"},                // inner quotes stay
             Case{"notes.txt\"", "notes.txt\""},      // only a leading quote counts
             Case{"one two.txt", "one two.txt"},      // two words are one name
             Case{"\tnotes.txt", "\tnotes.txt"},      // only spaces are trimmed
             Case{"\"\"", ""},
             Case{"\"", ""},   // a lone quote names nothing
             Case{"   ", ""},  // spaces only: the window
             Case{"", ""},
         }) {
        EXPECT_EQ(qv::CommandLineFileName(c.commandLine), c.fileName)
            << '[' << c.commandLine << ']';
    }
}

TEST(CommandLineText, OnlyHelpAndVersionAloneAreFlags) {
    EXPECT_TRUE(qv::IsProgramFlag("--help"));
    EXPECT_TRUE(qv::IsProgramFlag("--version"));
    EXPECT_TRUE(qv::IsProgramFlag(" --version "));
    EXPECT_FALSE(qv::IsProgramFlag("--help notes.txt"));
    EXPECT_FALSE(qv::IsProgramFlag("-h"));
    EXPECT_FALSE(qv::IsProgramFlag("\"--help\""));
    EXPECT_FALSE(qv::IsProgramFlag("--HELP"));
}

TEST(CommandLineText, JoinsTheArgumentWordsWithSingleSpaces) {
    char program[] = "Qorvex", first[] = "My", second[] = "", third[] = "notes.txt";
    char* argv[] = {program, first, second, third, nullptr};
    EXPECT_EQ(qv::JoinArguments(4, argv), "My  notes.txt");
    EXPECT_EQ(qv::JoinArguments(1, argv), "");
}
