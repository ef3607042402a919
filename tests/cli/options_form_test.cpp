// The options form: options for one run over the store, standard input and
// output, many files, and a store that is only ever read.
#include <sys/resource.h>
#include <unistd.h>

#include "program_run.h"
#include "support/format_names.h"
#include "support/param_name.h"

using namespace Qt::StringLiterals;

namespace {

// One input serves the whole table of overrides: the first line has a comma and a tab for the
// separators, the second a web, an ftp and a mail address and a link with a full stop behind it.
const QByteArray kInput = "a,b\tc\r\nsee www.x.com ftp.y.org me@z.net http://z.com.\r\n";

// One option against one stored value. The two texts are checked in both documents, so each must
// tell the command line's page from the store's; a null skips its check where no such text exists.
struct OverrideCase {
    const char* name;
    StoredValues values;    // what the store holds
    QStringList arguments;  // what the command line gives instead
    const char* present;    // in the document only with the command line's value; may be null
    const char* absent;     // in the document only with the store's value; may be null
};
void PrintTo(const OverrideCase& row, std::ostream* out) { *out << row.name; }

const char* const kBodyCentred = "<DIV ALIGN='center'>\r\n";

}  // namespace

class OptionsForm : public ProgramRun {
protected:
    // Runs `program` (the program itself unless told) with `input` on standard input.
    RunResult runPiped(const QStringList& arguments, const QByteArray& input,
                       const QString& program = QStringLiteral(QORVEX_BINARY)) const {
        // The input is passed by address and has to outlive the run; a reference parameter lasts
        // until this call returns.
        return runProgram(program, arguments, &input);
    }

    void expectNothingLeftInTmp() const { EXPECT_EQ(entries(folder("tmp")), QStringList()); }
};

class OptionOverride : public OptionsForm, public testing::WithParamInterface<OverrideCase> {};

// Converts the same file twice, first with the stored values and then with the row's arguments on
// top, and compares the two documents. The store is read before and after to show that an override
// is not saved.
TEST_P(OptionOverride, WinsOverTheStoreForThisRunOnly) {
    const OverrideCase& row = GetParam();
    store(row.values);
    const std::map<QString, QString> before = stored();
    writeFile(work("in.txt"), kInput);

    const RunResult fromStore = run({"--", "in.txt"});
    ASSERT_EQ(fromStore.exitCode, 0) << fromStore.err;
    // Both runs write in.txt.html, so the first document must be read before the second run
    // replaces it. The local name hides the method stored(), which is why the check at the end
    // goes through this.
    const std::string stored = bytesOf(work("in.txt.html")).toStdString();
    const RunResult given = run(QStringList(row.arguments) << "--"
                                                           << "in.txt");
    ASSERT_EQ(given.exitCode, 0) << given.err;
    const std::string document = bytesOf(work("in.txt.html")).toStdString();

    if (row.present != nullptr) {
        EXPECT_NE(document.find(row.present), std::string::npos) << document;
        // Without this check a text that stands in both pages would pass, and the row would prove
        // nothing about the option.
        EXPECT_EQ(stored.find(row.present), std::string::npos) << stored;
    }
    if (row.absent != nullptr) {
        EXPECT_EQ(document.find(row.absent), std::string::npos) << document;
        EXPECT_NE(stored.find(row.absent), std::string::npos) << stored;
    }
    // An accepted option is silent: nothing on either stream.
    EXPECT_EQ(given.out + given.err, "");
    EXPECT_EQ(this->stored(), before);
    expectNothingLeftInTmp();
}

