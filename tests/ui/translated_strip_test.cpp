// The progress strip and the file dialogs in the window's language: the run's own English lines
// translated, the names they carry kept, and English byte for byte as it always was.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <map>

#include "app/window/run_text.h"
#include "support/window_language.h"
#include "ui/controls.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace {

// The expected texts of one language. The table below fills the members by position and they share
// one type, so two texts swapped by mistake would still compile. In notFound, %1 takes the path of
// the missing file.
struct StripTexts {
    QString writtenToFile, finished, inClipboard, progressStart, batchDone, notConverted, notFound,
        inputFilter;
};

// Keyed by the language code that the tests get as their parameter. A language added to the test
// run needs an entry here, with batchDone worded for one file converted out of two.
const std::map<QString, StripTexts> kStripTexts = {
    {u"en"_s,
     {u" Finished Conversion. HTML document written to file"_s, u" Finished Conversion."_s,
      u" HTML document now in clipboard."_s, u" Progress ... "_s,
      u" Finished Conversion: 1 of 2 files converted."_s, u" Not converted:"_s,
      u" gone.txt: Input File %1 not found"_s, u"Text (*.txt)|*.txt|All (*.*)|*.*"_s}},
    {u"de"_s,
     {u" Umwandlung abgeschlossen. Das HTML-Dokument steht in der Datei"_s,
      u" Umwandlung abgeschlossen."_s, u" Das HTML-Dokument ist jetzt in der Zwischenablage."_s,
      u" Fortschritt ... "_s, u" Umwandlung abgeschlossen: 1 von 2 Dateien umgewandelt."_s,
      u" Nicht umgewandelt:"_s, u" gone.txt: Die Eingabedatei %1 wurde nicht gefunden"_s,
      u"Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*"_s}},
    {u"fr"_s,
     {u" Conversion terminée. Document HTML écrit dans le fichier"_s, u" Conversion terminée."_s,
      u" Le document HTML est maintenant dans le presse-papiers."_s, u" Progression ... "_s,
      u" Conversion terminée : 1 fichier converti sur 2."_s, u" Non convertis :"_s,
      u" gone.txt : Le fichier d’entrée %1 est introuvable"_s,
      u"Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"_s}},
};

// Runs conversions in one window language and records what the strip shows while they are under
// way, since the progress line is gone from the strip by the end.
class TranslatedStrip : public TranslatedWindowTest {
protected:
    // The base set-up comes first, as the rest builds on it. The clock is fixed so that a run does
    // not depend on the time of day, and the recording starts only after load().
    void SetUp() override {
        TranslatedWindowTest::SetUp();
        controller.setClock([] { return QDateTime(QDate(2026, 3, 3), QTime(15, 7)); });
        load();
        // value(0) gives an empty string when the strip has no lines yet, where an indexed access
        // would be out of range.
        services.duringEvents = [this] { firstLinesSeen << window.picProgress->lines().value(0); };
    }

    // at() throws for a language without an entry, so a missing translation cannot pass as an
    // empty text.
    const StripTexts& texts() const { return kStripTexts.at(QString::fromLatin1(GetParam())); }

    QStringList firstLinesSeen;
};

