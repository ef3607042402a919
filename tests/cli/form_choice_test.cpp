// Which form the argument words take: one file name the old way, or options
// and files; and the options form as a filter when no file is named.

#include "program_run.h"
#include "support/param_name.h"

namespace {

struct FormCase {
    const char* name;
    QStringList arguments;
    QStringList files;  // made in the work folder before the run, each holding "Hello"
    int exitCode;
    const char* made;  // a file the run must make; may be null
    const char* out;   // what standard output must begin with; may be null for nothing
    const char* err;   // what standard error must hold; may be null for nothing
};
void PrintTo(const FormCase& row, std::ostream* out) { *out << row.name; }

class FormChoice : public ProgramRun, public testing::WithParamInterface<FormCase> {};

}  // namespace

TEST_P(FormChoice, FollowsWhatTheWordsName) {
    const FormCase& row = GetParam();
    for (const QString& file : row.files) writeFile(work(file), "Hello\r\n");
    const RunResult result = runProgram(QStringLiteral(QORVEX_BINARY), row.arguments, nullptr);
    EXPECT_EQ(result.exitCode, row.exitCode) << result.err;
    if (row.made != nullptr) {
        EXPECT_TRUE(QFile::exists(work(row.made)))
            << entries(folder("work")).join(", ").toStdString();
    }
    if (row.out == nullptr)
        EXPECT_EQ(result.out, "");
    else
        EXPECT_TRUE(result.out.starts_with(row.out)) << result.out;
    if (row.err == nullptr)
        EXPECT_EQ(result.err, "");
    else
        EXPECT_NE(result.err.find(row.err), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Words, FormChoice,
    testing::Values(
        FormCase{
            "OptionAfterTheFile", {"a.txt", "-o", "-"}, {"a.txt"}, 0, nullptr, "<HTML>", nullptr},
        FormCase{"OptionAfterTheFiles",
                 {"a.txt", "b.txt", "--fragment"},
                 {"a.txt", "b.txt"},
                 0,
                 "b.txt.html",
                 nullptr,
                 nullptr},
        FormCase{"HelpWithAnOption", {"--help", "--no-store"}, {}, 0, nullptr, "Usage:", nullptr},
        // The words spell a file that exists: it is converted the old way.
        FormCase{"WordsNamingAFile",
                 {"-x", "y.txt"},
                 {"-x y.txt"},
                 0,
                 "-x y.txt.html",
                 nullptr,
                 nullptr},
        FormCase{"OneWordNamingAFile",
                 {"-notes.txt"},
                 {"-notes.txt"},
                 0,
                 "-notes.txt.html",
                 nullptr,
                 nullptr},
        // Words without an option stay one name.
        FormCase{"TwoNamesWithoutAnOption",
                 {"a.txt", "b.txt"},
                 {"a.txt", "b.txt"},
                 1,
                 nullptr,
                 nullptr,
                 "Input File a.txt b.txt not found"},
        FormCase{"HelpAmongNames",
                 {"--help", "me"},
                 {},
                 1,
                 nullptr,
                 nullptr,
                 "Input File --help me not found"},
        FormCase{"MissingFileWithAnOption",
                 {"missing.txt", "--fragment"},
                 {},
                 1,
                 nullptr,
                 nullptr,
                 "Qorvex: missing.txt: "}),
    qv::test::RowName());

using Filter = ProgramRun;

TEST_F(Filter, ReadsStandardInputWhenNoFileIsNamed) {
    const QByteArray input = "see www.x.com\r\n";
    const RunResult named = runProgram(QStringLiteral(QORVEX_BINARY), {"--fragment", "-"}, &input);
    const RunResult unnamed = runProgram(QStringLiteral(QORVEX_BINARY), {"--fragment"}, &input);
    ASSERT_EQ(unnamed.exitCode, 0) << unnamed.err;
    EXPECT_EQ(unnamed.err, "");
    EXPECT_NE(unnamed.out.find("http://www.x.com"), std::string::npos) << unnamed.out;
    EXPECT_EQ(unnamed.out, named.out);
    EXPECT_EQ(entries(folder("work")), QStringList());
}

// On a terminal nobody would know the run waits for typing: it says how to
// use it instead.
TEST_F(Filter, OnATerminalSaysHowToUseIt) {
    const RunResult result = runOnTerminal({"--fragment"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.out.find("no input file"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("--help"), std::string::npos) << result.out;
}