INSTANTIATE_TEST_SUITE_P(
    Flags, OptionOverride,
    testing::Values(
        OverrideCase{"Format", {{"General/OutFormat", "0"}}, {"-f", "original"}, "<PRE>", nullptr},
        OverrideCase{
            "FormatLongForm", {{"General/OutFormat", "0"}}, {"--format=list"}, "<UL>", nullptr},
        OverrideCase{"Title",
                     {{"General/Title", "Stored"}},
                     {"--title", "Given"},
                     "<TITLE>Given</TITLE>",
                     "Stored"},
        OverrideCase{"Fragment", {{"General/WebPage", "1"}}, {"--fragment"}, nullptr, "<HTML>"},
        OverrideCase{"Page", {{"General/WebPage", "0"}}, {"--page"}, "<HTML>", nullptr},
        OverrideCase{"Centre", {{"General/Centre", "0"}}, {"--centre"}, kBodyCentred, nullptr},
        OverrideCase{"NoCentre", {{"General/Centre", "1"}}, {"--no-centre"}, nullptr, kBodyCentred},
        OverrideCase{
            "NoWww", {{"General/ChangeWWW", "1"}}, {"--no-www"}, " www.x.com ", "http://www.x.com"},
        OverrideCase{
            "Www", {{"General/ChangeWWW", "0"}}, {"--www"}, "HREF=\"http://www.x.com\"", nullptr},
        OverrideCase{"NoFtp", {{"General/ChangeFTP", "1"}}, {"--no-ftp"}, " ftp.y.org ", "ftp://"},
        OverrideCase{
            "NoEmail", {{"General/EmailCheck", "1"}}, {"--no-email"}, " me@z.net ", "mailto:"},
        OverrideCase{"KeepPunctuation",
                     {{"General/RemovePunctuation", "1"}},
                     {"--keep-punctuation"},
                     "HREF=\"http://z.com.\"",
                     "HREF=\"http://z.com\""},
        OverrideCase{"RemovePunctuation",
                     {{"General/RemovePunctuation", "0"}},
                     {"--remove-punctuation"},
                     "HREF=\"http://z.com\"",
                     "HREF=\"http://z.com.\""},
        OverrideCase{"FontFace",
                     {{"General/FontFace", "Stored"}},
                     {"--font-face", "Given"},
                     "FACE=\"Given\"",
                     "FACE=\"Stored\""},
        OverrideCase{"FontSize",
                     {{"General/FontSize", "2"}},
                     {"--font-size", "5"},
                     "SIZE=\"5\"",
                     "SIZE=\"2\""},
        OverrideCase{"FontColor",
                     {{"General/FontColor", "red"}},
                     {"--font-color", "teal"},
                     "COLOR=\"teal\"",
                     "COLOR=\"red\""},
        OverrideCase{"BGColor",
                     {{"General/BGColor", "red"}},
                     {"--bg-color", "teal"},
                     "BGCOLOR=\"teal\"",
                     "BGCOLOR=\"red\""},
        OverrideCase{"TextColor",
                     {{"General/TextColor", "red"}},
                     {"--text-color", "teal"},
                     "TEXT=\"teal\"",
                     "TEXT=\"red\""},
        OverrideCase{"BGImage",
                     {{"General/BGImage", "s.png"}},
                     {"--bg-image", "g.png"},
                     "BACKGROUND=\"g.png\"",
                     "BACKGROUND=\"s.png\""},
        OverrideCase{"CharSet",
                     {{"General/CharSet", "latin1"}},
                     {"--charset", "utf-8"},
                     "CHARSET=utf-8\"",
                     "CHARSET=latin1\""},
        OverrideCase{"Footer",
                     {{"General/Footer", "STORED FOOT"}},
                     {"--footer", "GIVEN FOOT"},
                     "GIVEN FOOT",
                     "STORED FOOT"},
        OverrideCase{"Separator",
                     {{"General/OutFormat", "4"}, {"General/Separator", "tab"}},
                     {"--separator", "comma"},
                     "<TD>a </TD>",
                     "<TD>c </TD>"},
        OverrideCase{"ListType",
                     {{"General/OutFormat", "3"}, {"General/ListType", "Unordered"}},
                     {"--list-type", "ORDERED"},
                     "<OL>",
                     "<UL>"},
        OverrideCase{
            "Target",
            {{"General/OutFormat", "5"}, {"General/GoButton", "1"}, {"General/Target", "_parent"}},
            {"--target", "_blank"},
            "'_blank'",
            "'_parent'"},
        OverrideCase{"GoButton",
                     {{"General/OutFormat", "5"}, {"General/GoButton", "0"}},
                     {"--go-button"},
                     "VALUE=\"Go\"",
                     nullptr},
        OverrideCase{
            "Html5", {{"General/PageStyle", "0"}}, {"--html5"}, "<!DOCTYPE html>", "<HTML>"},
        OverrideCase{
            "Classic", {{"General/PageStyle", "1"}}, {"--classic"}, "<HTML>", "<!DOCTYPE html>"},
        OverrideCase{"Language",
                     {{"General/PageStyle", "1"}, {"General/Language", "de"}},
                     {"--language", "fr"},
                     "lang=\"fr\"",
                     "lang=\"de\""},
        OverrideCase{"TableHeader",
                     {{"General/OutFormat", "4"}, {"General/TableHeader", "0"}},
                     {"--table-header"},
                     "<TH>",
                     nullptr},
        OverrideCase{
            "NoCredit", {{"General/Credit", "1"}}, {"--no-credit"}, nullptr, "Web Page created"},
        OverrideCase{"Css",
                     {{"General/PageStyle", "1"}, {"General/StyleSheets", "s.css"}},
                     {"--css", "g.css"},
                     "</style>\r\n<link rel=\"stylesheet\" href=\"g.css\">\r\n</head>",
                     "href=\"s.css\""},
        OverrideCase{"TwoCssInTheirOrder",
                     {{"General/PageStyle", "1"}, {"General/StyleSheets", "s.css"}},
                     {"--css", "b.css", "--css=a.css"},
                     "<link rel=\"stylesheet\" href=\"b.css\">\r\n"
                     "<link rel=\"stylesheet\" href=\"a.css\">\r\n</head>",
                     "href=\"s.css\""},
        OverrideCase{"EmptyCssLinksNone",
                     {{"General/PageStyle", "1"}, {"General/StyleSheets", "s.css t.css"}},
                     {"--css", ""},
                     nullptr,
                     "<link"},
        OverrideCase{"NoDefaultStyle",
                     {{"General/PageStyle", "1"}, {"General/DefaultStyle", "1"}},
                     {"--no-default-style"},
                     nullptr,
                     "overflow-wrap"},
        OverrideCase{"DefaultStyle",
                     {{"General/PageStyle", "1"}, {"General/DefaultStyle", "0"}},
                     {"--default-style"},
                     "overflow-wrap",
                     nullptr}),
    qv::test::RowName());

