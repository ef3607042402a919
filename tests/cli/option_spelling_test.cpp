// The spellings users type for an option mean what the option's own name
// means, and a value the page cannot use is named on stderr.
#include "program_run.h"
#include "support/param_name.h"

namespace {

struct SpellingCase {
    const char* name;
    QStringList alias;
    QStringList canonical;
    const char* shown;  // in the document the alias gives
};
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand beside
// SpellingCase.
void PrintTo(const SpellingCase& row, std::ostream* out) { *out << row.name; }

const QByteArray kText = "a;b\r\n";

class OptionSpelling : public ProgramRun, public testing::WithParamInterface<SpellingCase> {
protected:
    // Both spellings get the same text and the same two leading options. Stored values cannot
    // colour the result, and without the credit no clock reading can make the two runs differ.
    RunResult convert(const QStringList& options) const {
        return runProgram(QStringLiteral(QORVEX_BINARY),
                          QStringList{"--no-store", "--no-credit"} << options << "-", &kText);
    }
};

}  // namespace

TEST_P(OptionSpelling, MeansWhatTheOptionsNameMeans) {
    const SpellingCase& row = GetParam();
    const RunResult alias = convert(row.alias);
    const RunResult canonical = convert(row.canonical);
    ASSERT_EQ(alias.exitCode, 0) << alias.err;
    EXPECT_EQ(alias.err, "");
    // Equal pages would also come from two options that do nothing, so the check after this one
    // looks for the option's effect.
    EXPECT_EQ(alias.out, canonical.out);
    EXPECT_NE(alias.out.find(row.shown), std::string::npos) << alias.out;
}

// In NoCenter, --centre followed by --no-center must give the page of --no-centre alone. The
// separator rows cut "a;b" at the semicolon, so that "b" gets a cell of its own.
INSTANTIATE_TEST_SUITE_P(
    Aliases, OptionSpelling,
    testing::Values(SpellingCase{"Center", {"--center"}, {"--centre"}, "<DIV ALIGN='center'>"},
                    // The later flag wins, whichever spelling each has.
                    SpellingCase{"NoCenter", {"--centre", "--no-center"}, {"--no-centre"}, "<BODY"},
                    SpellingCase{"Semicolon",
                                 {"-f", "table", "--separator", "semicolon"},
                                 {"-f", "table", "--separator", "semi-colon"},
                                 "<TD>b </TD>"},
                    SpellingCase{"SemicolonInCapitals",
                                 {"-f", "table", "--separator", "SemiColon"},
                                 {"-f", "table", "--separator", "semi-colon"},
                                 "<TD>b </TD>"},
                    SpellingCase{
                        "FontColour", {"--font-colour", "teal"}, {"--font-color", "teal"}, "teal"},
                    SpellingCase{"BGColour",
                                 {"--html5", "--bg-colour", "aqua"},
                                 {"--html5", "--bg-color", "aqua"},
                                 "aqua"}),
    qv::test::RowName());

using DroppedValue = ProgramRun;

TEST_F(DroppedValue, AColourTheHtml5PageLeavesOutIsNamed) {
    const QByteArray text = "Hello\r\n";
    const QString program = QStringLiteral(QORVEX_BINARY);
    // A CSS hex colour has three, four, six or eight digits, and #12345 has five. The text colour
    // teal is a valid name and serves as the contrast.
    const RunResult dropped = runProgram(
        program, {"--no-store", "--html5", "--font-color", "#12345", "--text-color", "teal", "-"},
        &text);
    EXPECT_EQ(dropped.exitCode, 0);
    // The whole of stderr is compared, so a message about teal would fail the test too.
    EXPECT_EQ(dropped.err,
              "Qorvex: --font-color '#12345' is no colour; the HTML5 page leaves it out\n");
    EXPECT_EQ(dropped.out.find("#12345"), std::string::npos);

    // The classic page writes the value as given: nothing is dropped there.
    const RunResult classic =
        runProgram(program, {"--no-store", "--font-color", "#12345", "-"}, &text);
    EXPECT_EQ(classic.err, "");
    EXPECT_NE(classic.out.find("COLOR=\"#12345\""), std::string::npos);
}
