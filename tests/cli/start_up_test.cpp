// The command-line road end to end: the store it leaves, the names it takes,
// the messages and exit statuses it gives.

#include "program_run.h"
#include "support/param_name.h"

using StartUp = ProgramRun;

// The private config folder starts empty, so these four keys come from the run itself. The whole
// map is compared: an extra key fails the test just as a missing one does.
TEST_F(StartUp, StoresWhatTheWindowStartUpStoresAndNothingElse) {
    writeFile(work("notes.txt"), "Hello\r\n");
    const RunResult result = run({"notes.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    EXPECT_EQ(stored(), (std::map<QString, QString>{{"General/Input", "0"},
                                                    {"General/Output", "0"},
                                                    {"General/OutFormat", "0"},
                                                    {"General/ChangeWWW", "1"}}));
    // The per-user native store, with "General" as an ordinary group.
    EXPECT_TRUE(bytesOf(storePath()).startsWith("[%General]\n"))
        << bytesOf(storePath()).toStdString();
    // Nothing is left beside the input or in the temp folder.
    EXPECT_EQ(entries(folder("work")), (QStringList{"notes.txt", "notes.txt.html"}));
    EXPECT_EQ(entries(folder("tmp")), QStringList());
}

// Store values go in through QSettings and come back through stored() after one run. Keys the run
// has no reason to change, Title and Files/In0, must survive it.
TEST_F(StartUp, WritesBackTheChoicesAsReadAndTheSwitchesThatChangeTheirBox) {
    store({{"General/Input", "1"},
           {"General/Output", "banana"},  // damaged: its default goes back
           {"General/OutFormat", "9"},
           {"General/ChangeWWW", "0"},          // its box starts clear: nothing to write
           {"General/ChangeFTP", "2"},          // greyed: stored as "1"
           {"General/RemovePunctuation", "0"},  // box starts ticked: stored as "0"
           {"General/Title", "Kept"},
           {"Files/In0", "/docs/a.txt"}});
    writeFile(work("notes.txt"), "Hello\r\n");
    ASSERT_EQ(run({"notes.txt"}).exitCode, 0);

    // A choice outside its range is treated like a damaged one: OutFormat 9 becomes 0, as banana
    // does for Output, while the valid Input 1 stays. ChangeWWW keeps its 0 here, although an
    // empty store would have gained a 1.
    EXPECT_EQ(stored(), (std::map<QString, QString>{{"General/Input", "1"},
                                                    {"General/Output", "0"},
                                                    {"General/OutFormat", "0"},
                                                    {"General/ChangeWWW", "0"},
                                                    {"General/ChangeFTP", "1"},
                                                    {"General/RemovePunctuation", "0"},
                                                    {"General/Title", "Kept"},
                                                    {"Files/In0", "/docs/a.txt"}}));
}