// Standard output cannot start over: an HTML5 page of a text that proves not
// to be UTF-8 late is the page a file would hold, in UTF-8. Characters cut by
// the reader's blocks stay whole.
TEST_F(OptionsForm, Html5PageOnStandardOutputIsThePageOfAFile) {
    // Three million plain bytes come before the first one that is not UTF-8. E9 is an e with an
    // acute accent in Latin-1; followed by a space it cannot begin a UTF-8 character. The page
    // must show it as C3 A9.
    QByteArray late(3'000'000, 'b');
    late += "\n\xE9 last line\n";
    QByteArray utf8 = "a";
    // Each round adds characters of 2, 3 and 4 bytes, 9 together, so the text has about 3.6
    // million bytes. As 9 shares no factor with a power of two, blocks of such a size end at
    // changing places within the group and cut characters of each length.
    for (int i = 0; i < 400'000; ++i) utf8 += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    utf8 += "\n";
    for (const auto& [name, text, decoded] : {std::tuple{"late.txt", late, "\xC3\xA9 last line"},
                                              std::tuple{"utf8.txt", utf8, "a\xC3\xA9"}}) {
        SCOPED_TRACE(name);
        writeFile(work(name), text);
        const QStringList options{"--no-store", "--html5"};
        // The file's document lands beside it, under the input's name with ".html" added.
        ASSERT_EQ(run(QStringList(options) << "--" << name).exitCode, 0);
        const QByteArray fromFile = bytesOf(work(QString::fromLatin1(name) + ".html"));
        const RunResult piped = runPiped(QStringList(options) << "-", text);
        EXPECT_EQ(piped.exitCode, 0) << piped.err;
        EXPECT_NE(piped.out.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_NE(piped.out.find(decoded), std::string::npos);
        // The credit's clock may differ by a minute between the two runs,
        // and only the file gives the page its name.
        const auto head = [](std::string_view page) {
            // Keeps the part from the end of the heading up to the last footer, which leaves out
            // the page's name and the clock. A page without the heading makes substr throw, so it
            // cannot pass as an empty match.
            const std::size_t body = page.find("</h1>");
            return page.substr(body, page.rfind("<footer") - body);
        };
        // The lambda returns a view into its argument. The string made from fromFile is a
        // temporary that lives until the comparison is done.
        EXPECT_EQ(head(piped.out), head(fromFile.toStdString()));
    }
}

// The table of contents reads the headings ahead: from a file, and from
// standard input, which is read once.
TEST_F(OptionsForm, TableOfContentsFromAFileAndFromStandardInput) {
    // Two ways to write a heading, underlined and with a leading #. Both have to appear in the
    // contents.
    const QByteArray text = "Usage\n=====\n\ntext\n\n# Notes\n";
    writeFile(work("toc.txt"), text);
    const QStringList options{"--no-store", "--format", "structured", "--toc"};
    ASSERT_EQ(run(QStringList(options) << "--"
                                       << "toc.txt")
                  .exitCode,
              0);
    const std::string fromFile = bytesOf(work("toc.txt.html")).toStdString();
    const RunResult piped = runPiped(QStringList(options) << "-", text);
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    // Both pages must pass the same checks. The link's target and the heading's ID are both
    // "usage", and the list stands ahead of the heading although its entries are known only after
    // the text behind it has been read.
    for (const std::string& page : {fromFile, piped.out}) {
        const std::size_t contents = page.find("<UL>\r\n<LI><A HREF=\"#usage\">Usage</A>");
        EXPECT_NE(contents, std::string::npos) << page;
        EXPECT_LT(contents, page.find("<H2 ID=\"usage\">"));
        EXPECT_NE(page.find("<LI><A HREF=\"#notes\">Notes</A>"), std::string::npos) << page;
    }
    // The text has no list of its own, so without --toc no list may appear. This shows that the
    // one found above is the table of contents.
    const RunResult without = runPiped({"--no-store", "--format", "structured", "-"}, text);
    EXPECT_EQ(without.out.find("<UL>"), std::string::npos) << without.out;
}

TEST_F(OptionsForm, StandardInputGivesTheDocumentOfTheSameFile) {
    // LF and CR LF mixed: the line-end rule needs the whole input.
    const QByteArray input = "one\ntwo www.x.com\r\nthree\n";
    writeFile(work("same.txt"), input);
    const QStringList options{"--no-store", "--fragment"};

    ASSERT_EQ(run(QStringList(options) << "same.txt").exitCode, 0);
    const std::string fromFile = bytesOf(work("same.txt.html")).toStdString();
    const RunResult filter = runPiped(QStringList(options) << "-", input);
    EXPECT_EQ(filter.exitCode, 0) << filter.err;
    EXPECT_EQ(filter.out, fromFile);
    EXPECT_EQ(filter.err, "");

    // The same file to standard output through -o and a dash: the route of the output must not
    // change a byte.
    const RunResult toStdout = run(QStringList(options) << "-o"
                                                        << "-"
                                                        << "same.txt");
    EXPECT_EQ(toStdout.out, fromFile);

    // A file as standard input is read in place, from where its reader stands.
    const QString redirected =
        u"'%1' --no-store --fragment - < same.txt; "
        u"{ head -c 4 > /dev/null; '%1' --no-store --fragment -; } < same.txt"_s.arg(
            QStringLiteral(QORVEX_BINARY));
    // The shell runs the program twice over same.txt. In the second run head first takes four
    // bytes, "one\n", from the shared file offset, so the program has to start at "two" and must
    // not go back to the beginning of the file.
    const RunResult fromRedirect = runPiped({"-c", redirected}, {}, u"/bin/bash"_s);
    // The outputs of the two runs follow each other: first the whole document, then the one
    // without its first line.
    EXPECT_EQ(fromRedirect.out,
              fromFile + "two <A HREF=\"http://www.x.com\">www.x.com</A> \r\nthree\n \r\n");

    // The reverse pairing, standard input into a named file. With the document in the file, both
    // streams stay empty.
    const RunResult toFile = runPiped(QStringList(options) << "-o"
                                                           << "piped.html"
                                                           << "-",
                                      input);
    EXPECT_EQ(toFile.out + toFile.err, "");
    EXPECT_EQ(bytesOf(work("piped.html")).toStdString(), fromFile);
    expectNothingLeftInTmp();
}

TEST_F(OptionsForm, ManyFilesEachOnItsOwnWithReasonsInOrder) {
    writeFile(work("first.txt"), "First\r\n");
    writeFile(work("last.txt"), "Last\r\n");
    writeFile(work("locked.txt"), "Locked\r\n");
    QDir(folder("work")).mkdir("folder");
    // A link that points to itself: following it fails with "Too many levels of symbolic links",
    // whoever runs the test.
    ASSERT_TRUE(QFile::link("loop", work("loop")));
    const bool root = ::geteuid() == 0;  // reads every file whatever its mode
    // Write permission alone, so that opening the file for reading is refused to an ordinary user.
    QFile(work("locked.txt")).setPermissions(QFileDevice::WriteOwner);

    QStringList files{"first.txt", "missing.txt", "folder", "loop", "last.txt"};
    // Index 2 puts the file behind missing.txt and before folder, the place its message has in the
    // expected text. Root could read it, so it is left out there.
    if (!root) files.insert(2, "locked.txt");
    // Three jobs may finish in any order, yet the messages must come in the order of the command
    // line. The good files stand first and last, so a run that stopped at the first failure would
    // leave last.txt without its document.
    const RunResult result = run(QStringList{"-j", "3", "--"} << files);

    std::string expected = "Qorvex: missing.txt: No such file or directory\n";
    if (!root) expected += "Qorvex: locked.txt: Permission denied\n";
    expected +=
        "Qorvex: folder: Is a directory\n"
        "Qorvex: loop: Too many levels of symbolic links\n";
    // The last line sums up: 4 of 6 for an ordinary user, 3 of 5 for root.
    expected += "Qorvex: " + std::to_string(root ? 3 : 4) + " of " + std::to_string(files.size()) +
                " files not converted\n";
    EXPECT_EQ(result.err, expected);
    EXPECT_EQ(result.out, "");
    // A missing file alone would give 1, as the next test shows; the folder and the looping link
    // raise the status to 2.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(QFile::exists(work("first.txt.html")));
    EXPECT_TRUE(QFile::exists(work("last.txt.html")));
    EXPECT_FALSE(QFile::exists(work("missing.txt.html")));
    // Reading options where no store exists must not create one.
    EXPECT_FALSE(QFile::exists(storePath()));
}

TEST_F(OptionsForm, StatusTellsMissingInputsFromOtherFailures) {
    writeFile(work("here.txt"), "Here\r\n");
    // The one failure is a missing input, which has status 1 to itself. here.txt is converted all
    // the same, hence "1 of 2".
    const RunResult missing = run({"--", "here.txt", "gone.txt"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err,
              "Qorvex: gone.txt: No such file or directory\n"
              "Qorvex: 1 of 2 files not converted\n");

    // With -d the document keeps its name and changes only its folder.
    const RunResult converted = run({"-d", folder("home"), "here.txt"});
    EXPECT_EQ(converted.exitCode, 0);
    EXPECT_EQ(converted.out + converted.err, "");
    EXPECT_TRUE(QFile::exists(folder("home") + "/here.txt.html"));

    // -o makes no folder: one that is not there cannot take the output.
    const RunResult unwritable = run({"-o", work("absent/here.txt.html"), "here.txt"});
    // The reason reads like that of a missing input, but it is the output that cannot be opened,
    // so the status is 2 and the message names the output's path.
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_EQ(unwritable.err, "Qorvex: " + work("absent").toStdString() +
                                  "/here.txt.html: No such file or directory\n"
                                  "Qorvex: 1 of 1 files not converted\n");
}

TEST_F(OptionsForm, RefusedValuesTouchNoFile) {
    // The message is the whole of stderr, so an extra warning fails the case as well.
    struct Case {
        QStringList arguments;
        StoredValues values;
        std::string message;
    };
    writeFile(work("in.txt"), kInput);
    // Each row is refused for a reason of its own. An unknown list type is worded differently by
    // source: given as an option it is quoted, while the stored one, met when -f list needs it, is
    // answered with the option that sets it. The two collision rows name one file by two paths:
    // with -d . both "in.txt" and "../work/in.txt" lead to ./in.txt.html, and without -d
    // "./in.txt" leads to the same output as "in.txt". Mistakes in the use of an option end with
    // the hint to --help; an unknown format or a bad number of jobs does not.
    for (const Case& c : {
             Case{{"-f", "pdf", "in.txt"},
                  {},
                  "Qorvex: unknown format 'pdf'; the formats are " +
                      qv::test::ListedFormatNames(", ") + "\n"},
             Case{{"--list-type", "bulleted", "in.txt"},
                  {},
                  "Qorvex: unknown list type 'bulleted'; the list types are unordered, ordered\n"},
             Case{{"-f", "list", "in.txt"},
                  {{"General/ListType", "bulleted"}},
                  "Qorvex: Invalid HTML List type; --list-type takes unordered, ordered\n"},
             Case{{"-j", "none", "in.txt"},
                  {},
                  "Qorvex: invalid number of jobs 'none'; give a whole number from 1\n"},
             Case{{"-o", "x.html", "in.txt", "in.txt"},
                  {},
                  "Qorvex: --output names the output of a single input\n"
                  "Try 'Qorvex --help' for more information.\n"},
             Case{{"-o", "", "in.txt"},
                  {},
                  "Qorvex: --output names no file\nTry 'Qorvex --help' for more information.\n"},
             Case{{"-d", "", "in.txt"},
                  {},
                  "Qorvex: --output-dir names no folder\n"
                  "Try 'Qorvex --help' for more information.\n"},
             // Two inputs that would write one output, whichever finished last.
             Case{{"-j", "8", "-d", ".", "in.txt", "../work/in.txt"},
                  {},
                  "Qorvex: in.txt and ../work/in.txt would both be written to ./in.txt.html\n"},
             Case{{"--", "in.txt", "./in.txt"},
                  {},
                  "Qorvex: in.txt and ./in.txt would both be written to ./in.txt.html\n"},
             // The store keeps the addresses separated by spaces: one with a
             // space would become two.
             Case{{"--css", "my styles.css", "in.txt"},
                  {},
                  "Qorvex: --css takes one address without spaces (write a space as %20): "
                  "'my styles.css'\nTry 'Qorvex --help' for more information.\n"},
             Case{{"--colour", "in.txt"},
                  {},
                  "Qorvex: Unknown option 'colour'.\nTry 'Qorvex --help' for more information.\n"},
         }) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        store(c.values);
        const RunResult result = run(c.arguments);
        // A refusal has the same status in each row, whether the value came from the command line
        // or from the store.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, c.message);
        EXPECT_EQ(result.out, "");
        // The input alone is left in the folder: the refusal comes before any output is created,
        // also where in.txt itself could have been converted.
        EXPECT_EQ(entries(folder("work")), QStringList{"in.txt"});
    }
}

TEST_F(OptionsForm, NoStoreReadsAndCreatesNoStore) {
    writeFile(work("in.txt"), kInput);
    const RunResult result = run({"--no-store", "in.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Checked before the test fills the store itself, while an empty folder still shows that the
    // run created nothing.
    EXPECT_EQ(entries(folder("config")), QStringList());

    store({{"General/Title", "Stored"}});
    // Now a store with another title exists. The default title in the page shows that it was not
    // read.
    ASSERT_EQ(run({"--no-store", "--", "in.txt"}).exitCode, 0);
    EXPECT_TRUE(bytesOf(work("in.txt.html")).contains("<TITLE>Converted by Quorvel</TITLE>"));
}

TEST_F(OptionsForm, ShowOptionsNamesWhereEachValueCameFrom) {
    store({{"General/Title", "Stored \"title\""}, {"General/Centre", "1"}});
    const std::map<QString, QString> before = stored();
    // One run with all three sources: options from the command line, two stored values, and
    // defaults for the rest. No input is named, since the listing converts nothing.
    const RunResult result = run({"--show-options", "-f", "table", "--no-www"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    // Finds a line by the line break before it and returns it without its own. The first line of
    // the output has no break before it and cannot be found this way, so "format" is checked with
    // starts_with. Callers add a space to the name, so that a longer name with the same beginning
    // does not match.
    const auto line = [&](const std::string& start) {
        const std::size_t at = result.out.find("\n" + start);
        // An empty string for a line that is not there makes the comparison fail with a readable
        // message, where substr with npos would not.
        return at == std::string::npos
                   ? std::string()
                   : result.out.substr(at + 1, result.out.find('\n', at + 1) - at - 1);
    };
    EXPECT_TRUE(
        result.out.starts_with("format               table                    command line\n"))
        << result.out;
    // Name and value are padded to fixed columns: "www" with 18 spaces and "off" with 22 make 21
    // and 25 characters, the same as "format" with 15 and "table" with 20.
    EXPECT_EQ(line("www "), "www                  off                      command line");
    // Text values are quoted, and a quote inside gets a backslash. An empty value therefore still
    // shows, as a pair of quotes in the line for css.
    EXPECT_EQ(line("title "), "title                \"Stored \\\"title\\\"\"       store");
    EXPECT_EQ(line("centre "), "centre               on                       store");
    EXPECT_EQ(line("ftp "), "ftp                  on                       default");
    EXPECT_EQ(line("css "), "css                  \"\"                       default");
    EXPECT_EQ(line("default-style "), "default-style        on                       default");
    EXPECT_EQ(stored(), before);

    const RunResult repeated =
        run({"--show-options", "--css", "a.css", "--css", "b.css", "--no-default-style"});
    // Repeated --css options add up in their order and are shown as one value with a space
    // between, the form in which the store keeps them.
    EXPECT_NE(repeated.out.find("\ncss                  \"a.css b.css\"            command line\n"
                                "default-style        off                      command line\n"),
              std::string::npos)
        << repeated.out;

    // The store still holds a title, but with --no-store the listing must give the default and
    // name it as the source.
    const RunResult bare = run({"--no-store", "--show-options"});
    EXPECT_NE(bare.out.find("\ntitle                \"Converted by Quorvel\"   default\n"),
              std::string::npos)
        << bare.out;
}

TEST_F(OptionsForm, ClosedStandardOutputEndsQuietly) {
    QByteArray big;
    // 37 bytes a line make 7.4 million, far more than a pipe holds, so the program is still
    // writing when its reader has gone.
    for (int i = 0; i < 200000; ++i) big += "a line of text with www.x.com in it\r\n";
    // The input lies in another folder so that the work folder can be checked for being empty at
    // the end.
    writeFile(folder("home") + "/big.txt", big);
    // The reader takes a few bytes and goes away, as head does.
    const QString pipeline =
        u"'%1' --no-store - < '%2' | { head -c 10 > /dev/null; }; exit ${PIPESTATUS[0]}"_s.arg(
            QStringLiteral(QORVEX_BINARY), folder("home") + "/big.txt");
    // PIPESTATUS[0] is the program's own status; without it the shell would answer with that of
    // the last command, which succeeds.
    const RunResult result = runPiped({"-c", pipeline}, {}, QStringLiteral("/bin/bash"));
    // The program must notice the failed write and exit by itself. Ended by SIGPIPE, it would show
    // as 141, which is 128 + 13.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    expectNothingLeftInTmp();
    EXPECT_EQ(entries(folder("work")), QStringList());
}

TEST_F(OptionsForm, LargePipeConvertsInFlatMemory) {
    // 256 MiB through standard input and output; only the document's end is kept.
    const QString pipeline =
        u"yes 'a line of text with www.x.com in it' | head -c 268435456 | '%1' --no-store - | tail -c 16; exit ${PIPESTATUS[2]}"_s
            .arg(QStringLiteral(QORVEX_BINARY));
    // 268435456 is 256 * 1024 * 1024. The program is the third command of the pipeline, so its
    // status is PIPESTATUS[2].
    const RunResult result = runPiped({"-c", pipeline}, {}, QStringLiteral("/bin/bash"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // These are exactly the 16 bytes that tail keeps: two closing tags of 7 characters and a CR
    // LF. They show that the conversion came to its end.
    EXPECT_EQ(result.out, "</BODY></HTML>\r\n");
    // The largest process of the pipeline, the program among them.
    rusage usage{};
    // RUSAGE_CHILDREN covers the children this process has waited for and the descendants they
    // waited for, those of earlier tests in the same process included. ru_maxrss is the largest
    // single one, not a sum.
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    // Linux counts ru_maxrss in KiB, so the limit is 64 MiB, a quarter of the input: a program
    // that kept the whole text in memory would go beyond it.
    EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "KiB";
    expectNothingLeftInTmp();
}

TEST_F(OptionsForm, ParallelRunsWithoutStoreGiveTheDocumentsOfOneRun) {
    QDir(folder("work")).mkpath("in");
    QDir(folder("work")).mkpath("one");
    for (int i = 0; i < 300; ++i)
        writeFile(work(u"in/%1.txt"_s.arg(i)), u"File %1 www.x.com\r\n\r\nend\n"_s.arg(i).toUtf8());
    const QString many =
        u"find in -name '*.txt' | parallel --will-cite -X -j 4 '%1' --no-store --fragment --"_s.arg(
            QStringLiteral(QORVEX_BINARY));
    // GNU parallel keeps up to four programs running, and -X gives each as many file names as fit.
    // The programs share the config and tmp folders, where a clash would show as a message or a
    // damaged document.
    const RunResult spread = runPiped({"-c", many}, {}, QStringLiteral("/bin/bash"));
    ASSERT_EQ(spread.exitCode, 0) << spread.err;
    EXPECT_EQ(spread.out + spread.err, "");
    // The same files in one run of the program, their documents in another folder.
    QStringList inputs;
    for (int i = 0; i < 300; ++i) inputs << u"in/%1.txt"_s.arg(i);
    // One program converts the same inputs. -d drops their folder, so in/7.txt becomes
    // one/7.txt.html and the first set of documents is not overwritten.
    ASSERT_EQ(run(QStringList{"--no-store", "--fragment", "-d", "one", "--"} << inputs).exitCode,
              0);

    for (int i = 0; i < 300; ++i) {
        const QByteArray document = bytesOf(work(u"in/%1.txt.html"_s.arg(i)));
        // ASSERT stops at the first difference and prints its number, instead of reporting up to
        // 300 of them.
        ASSERT_EQ(document, bytesOf(work(u"one/%1.txt.html"_s.arg(i)))) << i;
        // The number at the start ties each document to its own input. Equal sets alone would not
        // show two texts exchanged in both runs.
        ASSERT_TRUE(document.startsWith(u"File %1 <A HREF=\"http://www.x.com\">"_s.arg(i).toUtf8()))
            << i;
    }
    EXPECT_EQ(entries(folder("config")), QStringList());
    expectNothingLeftInTmp();
}

TEST_F(OptionsForm, FileNamesKeepTheirBytes) {
    // Not valid UTF-8: a name from an older system in Latin-1.
    const QString script =
        u"printf 'x\\n' > $'caf\\xe9.txt' && '%1' --no-store -- $'caf\\xe9.txt' && ls"_s.arg(
            QStringLiteral(QORVEX_BINARY));
    // The name is built by the shell from an escape, so that the byte E9 reaches the program
    // without passing through a QString, which would encode it anew.
    const RunResult result = runPiped({"-c", script}, {}, u"/bin/bash"_s);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // ls gives the raw bytes when it writes to a pipe. The output's name must carry the same E9:
    // one decoded as UTF-8 on the way would come back with a replacement character, or the file
    // would not be found at all.
    EXPECT_EQ(result.out, "caf\xe9.txt\ncaf\xe9.txt.html\n");
}
