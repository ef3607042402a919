// What reaches a terminal: names and values with control bytes are shown
// escaped, so that a file name cannot send the terminal commands.
#include "app/cli/terminal_text.h"

#include <string>

#include "program_run.h"

using namespace Qt::StringLiterals;

namespace {

TEST(TerminalText, ControlBytesAreEscapedAndTheRestKept) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"notes.txt", "notes.txt"},
        {"e\x1b[31mvil", "e\\033[31mvil"},
        {"two\nlines\r\ttab", "two\\nlines\\r\\ttab"},
        {std::string("nul\0del\x7f", 8), "nul\\000del\\177"},
        {"back\\slash", "back\\\\slash"},
        {"csi\xc2\x9b"
         "2J",
         "csi\\302\\2332J"},                             // C1 in UTF-8
        {"caf\xc3\xa9 caf\xe9", "caf\xc3\xa9 caf\xe9"},  // UTF-8 and Latin-1 stay bytes
    };
    for (const auto& row : cases)
        EXPECT_EQ(qv::EscapeControlBytes(row.text), row.shown) << row.shown;
}

class TerminalRun : public ProgramRun {};

// A pipe gets the name's bytes; a terminal (here the one `script` makes) the
// escaped name.
TEST_F(TerminalRun, MessagesShowANamesControlBytesEscapedOnATerminalOnly) {
    writeFile(work("e\x1b[31mvil.txt"), "x\n");
    const QString command =
        u"'%1' -o \"$(printf 'e\\033[31mvil.txt')\" -- \"$(printf 'e\\033[31mvil.txt')\""_s.arg(
            QStringLiteral(QORVEX_BINARY));
    const RunResult piped = runProgram(u"/bin/sh"_s, {u"-c"_s, command}, nullptr);
    EXPECT_EQ(piped.err,
              "Qorvex: e\x1b[31mvil.txt: the output would replace the input\n"
              "Qorvex: 1 of 1 files not converted\n");
    const RunResult shown =
        runProgram(u"/usr/bin/script"_s, {u"-qec"_s, command, work(u"typescript"_s)}, nullptr);
    EXPECT_EQ(shown.out,
              "Qorvex: e\\033[31mvil.txt: the output would replace the input\r\n"
              "Qorvex: 1 of 1 files not converted\r\n");
}

// The store's warnings name its file, whose folder may be named anything: on
// both forms of the command line they show its control bytes escaped.
TEST_F(TerminalRun, StoreWarningsShowThePathsControlBytesEscaped) {
    const QString config = m_dir.filePath(u"conf\x1b[31m\nig"_s);
    // A folder in the store file's place cannot be read.
    ASSERT_TRUE(QDir().mkpath(config + u"/Qorvex/Qorvex.conf"_s));
    writeFile(work(u"a.txt"_s), "x\n");
    for (const std::vector<const char*>& arguments :
         {std::vector<const char*>{"a.txt"}, std::vector<const char*>{"-f", "list", "a.txt"}}) {
        const RunResult shown = runOnTerminal(arguments, {{u"XDG_CONFIG_HOME"_s, config}});
        EXPECT_NE(shown.out.find("could not read the settings in "), std::string::npos)
            << shown.out;
        EXPECT_NE(shown.out.find("conf\\033[31m\\nig/Qorvex/Qorvex.conf"), std::string::npos)
            << shown.out;
        EXPECT_EQ(shown.out.find('\x1b'), std::string::npos) << shown.out;
    }
}

// A stored or given title that would retitle the terminal is shown escaped.
TEST_F(TerminalRun, ShowOptionsEscapesAValuesControlBytes) {
    const RunResult result = run({"--no-store", "--title", "T\x1b]0;x\a", "--show-options"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\"T\\033]0;x\\007\""), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
}

}  // namespace