// Two runs in the same window, first file to file and then clipboard to clipboard. The second also
// shows that the lines of the first are replaced.
TEST_P(TranslatedStrip, AFinishedConversionIsToldInTheWindowsLanguage) {
    QByteArray text;
    // 2000 lines of 17 bytes make 34,000 bytes: the check on the recorded lines needs a run long
    // enough to show progress at least once.
    for (int line = 0; line < 2000; ++line) text += "A line of notes\r\n";
    writeFile(u"notes.txt"_s, text);
    window.optInput[1]->click();
    window.optOutput[1]->click();
    window.cmbInFile->setEditText(path(u"notes.txt"_s));
    window.cmbOutFile->setEditText(path(u"notes.html"_s));
    window.butConvert->click();
    EXPECT_EQ(window.picProgress->lines(),
              (QStringList{texts().writtenToFile, u" "_s + path(u"notes.html"_s)}));
    // For a look at how the lines sit in the strip beside Open page.
    window.show();
    // The language code in the name keeps the pictures of the different runs from overwriting each
    // other.
    EXPECT_TRUE(window.grab().save(QStringLiteral(QORVEX_TEST_TMP "/frmMain_finished_%1.png")
                                       .arg(QString::fromLatin1(GetParam()))));
    // The fixed part is escaped because its dots would otherwise match any character. In German
    // the pattern accepts " Fortschritt ... 42%".
    const QRegularExpression progress(
        u"^%1\\d*%$"_s.arg(QRegularExpression::escape(texts().progressStart)));
    // One match is enough, as other lines may be recorded too; a failure prints what was seen.
    EXPECT_FALSE(firstLinesSeen.filter(progress).isEmpty())
        << firstLinesSeen.join(u'|').toStdString();

    window.optInput[0]->click();
    window.optOutput[0]->click();
    services.clipboard = u"words"_s;
    window.butConvert->click();
    EXPECT_EQ(window.picProgress->lines(), (QStringList{texts().finished, texts().inClipboard}));
}

// Choosing two files in the browse dialog starts the batch without a click on Convert. gone.txt is
// never written, so one file succeeds and the other is reported by its full path.
TEST_P(TranslatedStrip, ABatchSummaryAndItsFailuresAreInTheWindowsLanguage) {
    writeFile(u"short.txt"_s, "Short notes\r\n");
    dialogs.fileLists.push_back({path(u"short.txt"_s), path(u"gone.txt"_s)});
    window.optInput[1]->click();
    window.butInBrowse->click();
    EXPECT_EQ(window.picProgress->lines(),
              (QStringList{texts().batchDone, texts().notConverted,
                           texts().notFound.arg(path(u"gone.txt"_s))}));
    // The one-element list also checks that just one dialog asked for files.
    EXPECT_EQ(dialogs.filters, std::vector<QString>{texts().inputFilter});
}

// The names and reasons a line carries come through untouched, even where
// they look like a placeholder or like the next fixed part of the line.
TEST(RunText, NamesAndReasonsAreKeptAndOtherLinesStayAsTheyAre) {
    const WindowLanguage german(u"de"_s);
    ASSERT_TRUE(german.installed());
    // The path with "%2" must not be filled in as a placeholder, and "/t/x not found" must be
    // split at the last " not found". "Finished Conversion. " lacks the leading space of the real
    // line, so it stays English. The system's reason is not translated, and the last case checks
    // that the bytes are read as UTF-8.
    const std::pair<std::string, QString> cases[] = {
        {" Progress ... 42%", u" Fortschritt ... 42%"_s},
        {"Input File /t/a %2.txt could not be read: Permission denied",
         u"Die Eingabedatei /t/a %2.txt lässt sich nicht lesen: Permission denied"_s},
        {"Input File /t/x not found not found",
         u"Die Eingabedatei /t/x not found wurde nicht gefunden"_s},
        {"Qorvex: /a and /b would both be written to /c.html",
         u"Qorvex: /a und /b würden beide nach /c.html geschrieben"_s},
        {" Finished Conversion.\r\n /t/Finished Conversion.",
         u" Umwandlung abgeschlossen.\r\n /t/Finished Conversion."_s},
        {"Finished Conversion. ", u"Finished Conversion. "_s},
        {"caf\xC3\xA9", u"caf\u00E9"_s},
    };
    for (const auto& [english, shown] : cases)
        EXPECT_EQ(qv::TranslatedRunText(english), shown) << english;
}

// Runs both TEST_P tests once per language; the RunText test stands apart and uses German only.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedStrip, kWindowLanguages, LanguageName());

}  // namespace
