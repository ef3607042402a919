// The page style and its switches read from the store by the built program,
// and pages that come out the same, byte for byte, when SOURCE_DATE_EPOCH
// asks for it.
#include "program_run.h"

namespace {

class PageOptions : public ProgramRun {};

TEST_F(PageOptions, StoredHtml5StyleWithLanguageAndNoCredit) {
    store({{"General/PageStyle", "1"}, {"General/Language", " de-CH "}, {"General/Credit", "0"}});
    writeFile(work("a.txt"), "caf\xE9\n");
    ASSERT_EQ(run({work("a.txt")}).exitCode, 0);
    const std::vector<std::string> lines = LinesOf(bytesOf(work("a.txt.html")));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "<!DOCTYPE html>");
    EXPECT_EQ(lines[1], "<html lang=\"de-CH\">");
    EXPECT_EQ(lines[3], "<meta charset=\"utf-8\">");
    EXPECT_EQ(lines.back(), "</html>");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "<footer>"), 0);
}

// Without a language of its own the page declares the locale's; an empty
// --language declares none, and the classic page never does.
TEST_F(PageOptions, LanguageComesFromTheLocaleUnlessGiven) {
    writeFile(work("a.txt"), "Guten Tag\n");
    const Environment german = {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}};
    struct LanguageCase {
        QStringList arguments;
        Environment environment;
        const char* htmlLine;
    };
    const LanguageCase cases[] = {
        {{"--html5", "-o", "-", "a.txt"}, german, "<html lang=\"de\">"},
        {{"--html5", "-o", "-", "a.txt"}, {{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, "<html>"},
        {{"--html5", "--language", "fr", "-o", "-", "a.txt"}, german, "<html lang=\"fr\">"},
        {{"--html5", "--language", "", "-o", "-", "a.txt"}, german, "<html>"},
    };
    for (const LanguageCase& c : cases) {
        const RunResult result = run(c.arguments, c.environment);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(LinesOf(QByteArray::fromStdString(result.out)).at(1), c.htmlLine)
            << c.arguments.join(u' ').toStdString();
    }
    const RunResult classic = run({"--classic", "-o", "-", "a.txt"}, german);
    EXPECT_EQ(classic.out.find("lang="), std::string::npos);

    // The one-file form reads the locale too.
    store({{"General/PageStyle", "1"}});
    ASSERT_EQ(run({work("a.txt")}, german).exitCode, 0);
    EXPECT_EQ(LinesOf(bytesOf(work("a.txt.html"))).at(1), "<html lang=\"de\">");
}

// Colours that read poorly stay on the page, and the run says so once however
// many files it converts.
TEST_F(PageOptions, PoorContrastIsToldOnceAndKept) {
    writeFile(work("a.txt"), "a\n");
    writeFile(work("b.txt"), "b\n");
    const RunResult result = run({"--html5", "--text-color", "#777777", "--bg-color", "#888888",
                                  "-d", folder("home"), "a.txt", "b.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err,
              "Qorvex: text colour #777777 on #888888 has contrast 1.3:1; 4.5:1 reads well\n");
    EXPECT_NE(bytesOf(folder("home") + "/b.txt.html").indexOf("color:#777777"), -1);
    EXPECT_EQ(
        run({"--classic", "--text-color", "#777777", "--bg-color", "#888888", "-o", "-", "a.txt"})
            .err,
        "");
}

TEST_F(PageOptions, ReproducibleRunsGiveTheSameBytes) {
    store({{"General/OutFormat", "5"}, {"General/GoButton", "1"}, {"General/PageStyle", "1"}});
    writeFile(work("links.txt"), "home http://x.example\nmail a@x.example\n");
    const std::vector<std::pair<QString, QString>> epoch = {{"SOURCE_DATE_EPOCH", "1700000000"}};
    ASSERT_EQ(run({work("links.txt")}, epoch).exitCode, 0);
    const QByteArray first = bytesOf(work("links.txt.html"));
    ASSERT_EQ(run({work("links.txt")}, epoch).exitCode, 0);
    EXPECT_EQ(bytesOf(work("links.txt.html")), first);
    // The moment the epoch names, in UTC, in the C locale the test runs in.
    EXPECT_NE(first.indexOf("Tuesday, 14 November 2023 10:13 PM</p>"), -1) << first.toStdString();

    // Without it, the clock names the form anew every time.
    ASSERT_EQ(run({work("links.txt")}).exitCode, 0);
    const QByteArray clocked = bytesOf(work("links.txt.html"));
    ASSERT_EQ(run({work("links.txt")}).exitCode, 0);
    EXPECT_NE(bytesOf(work("links.txt.html")), clocked);
}

}  // namespace
