// -d's folder is made as needed, and --keep-folders mirrors each input's
// folder under it.
#include "program_run.h"

using OutputFolder = ProgramRun;

// Each run writes three pages, first into one flat folder and then into mirrored ones, from the
// same inputs, so the two results can be compared.
TEST_F(OutputFolder, IsMadeWithItsParentsAndMirrorsTheInputsFolders) {
    writeFile(work("notes/sub/n1.txt"), "One\r\n");
    writeFile(work("notes/n2.txt"), "Two\r\n");
    writeFile(work("top.txt"), "Top\r\n");
    const QStringList inputs{"notes/sub/n1.txt", "notes/n2.txt", "top.txt"};

    const RunResult flat = run(QStringList{"--no-store", "-d", "flat/deep"} << inputs);
    ASSERT_EQ(flat.exitCode, 0) << flat.err;
    // Flat naming drops the input's folder and adds .html to the file name, so notes/sub/n1.txt
    // becomes flat/deep/n1.txt.html and nothing else may appear beside it.
    EXPECT_EQ(entries(work("flat/deep")),
              (QStringList{"n1.txt.html", "n2.txt.html", "top.txt.html"}));

    const RunResult kept =
        run(QStringList{"--no-store", "--keep-folders", "-d", "pages"} << inputs);
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(flat.out + flat.err + kept.out + kept.err, "");
    // bytesOf gives an empty array for a file it cannot open, so two absent pages would compare
    // equal; the listing of flat/deep above is what shows that one exists.
    EXPECT_EQ(bytesOf(work("pages/notes/sub/n1.txt.html")), bytesOf(work("flat/deep/n1.txt.html")));
    EXPECT_EQ(entries(work("pages")), (QStringList{"notes", "top.txt.html"}));
    EXPECT_EQ(entries(work("pages/notes")), (QStringList{"n2.txt.html", "sub"}));
}

TEST_F(OutputFolder, RefusalsTouchNoFile) {
    writeFile(work("top.txt"), "Top\r\n");
    writeFile(work("blocker"), "a file where a folder would go\r\n");
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // The cases share one work folder, so anything a case leaves behind also fails the cases after
    // it. The last message stops after the path because the reason that follows is not pinned.
    for (const Case& c : {
             Case{{"--keep-folders", "-d", "p", "--", "top.txt", work("top.txt")},
                  "an absolute path cannot keep its folder"},
             Case{{"--keep-folders", "-d", "p", "top.txt", "../work/top.txt"},
                  "a path with '..' cannot keep its folder"},
             Case{{"--keep-folders", "top.txt"}, "--keep-folders keeps each input's folder"},
             Case{{"-d", "blocker/p", "top.txt"}, "Qorvex: blocker/p: "},
         }) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // The first two cases also name a good input, top.txt. The missing folder p shows that the
        // whole run is refused before that input is converted.
        EXPECT_EQ(entries(folder("work")), (QStringList{"blocker", "top.txt"}));
    }
}