// Exit status 1 stands for an input that was not found; refused options and settings give 2
// elsewhere in these tests.
TEST_F(StartUp, InputNotFoundSaysSoAndMakesNoOutput) {
    const RunResult result = run({"missing.txt"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Input File missing.txt not found\n");
    EXPECT_EQ(entries(folder("work")), QStringList());
    EXPECT_EQ(entries(folder("tmp")), QStringList());
    // Start-up has run all the same.
    EXPECT_EQ(stored().at("General/OutFormat"), "0");
}

// A name that exists is not enough, it must be a file. The folder gets the same message and status
// as a missing name.
TEST_F(StartUp, AFolderIsNoInputFile) {
    QDir(folder("work")).mkdir("notes");
    const RunResult result = run({"notes"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Input File notes not found\n");
}

// The argument words become one text; quoting follows the command-line rules.
struct NameCase {
    const char* name;
    QStringList arguments;
    QString input;   // the file that exists in the work folder
    QString output;  // the file the run must make, empty when none
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase. It makes a failing row show its name.
void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

class CommandLineName : public ProgramRun, public testing::WithParamInterface<NameCase> {};

TEST_P(CommandLineName, ChoosesTheFileToConvert) {
    const NameCase& row = GetParam();
    // writeFile also makes the parent folder, which the rows under My Files rely on.
    writeFile(work(row.input), "Hello\r\n");
    // QProcess hands over each list element as one argument with no shell between, so quotes and
    // spaces in a row reach the program as they are written.
    const RunResult result = run(row.arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The listing is taken where the input lies, since some rows put it in a subfolder of the work
    // folder.
    const QString beside = QFileInfo(work(row.input)).path();
    EXPECT_TRUE(QFile::exists(work(row.output))) << entries(beside).join(", ").toStdString();
    // Two entries are the input and its page, so a page under a second name or a leftover file
    // fails the row.
    EXPECT_EQ(entries(beside).size(), 2);
}

// The words are joined with one space before quotes and outer spaces are dealt with: two and
// words.txt name "two words.txt". An opening quote costs the text its last character too, even
// when that is no quote, so "notes.txt without its closing quote names notes.tx. The input file
// exists only under the resulting name, so a different reading ends as not found.
INSTANTIATE_TEST_SUITE_P(
    Quoting, CommandLineName,
    testing::Values(
        NameCase{"PlainName", {"notes.txt"}, "notes.txt", "notes.txt.html"},
        NameCase{"SpacesInOneWord",
                 {"My Files/notes.txt"},
                 "My Files/notes.txt",
                 "My Files/notes.txt.html"},
        NameCase{"QuotedWithSpaces",
                 {"\"My Files/notes.txt\""},
                 "My Files/notes.txt",
                 "My Files/notes.txt.html"},
        NameCase{"TwoWordsAreOneName", {"two", "words.txt"}, "two words.txt", "two words.txt.html"},
        NameCase{"MissingClosingQuote", {"\"notes.txt"}, "notes.tx", "notes.tx.html"},
        NameCase{"SurroundingSpaces", {"  notes.txt  "}, "notes.txt", "notes.txt.html"}),
    qv::test::RowName());

// Both files exist, yet the run looks for the single name "a.txt b.txt" and converts neither.
// Several inputs need the options form.
TEST_F(StartUp, TwoNamesAreNotFoundAsOne) {
    writeFile(work("a.txt"), "A\r\n");
    writeFile(work("b.txt"), "B\r\n");
    const RunResult result = run({"a.txt", "b.txt"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Input File a.txt b.txt not found\n");
    EXPECT_EQ(entries(folder("work")), (QStringList{"a.txt", "b.txt"}));
}

// The page goes to the input's folder and not to the current one, which is why the work folder
// must stay empty.
TEST_F(StartUp, AbsolutePathConvertsBesideTheInput) {
    writeFile(folder("home") + "/deep/notes.txt", "Hello\r\n");
    ASSERT_EQ(run({folder("home") + "/deep/notes.txt"}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(folder("home") + "/deep/notes.txt.html"));
    EXPECT_EQ(entries(folder("work")), QStringList());
}

TEST_F(StartUp, HelpAndVersionPrintAndTouchNothing) {
    const RunResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: Qorvex [FILE]\n")) << help.out;
    const RunResult version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out,
              "Quorvel v1.6.0\nCopyright (C) 2026 the Quorvel developers; MIT licence\n");
    // The options form answers with the same text.
    const RunResult optionsVersion = run({"--no-store", "--version"});
    EXPECT_EQ(optionsVersion.exitCode, 0);
    EXPECT_EQ(optionsVersion.out, version.out);
    EXPECT_EQ(help.err + version.err + optionsVersion.err, "");
    // This has to come before the next run. That one takes the ordinary road, and start-up writes
    // the store even when the input is not found.
    EXPECT_FALSE(QFile::exists(storePath()));

    // Anything else is a file name.
    const RunResult other = run({"--help", "me"});
    // --help counts only when it stands alone; with a second word it is joined into the name
    // "--help me".
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_EQ(other.err, "Input File --help me not found\n");
}

// The capitalised True in Input marks the older layout. The whole General group is then dropped,
// Title and OutFormat included, while the Files group is left alone.
TEST_F(StartUp, OlderLayoutLosesGeneralAndKeepsTheRecentFiles) {
    store({{"General/Input", "True"},
           {"General/Title", "Old title"},
           {"General/OutFormat", "2"},
           {"Files/In0", "/docs/a.txt"},
           {"Files/Out0", "/docs/a.html"}});
    writeFile(work("notes.txt"), "Hello\r\n");
    ASSERT_EQ(run({"notes.txt"}).exitCode, 0);

    // The page shows that the old values were dropped before converting and not just when saving:
    // it carries the default title, and the PRE lines that OutFormat 2 would give are absent.
    const QByteArray page = bytesOf(work("notes.txt.html"));
    EXPECT_TRUE(page.contains("<TITLE>Converted by Quorvel</TITLE>")) << page.toStdString();
    EXPECT_FALSE(page.contains("<PRE>"));
    EXPECT_EQ(stored(), (std::map<QString, QString>{{"General/Input", "0"},
                                                    {"General/Output", "0"},
                                                    {"General/OutFormat", "0"},
                                                    {"General/ChangeWWW", "1"},
                                                    {"Files/In0", "/docs/a.txt"},
                                                    {"Files/Out0", "/docs/a.html"}}));
}

// The match on True is case-sensitive. With true only Input itself falls back to 0, and the title
// beside it still reaches the page.
TEST_F(StartUp, LowerCaseTrueIsNoOlderLayout) {
    store({{"General/Input", "true"}, {"General/Title", "Kept title"}});
    writeFile(work("notes.txt"), "Hello\r\n");
    ASSERT_EQ(run({"notes.txt"}).exitCode, 0);
    EXPECT_TRUE(bytesOf(work("notes.txt.html")).contains("<TITLE>Kept title</TITLE>"));
    EXPECT_EQ(stored().at("General/Input"), "0");  // not a choice: its default goes back
}

TEST_F(StartUp, GarbageStoreStartsWithWhatCouldBeReadAndKeepsACopy) {
    // A readable General section sits between a line that is no setting and a section header
    // without its closing bracket, so the test can tell partial reading from giving up.
    const QByteArray garbage = QByteArray(
        "\x01\x02 not a setting\n[%General]\nOutFormat=2\nWebPage=0\n[Files\n\xff\xfe\0zz", 58);
    // The bytes are written directly because store() goes through QSettings, which would write a
    // well-formed file.
    writeFile(storePath(), garbage);
    writeFile(work("notes.txt"), "Hello\r\n");

    const RunResult result = run({"notes.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Qorvex: could not read all of the settings in " +
                              storePath().toStdString() +
                              "; the rest start from their defaults\n"
                              "Qorvex: kept a copy of the settings as " +
                              storePath().toStdString() + ".bak\n");
    // Both readable values show in the page: OutFormat 2 gives the PRE lines, and WebPage 0 leaves
    // out the HTML page around them. LinesOf also fails the test if a line lacks CR LF.
    EXPECT_EQ(LinesOf(bytesOf(work("notes.txt.html"))),
              (std::vector<std::string>{"<PRE>", "Hello ", "</PRE>"}));
    // The copy must hold the damaged file byte for byte, as the store itself has been rewritten by
    // now.
    EXPECT_EQ(bytesOf(storePath() + ".bak"), garbage);
    EXPECT_EQ(stored().at("General/OutFormat"), "2");

    // The rewritten store reads cleanly next time.
    const RunResult again = run({"notes.txt"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "");
}

// Stores that read without complaint but not as they are written: the run
// that rewrites one keeps the file first and says so, once.
struct MisreadStoreCase {
    const char* name;
    QByteArray bytes;
};
void PrintTo(const MisreadStoreCase& row, std::ostream* out) { *out << row.name; }

// Every row runs in a fresh fixture with its own temporary folder, so no .bak from another row can
// satisfy the checks.
class MisreadStore : public ProgramRun, public testing::WithParamInterface<MisreadStoreCase> {};

TEST_P(MisreadStore, IsCopiedBeforeTheRunRewritesIt) {
    const QByteArray original = GetParam().bytes;
    writeFile(storePath(), original);
    writeFile(work("notes.txt"), "Hello\r\n");

    const RunResult result = run({"notes.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The full text is compared, so the "could not read" message of the garbage store must not
    // appear: these files parse without an error, and only the rewrite would lose something.
    EXPECT_EQ(result.err,
              "Qorvex: kept a copy of the settings as " + storePath().toStdString() +
                  ".bak; saving rewrites lines of it that do not read back as written\n");
    EXPECT_EQ(bytesOf(storePath() + ".bak"), original);
    EXPECT_EQ(stored().at("General/Input"), "0");

    const RunResult again = run({"notes.txt"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "");
    // A second copy would replace the original with the rewritten store. The unchanged .bak shows
    // that a store which now reads back as written is not copied again.
    EXPECT_EQ(bytesOf(storePath() + ".bak"), original);
}

// QSettings accepts each of these, but saving would not give the same lines back. A comment line
// is not kept, a repeated key ends with one value, and the single byte E9 is not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Stores, MisreadStore,
    testing::Values(MisreadStoreCase{"QuoteLeftOpen", "[%General]\nTitle=\"abc\nFooter=keep\n"},
                    MisreadStoreCase{"Latin1Text", "[%General]\nTitle=Caf\xe9 notes\n"},
                    MisreadStoreCase{"CommentLine",
                                     "[%General]\n; the old title was Notes\nTitle=New\n"},
                    MisreadStoreCase{"DuplicateKey", "[%General]\nFooter=first\nFooter=second\n"}),
    qv::test::RowName());

TEST_F(StartUp, AStoreItWroteItselfIsRewrittenWithoutACopy) {
    // These values need escaping in an INI file: outer spaces, quotes, a semicolon, a backslash, a
    // non-ASCII letter, a tab, and a leading @, which QSettings uses as its own marker. Escaped
    // text differs from the plain value, and that alone must not count as misread.
    store(
        {{"General/Title", "  \"Notes\"; mine, \\ caf\u00e9 "}, {"General/Footer", "@me\tthere"}});
    writeFile(work("notes.txt"), "Hello\r\n");
    // The first pass reads what the test stored, the second what the program wrote, so both have
    // to be taken as intact.
    for (int i = 0; i < 2; ++i) {
        const RunResult result = run({"notes.txt"});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err, "");
    }
    EXPECT_FALSE(QFile::exists(storePath() + ".bak"));
}

TEST_F(StartUp, UnreadableStoreStillConverts) {
    // A folder cannot be opened as a file even by root, whereas permission bits would not stop a
    // test that runs as root.
    QDir().mkpath(storePath());  // a folder where the file should be
    writeFile(work("notes.txt"), "Hello\r\n");
    const RunResult result = run({"notes.txt"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(QFile::exists(work("notes.txt.html")));
    // Reading fails first and saving later, and each is reported once in that order. Neither
    // changes the exit status, because the page was still made.
    EXPECT_EQ(result.err, "Qorvex: could not read the settings in " + storePath().toStdString() +
                              "; the options start from their defaults\n"
                              "Qorvex: could not save the settings in " +
                              storePath().toStdString() + "\n");
}

// The list type is refused while converting with OutFormat 3, and the run ends with status 2. No
// page, whole or partial, may stay beside the input or in the temp folder.
TEST_F(StartUp, RefusedListTypeFailsAndLeavesNothing) {
    store({{"General/OutFormat", "3"}, {"General/ListType", "bullets"}});
    writeFile(work("notes.txt"), "Hello\r\n");
    const RunResult result = run({"notes.txt"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Invalid HTML List type\n");
    EXPECT_EQ(entries(folder("work")), QStringList{"notes.txt"});
    EXPECT_EQ(entries(folder("tmp")), QStringList());
}

TEST_F(StartUp, OutputThatCannotBeWrittenFailsAndNamesIt) {
    writeFile(work("notes.txt"), "Hello\r\n");
    QDir(folder("work")).mkdir("notes.txt.html");  // a folder in the output's place
    const RunResult result = run({"notes.txt"});
    EXPECT_NE(result.exitCode, 0);
    // Status 1 is kept for an input that was not found, so a failed write must differ from it. The
    // exact number is left open.
    EXPECT_NE(result.exitCode, 1);
    EXPECT_NE(result.err.find("notes.txt.html"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    // The second name is the folder made above, still in place; a partly written file next to it
    // would show up here.
    EXPECT_EQ(entries(folder("work")), (QStringList{"notes.txt", "notes.txt.html"}));
    EXPECT_EQ(entries(folder("tmp")), QStringList());
}

// The finishing beep is a BEL, and only on a terminal.
TEST_F(StartUp, BeepsOnlyWhenStderrIsATerminal) {
    writeFile(work("notes.txt"), "Hello\r\n");
    EXPECT_EQ(run({"notes.txt"}).err, "") << "no BEL into a pipe or a file";

    // The first run already made the page, so this one also has to convert over an existing
    // output.
    const RunResult onTerminal = runOnTerminal({"notes.txt"});
    EXPECT_EQ(onTerminal.exitCode, 0);
    // The terminal carries standard output and error together, so a lone BEL means one beep and no
    // other text on either stream.
    EXPECT_EQ(onTerminal.out, "\a");
}
