// Converting from the window: file and clipboard ends, progress, messages, and a run's guard.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include "support/window_fixture.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace {

// Runs whole conversions through the window's controls and checks the document, the strip's lines,
// the beeps and message boxes, and the stored settings. A test puts its input in the fixture's
// directory, picks the two ends, presses Convert and reads the results. Index 0 of optInput and
// optOutput is the clipboard, index 1 a file. The scripted services record what a run asks of the
// desktop, and their duringEvents hook is called while a run lets events through, which is how a
// press in mid-run is staged. Settings are read back after the exit path, which stores them.
class Conversion : public WindowTest {
protected:
    void SetUp() override {
        // A fixed clock, set before loading, keeps whatever is taken from it the same from one
        // test run to the next.
        controller.setClock([] { return QDateTime(QDate(2026, 3, 3), QTime(15, 7)); });
        load();
    }

    void chooseFiles(const QString& input, const QString& output) {
        window.optInput[1]->click();
        window.optOutput[1]->click();
        // An empty name clears the box instead of going through path(). For the output, that makes
        // the run write beside the input, as notes.txt.html for notes.txt.
        window.cmbInFile->setEditText(input.isEmpty() ? QString() : path(input));
        window.cmbOutFile->setEditText(output.isEmpty() ? QString() : path(output));
    }

    // The files beside the input, the settings file apart.
    QStringList filesInDir() const {
        // Sorted by name, so that tests can compare the list with a literal one.
        QStringList names = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        names.removeAll(u"Qorvex.conf"_s);
        return names;
    }
};

TEST_F(Conversion, FileToFileShowsWhereTheDocumentWent) {
    writeFile(u"notes.txt"_s, "Hello at www.example.com\r\n\r\nBye\r\n");
    chooseFiles(u"notes.txt"_s, u"notes.html"_s);
    QTest::mouseClick(window.butConvert, Qt::LeftButton);

    const QByteArray html = readFile(u"notes.html"_s);
    EXPECT_TRUE(html.contains("Hello at <A HREF=\"http://www.example.com\">"));
    EXPECT_TRUE(html.endsWith("\r\n"));
    // replace() edits in place, hence the copy of the const html. With the CR LF pairs gone, an LF
    // still found would be one standing alone.
    EXPECT_FALSE(QByteArray(html).replace("\r\n", "").contains('\n'));  // every line ends CR LF
    EXPECT_EQ(window.picProgress->lines(),
              (QStringList{u" Finished Conversion. HTML document written to file"_s,
                           u" "_s + path(u"notes.html"_s)}));
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.asked.empty());
    EXPECT_EQ(services.clipboardReads, 0);
    // The exact list also shows that the run leaves no working file behind.
    EXPECT_EQ(filesInDir(), (QStringList{u"notes.html"_s, u"notes.txt"_s}));
    EXPECT_EQ(window.cmbInFile->itemText(0), path(u"notes.txt"_s));
    EXPECT_EQ(window.cmbOutFile->itemText(0), path(u"notes.html"_s));
}

TEST_F(Conversion, PoorContrastIsToldInTheStripAndKeptOnThePage) {
    writeFile(u"grey.txt"_s, "grey\r\n");
    chooseFiles(u"grey.txt"_s, u"grey.html"_s);
    window.cmbPageStyle->setCurrentIndex(1);
    window.txtTextColor->setText(u"#777777"_s);
    window.txtBGColor->setText(u"#888888"_s);
    window.butConvert->click();

    EXPECT_TRUE(readFile(u"grey.html"_s).contains("color:#777777;background-color:#888888;"));
    // The two greys have relative luminances of about 0.246 and 0.184, so the contrast is (0.246 +
    // 0.05) / (0.184 + 0.05), about 1.26, shown as 1.3. The warning is added after the usual lines
    // and does not stop the page from being written.
    EXPECT_EQ(
        window.picProgress->lines(),
        (QStringList{u" Finished Conversion. HTML document written to file"_s,
                     u" "_s + path(u"grey.html"_s),
                     u" text colour #777777 on #888888 has contrast 1.3:1; 4.5:1 reads well"_s}));
}

