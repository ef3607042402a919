// The bash completion offers the program's options, format names, list types and files.
#include "program_run.h"
#include "support/format_names.h"

namespace {

struct CompletionCase {
    QStringList words;    // the command line so far, the word being completed last
    std::string offered;  // the completions in byte order, each followed by a space
};

}  // namespace

// Completion runs in a fresh bash for each case, so no shell state passes from one case to the
// next.
class Completion : public ProgramRun {
protected:
    // Completes the last of `words` as bash would, in the work folder.
    std::string complete(const QStringList& words) const {
        // Fills the two variables bash hands a completion function: COMP_WORDS holds the whole
        // line and COMP_CWORD the index of its last word. For the words "-f" and "l" the program
        // is word 0 and COMP_CWORD is 2. With nothing offered printf still prints one empty line,
        // which tr turns into a single space.
        const QString script =
            QStringLiteral(
                "source '%1' && COMP_WORDS=(\"$@\") && COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) && "
                "_qorvex && printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort | tr '\\n' ' '")
                .arg(QStringLiteral(QORVEX_COMPLETION));
        // The word "bash" after the script becomes $0, so "$@" starts at the program's path.
        return runBash(QStringList{} << "-c" << script << "bash" << QStringLiteral(QORVEX_BINARY)
                                     << words,
                       QStringLiteral("/bin/bash"))
            .out;
    }

    RunResult runBash(const QStringList& arguments, const QString& program) const {
        QProcess process;
        process.setWorkingDirectory(folder("work"));
        process.start(program, arguments);
        RunResult result;
        // A wait that fails marks the test failed without ending it, and the caller gets a result
        // with empty output.
        if (!process.waitForFinished(30000)) {
            ADD_FAILURE() << "bash did not end";
            return result;
        }
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput().toStdString();
        return result;
    }
};

TEST_F(Completion, OffersOptionsValuesAndFiles) {
    // All three names begin with "n", so completing "n" shows which kinds are offered: only the
    // folder after "-d", all three after "--", and none after "--language".
    writeFile(work("notes.txt"), "x");
    writeFile(work("numbers.csv"), "x");
    QDir(folder("work")).mkdir("nested");
    for (const CompletionCase& c : {
             CompletionCase{
                 {"--fo"}, "--font-color --font-colour --font-face --font-size --footer --format "},
             CompletionCase{{"--keep"}, "--keep-folders --keep-punctuation "},
             CompletionCase{{"-f", "l"}, "linefeeds links list "},
             CompletionCase{{"--format", ""}, qv::test::SortedFormatNames()},
             CompletionCase{{"--list-type", ""}, "ordered unordered "},
             CompletionCase{{"--separator", ""}, "comma semi-colon tab "},
             CompletionCase{{"--target", "_"}, "_blank _parent _self _top "},
             CompletionCase{{"--cen"}, "--center --centre "},
             CompletionCase{{"--title", ""}, " "},
             CompletionCase{{"--language", "n"}, " "},
             CompletionCase{{"-d", "n"}, "nested "},
             CompletionCase{{"--", "n"}, "nested notes.txt numbers.csv "},
         }) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        EXPECT_EQ(complete(c.words), c.offered);
    }
}
