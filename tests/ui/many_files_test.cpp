// Several files chosen or dropped at once: each converted beside itself with the window's
// options, one progress for the batch, a summary at the end, and a failure that stops nothing.
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "support/window_fixture.h"
#include "ui/controls.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace {

// Drops or chooses several files and checks that each result matches what a single run writes for
// the same file. SetUp fixes the clock, writes a long and a short input and records the progress
// line whenever events run. The tests start a batch through dropFiles() or the browse button,
// check the summary, and finish with expectBatchDone(), which does the single runs for comparison.
// A last test covers one file, which is only named as the input and not converted.
class ManyFiles : public WindowTest {
protected:
    void SetUp() override {
        // Batch and single run are compared byte for byte, so the time must not move between them.
        controller.setClock([] { return QDateTime(QDate(2026, 3, 3), QTime(15, 7)); });
        load();
        window.optInput[0]->click();  // the boxes' own choices play no part in a batch
        window.optOutput[0]->click();
        window.txtHeader->setText(u"Batch title"_s);
        // Long enough that the run lets events run while it converts.
        QByteArray longText;
        // Each line is 36 bytes with its line end, so the file comes to 72,000 bytes.
        for (int line = 0; line < 2000; ++line)
            longText += "A line of notes at www.example.com\r\n";
        writeFile(u"long.txt"_s, longText);
        writeFile(u"short.txt"_s, "Short notes\r\n");
        services.clipboard = u"kept"_s;
        // value(0) gives an empty string when there are no lines yet, where indexing would be out
        // of range.
        services.duringEvents = [this] { progressSeen << window.picProgress->lines().value(0); };
    }

    void dropFiles(const QStringList& names) {
        QMimeData data;
        QList<QUrl> urls{QUrl::fromLocalFile(dir.path())};  // a folder is passed over
        for (const QString& name : names) urls << QUrl::fromLocalFile(path(name));
        data.setUrls(urls);
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent release(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &release);
        ASSERT_TRUE(release.isAccepted());
    }

    // What the window writes for `name` alone, through the classic single run.
    QByteArray convertedAlone(const QString& name) {
        // A separate output name keeps the batch's own results from being overwritten before they
        // are compared.
        const QString output = path(u"alone.html"_s);
        window.optInput[1]->click();
        window.optOutput[1]->click();
        window.cmbInFile->setEditText(path(name));
        window.cmbOutFile->setEditText(output);
        window.butConvert->click();
        QByteArray html = readFile(u"alone.html"_s);
        // Removing the file stops a later call from reading this result as its own.
        QFile::remove(output);
        window.optInput[0]->click();
        window.optOutput[0]->click();
        return html;
    }

    // Call this last. Its single runs convert again and refill the file boxes, so checks on beeps,
    // summary or boxes must come before it.
    void expectBatchDone() {
        EXPECT_EQ(readFile(u"long.txt.html"_s), convertedAlone(u"long.txt"_s));
        EXPECT_EQ(readFile(u"short.txt.html"_s), convertedAlone(u"short.txt"_s));
        // Equal results could both lack the header; this shows that the window's options reached
        // the document.
        EXPECT_TRUE(readFile(u"short.txt.html"_s).contains("Batch title"));
        EXPECT_TRUE(services.asked.empty());  // no box stopped the batch
        EXPECT_EQ(services.clipboard, u"kept"_s);
        ASSERT_FALSE(progressSeen.isEmpty());
        // The first recorded line belongs to the batch, as the single runs add theirs later.
        // Callers must therefore start a batch of three files with long.txt first.
        EXPECT_EQ(progressSeen.constFirst(), u" Converting file 1 of 3: long.txt"_s);
        EXPECT_FALSE(window.butOpenPage->isVisible());
    }

    QStringList progressSeen;
};

TEST_F(ManyFiles, DroppedFilesConvertEachBesideItselfAndTheSummaryNamesTheMissingOne) {
    // The missing file stands in the middle, so converting short.txt proves the batch went on
    // after the failure.
    dropFiles({u"long.txt"_s, u"gone.txt"_s, u"short.txt"_s});
    const QStringList summary = window.picProgress->lines();
    EXPECT_EQ(summary,
              (QStringList{u" Finished Conversion: 2 of 3 files converted."_s, u" Not converted:"_s,
                           u" gone.txt: Input File "_s + path(u"gone.txt"_s) + u" not found"_s}));
    // One beep for the whole batch, not one per file.
    EXPECT_EQ(services.beeps, 1);
    // The boxes still name what the user last chose for a single run.
    EXPECT_TRUE(window.optInput[0]->isChecked());
    EXPECT_FALSE(QFile::exists(path(u"gone.txt.html"_s)));
    expectBatchDone();
}

TEST_F(ManyFiles, ChosenFilesConvertAndAnOutputThatCannotBeWrittenIsReported) {
    writeFile(u"blocked.txt"_s, "Its document cannot be written\r\n");
    // A folder with the output's name makes opening that file for writing fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"blocked.txt.html"_s));
    dialogs.fileLists.push_back(
        {path(u"long.txt"_s), path(u"blocked.txt"_s), path(u"short.txt"_s)});
    window.optInput[1]->click();
    window.butInBrowse->click();
    const QStringList summary = window.picProgress->lines();
    // The size is asserted first because the lines below index the list.
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary[0], u" Finished Conversion: 2 of 3 files converted."_s);
    EXPECT_TRUE(summary[2].startsWith(u" blocked.txt: "_s)) << summary[2].toStdString();
    expectBatchDone();
}

TEST_F(ManyFiles, OneFileChosenOrDroppedOnlyNamesTheInputAsBefore) {
    dialogs.fileLists.push_back({path(u"short.txt"_s)});
    window.optInput[1]->click();
    window.butInBrowse->click();
    EXPECT_EQ(window.cmbInFile->currentText(), path(u"short.txt"_s));
    EXPECT_EQ(window.cmbOutFile->currentText(), path(u"short.txt.html"_s));

    // Leaving the file choice first shows that the drop itself selects it again.
    window.optInput[0]->click();
    // dropFiles() also adds a folder, which must not turn this single file into a batch.
    dropFiles({u"long.txt"_s});
    EXPECT_TRUE(window.optInput[1]->isChecked());
    EXPECT_EQ(window.cmbInFile->currentText(), path(u"long.txt"_s));
    EXPECT_EQ(window.cmbOutFile->currentText(), path(u"long.txt.html"_s));
    EXPECT_FALSE(QFile::exists(path(u"long.txt.html"_s)));
    EXPECT_FALSE(QFile::exists(path(u"short.txt.html"_s)));
    EXPECT_EQ(services.beeps, 0);
}

}  // namespace