TEST_F(Conversion, ClipboardToClipboardGivesTheSameDocumentAsAFile) {
    writeFile(u"same.txt"_s, "caf\xC3\xA9 & tea\r\n");
    chooseFiles(u"same.txt"_s, u"same.html"_s);
    // The file run comes first, as its output is the reference for the clipboard run below.
    window.butConvert->click();

    services.clipboard = u"caf\u00E9 & tea"_s;  // clipboard text gains a final line end
    window.optInput[0]->click();
    window.optOutput[0]->click();
    EXPECT_EQ(services.clipboardReads, 0);  // read when Convert is pressed, never ahead
    window.butConvert->click();

    EXPECT_EQ(services.clipboardReads, 1);
    EXPECT_EQ(services.clipboard.toUtf8(), readFile(u"same.html"_s));
    EXPECT_TRUE(services.clipboard.contains(u"caf\u00E9 &amp; tea"_s));
    EXPECT_EQ(window.picProgress->lines(),
              (QStringList{u" Finished Conversion."_s, u" HTML document now in clipboard."_s}));
    // One beep for each of the two finished runs.
    EXPECT_EQ(services.beeps, 2);
}

TEST_F(Conversion, MissingInputIsReportedInAMessageBoxAndNothingElseHappens) {
    chooseFiles(u"absent.txt"_s, QString());
    window.picProgress->print(u"before"_s);
    window.butConvert->click();
    ASSERT_EQ(services.asked.size(), 1u);
    EXPECT_EQ(services.asked[0].text, u"Input File "_s + path(u"absent.txt"_s) + u" not found"_s);
    EXPECT_EQ(services.asked[0].title, u"Error"_s);
    EXPECT_EQ(services.asked[0].icon, QMessageBox::Warning);
    EXPECT_EQ(services.asked[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(services.beeps, 0);
    // The earlier line survives, so a run that fails on its input does not clear the strip.
    EXPECT_EQ(window.picProgress->lines(), QStringList{u"before"_s});
    EXPECT_TRUE(filesInDir().isEmpty());
}

// Enough lines that the run lets events run several times.
QByteArray LongText() {
    QByteArray text;
    // Each line is 40 characters and a CR LF, so the text comes to 2000 * 42 = 84,000 bytes.
    for (int i = 0; i < 2000; ++i) text += "A line of some forty bytes of plain text\r\n";
    return text;
}

TEST_F(Conversion, ConvertPressedDuringARunIsRefused) {
    writeFile(u"long.txt"_s, LongText());
    chooseFiles(u"long.txt"_s, u"long.html"_s);
    // The hook presses Convert from inside the running conversion, so the click handler is entered
    // a second time before the first call returns.
    services.duringEvents = [this] { window.butConvert->click(); };
    window.butConvert->click();
    // Shows that the hook did run; without it the checks below would pass with nothing pressed.
    EXPECT_GT(services.eventRuns, 1);
    EXPECT_EQ(services.beeps, 1);  // one run finished, none started inside it
    EXPECT_TRUE(services.asked.empty());
    EXPECT_TRUE(readFile(u"long.html"_s).contains("A line of some forty bytes"));
}

TEST_F(Conversion, ExitDuringARunStopsItThenEnds) {
    writeFile(u"long.txt"_s, LongText());
    // An older document at the output path shows whether a stopped run touches it.
    writeFile(u"long.html"_s, "the previous document");
    chooseFiles(u"long.txt"_s, u"long.html"_s);
    services.duringEvents = [this] { window.butExit->click(); };
    window.butConvert->click();
    EXPECT_EQ(services.eventRuns, 1);  // the run stopped at its first yield
    // Exit was pressed inside the run, yet the program ends just once.
    EXPECT_EQ(services.ends, 1);
    EXPECT_EQ(services.beeps, 0);
    EXPECT_EQ(readFile(u"long.html"_s), QByteArray("the previous document"));
    // Nothing half written is left beside the two files.
    EXPECT_EQ(filesInDir(), (QStringList{u"long.html"_s, u"long.txt"_s}));
    EXPECT_EQ(stored(u"Files/In0"_s), path(u"long.txt"_s));  // the exit path ran after the run
}

TEST_F(Conversion, TheStripOffersToOpenThePageJustWritten) {
    writeFile(u"notes.txt"_s, "Hello\r\n");
    EXPECT_TRUE(window.butOpenPage->isHidden());
    chooseFiles(u"notes.txt"_s, QString());  // written beside the input
    window.butConvert->click();
    ASSERT_FALSE(window.butOpenPage->isHidden());
    EXPECT_TRUE(window.grab().save(QStringLiteral(QORVEX_TEST_TMP "/window_open_page.png")));
    EXPECT_TRUE(services.opened.empty());  // offered, never opened unasked

    window.butOpenPage->click();
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0], QUrl::fromLocalFile(path(u"notes.txt.html"_s)));
    EXPECT_TRUE(services.asked.empty());

    services.urlsOpen = false;  // no browser: a beep, and no box
    // The conversion above has beeped already, so the count is taken relative to this point.
    const int beeps = services.beeps;
    window.butOpenPage->click();
    EXPECT_EQ(services.beeps, beeps + 1);
    EXPECT_TRUE(services.asked.empty());

    window.optOutput[0]->click();  // to the clipboard: there is no page to open
    window.butConvert->click();
    EXPECT_TRUE(window.butOpenPage->isHidden());
    window.optOutput[1]->click();
    // The button is still hidden from the clipboard run; a run that fails for want of its input
    // must not bring it back.
    window.cmbInFile->setEditText(path(u"absent.txt"_s));
    window.butConvert->click();
    EXPECT_TRUE(window.butOpenPage->isHidden());
}

}  // namespace

namespace {

// The page style and its switches, set in the window, shape the next run and
// are stored at Exit once changed, and only then.
TEST_F(Conversion, PageStyleControlsReachTheRunAndTheStore) {
    writeFile(u"notes.txt"_s, "Hello\r\n");
    chooseFiles(u"notes.txt"_s, u"notes.html"_s);
    window.cmbPageStyle->setCurrentIndex(1);
    // The spaces are dropped for the page's lang attribute but kept in the stored setting, as the
    // checks below show.
    window.txtLanguage->setText(u" fr "_s);
    qv::SetCheckValue(*window.chkCredit, 0);
    QTest::mouseClick(window.butConvert, Qt::LeftButton);
    const QByteArray html = readFile(u"notes.html"_s);
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\r\n<html lang=\"fr\">\r\n")) << html.toStdString();
    EXPECT_FALSE(html.contains("<footer>"));

    controller.butExit_Click();
    EXPECT_EQ(stored(u"General/PageStyle"_s), u"1"_s);
    EXPECT_EQ(stored(u"General/Language"_s), u" fr "_s);
    EXPECT_EQ(stored(u"General/Credit"_s), u"0"_s);
    EXPECT_FALSE(storedKeys().contains(u"General/TableHeader"_s));
}

// The user's style sheets, typed with any spaces between them, are linked
// in order after the page's rules, which the check box leaves out.
TEST_F(Conversion, StyleSheetControlsReachTheRunAndTheStore) {
    writeFile(u"notes.txt"_s, "Hello\r\n");
    chooseFiles(u"notes.txt"_s, u"notes.html"_s);
    window.cmbPageStyle->setCurrentIndex(1);
    QTest::mouseClick(window.butConvert, Qt::LeftButton);
    // "overflow-wrap" serves as the mark of the page's own rules. It must be seen here first, or
    // its absence further down would prove nothing.
    EXPECT_TRUE(readFile(u"notes.html"_s).contains("overflow-wrap"));

    window.txtStyleSheets->setText(u" a.css \t https://x.example/b&c.css"_s);
    QTest::mouseClick(window.chkDefaultStyle, Qt::LeftButton);
    QTest::mouseClick(window.butConvert, Qt::LeftButton);
    const QByteArray html = readFile(u"notes.html"_s);
    // The links stand after the style element, so at equal specificity the user's rules win. The
    // "&" is escaped in the href but stored as typed.
    EXPECT_TRUE(
        html.contains("</style>\r\n<link rel=\"stylesheet\" href=\"a.css\">\r\n"
                      "<link rel=\"stylesheet\" href=\"https://x.example/b&amp;c.css\">\r\n"
                      "</head>"))
        << html.toStdString();
    EXPECT_FALSE(html.contains("overflow-wrap"));

    controller.butExit_Click();
    EXPECT_EQ(stored(u"General/StyleSheets"_s), u" a.css \t https://x.example/b&c.css"_s);
    EXPECT_EQ(stored(u"General/DefaultStyle"_s), u"0"_s);
}

// The selection box's values are the targets the links would have: the
// punctuation box counts by its tick while this format has it disabled.
TEST_F(Conversion, SelectionBoxValuesFollowTheDisabledPunctuationBox) {
    writeFile(u"links.txt"_s, "see http://example.org/a.\r\n");
    chooseFiles(u"links.txt"_s, u"links.html"_s);
    // This format is the one that writes OPTION values and disables the punctuation box.
    window.cmbFormat->setCurrentIndex(5);
    ASSERT_FALSE(window.chkPunctuation->isEnabled());
    QTest::mouseClick(window.butConvert, Qt::LeftButton);
    // The box is ticked, so the full stop that ends the sentence is left out of the target.
    EXPECT_TRUE(readFile(u"links.html"_s).contains("<OPTION VALUE=\"http://example.org/a\">"));

    // Set directly, because a disabled check box ignores mouse clicks.
    qv::SetCheckValue(*window.chkPunctuation, 0);
    QTest::mouseClick(window.butConvert, Qt::LeftButton);
    EXPECT_TRUE(readFile(u"links.html"_s).contains("<OPTION VALUE=\"http://example.org/a.\">"));
}

}  // namespace
