// The live preview: the same page as Convert, following the window, in memory only.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>

#include "app/window/live_preview.h"
#include "platform/text_codec.h"
#include "support/param_name.h"
#include "support/window_fixture.h"
#include "ui/controls.h"
#include "ui/preview_window.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kWithinMs = 1000;  // well above the preview's delay, only a hang guard

// Tests of the preview beside a loaded window. Those that need an input choose it first and then
// call open().
class Preview : public WindowTest {
protected:
    void SetUp() override {
        // The clock stands still from before start-up, so a preview and a later Convert that use
        // the time see the same moment and can be compared as whole texts.
        controller.setClock([] { return QDateTime(QDate(2026, 3, 3), QTime(15, 7)); });
        load();
    }

    // The name is placed in the test's own directory. The file need not exist.
    void chooseInput(const QString& name) {
        window.optInput[1]->click();
        window.cmbInFile->setEditText(path(name));
    }

    // The button is a toggle, so the preview must be closed when this is called; otherwise the
    // click closes it and the assertion fails. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void open() {
        window.butPreview->click();
        ASSERT_TRUE(controller.preview().isOpen());
    }

    // Dereferences the preview's window, so it may be used only after open().
    qv::PreviewWindow& shown() { return *controller.preview().window(); }

    // Waits for the delayed refresh to show a page holding `text`.
    bool showsSoon(const QString& text) {
        // Runs the event loop while waiting, which the delayed refresh needs, and reads the page
        // afresh at each try. It returns as soon as the text is there.
        return QTest::qWaitFor([&] { return shown().html().contains(text); }, kWithinMs);
    }

    QStringList filesInDir() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        // The settings file is left out, so the list holds just the files that a test or a
        // conversion put there.
        names.removeAll(u"Qorvex.conf"_s);
        return names;
    }
};

TEST_F(Preview, ShowsTheDocumentConvertWritesAndWritesNothingItself) {
    writeFile(u"notes.txt"_s, "Hello at www.example.com\r\n\r\nBye & go\r\n");
    chooseInput(u"notes.txt"_s);
    window.optOutput[1]->click();
    window.cmbOutFile->setEditText(path(u"notes.html"_s));
    open();

    // Checked before Convert is pressed: opening the preview must leave no output file, clipboard
    // text, beep or question behind, although an output file is already chosen.
    EXPECT_EQ(filesInDir(), QStringList{u"notes.txt"_s});
    EXPECT_TRUE(services.clipboard.isEmpty());
    EXPECT_EQ(services.beeps, 0);
    EXPECT_TRUE(services.asked.empty());
    EXPECT_TRUE(shown().lblNotice->isHidden());
    EXPECT_TRUE(shown().browser->toPlainText().contains(u"Bye & go"_s));

    window.butConvert->click();
    QFile written(path(u"notes.html"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The written bytes are decoded first, so the whole document is compared as text, line ends
    // included.
    EXPECT_EQ(shown().html(), qv::FromBytes(written.readAll().toStdString()));

    shown().chkSource->click();
    // The closing tag can be read in the browser's plain text only when the source is shown; in
    // the rendered page it is markup.
    EXPECT_TRUE(shown().browser->toPlainText().contains(u"www.example.com</A>"_s));
    window.butPreview->click();
    EXPECT_FALSE(controller.preview().isOpen());
}

TEST_F(Preview, FollowsOptionsAndInputSoonAfterAChange) {
    writeFile(u"one.txt"_s, "first text\r\n");
    writeFile(u"two.txt"_s, "second text\r\n");
    chooseInput(u"one.txt"_s);
    open();
    ASSERT_TRUE(shown().html().contains(u"first text"_s));

    window.txtHeader->setText(u"A title of my own"_s);
    EXPECT_TRUE(showsSoon(u"A title of my own"_s));

    window.cmbInFile->setEditText(path(u"two.txt"_s));
    EXPECT_TRUE(showsSoon(u"second text"_s));

    // No control changes here: the same file gets new contents, so the preview has to notice the
    // file itself.
    writeFile(u"two.txt"_s, "second text, saved again\r\n");
    EXPECT_TRUE(showsSoon(u"saved again"_s));

    window.cmbInFile->setEditText(path(u"absent.txt"_s));
    // The notice was hidden until now, so its becoming visible marks the refresh for the missing
    // file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().lblNotice->isVisible(); }, kWithinMs));
    EXPECT_EQ(shown().lblNotice->text(),
              u"Input File "_s + path(u"absent.txt"_s) + u" not found"_s);
    EXPECT_TRUE(services.asked.empty());

    // A pipe would never end: the preview does not read it.
    window.cmbInFile->setEditText(u"/dev/zero"_s);
    // The notice is already visible from the missing file, so the wait has to look for the new
    // name in its text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().lblNotice->text().contains(u"/dev/zero"_s); },
                                kWithinMs));
}

TEST_F(Preview, ReadsTheClipboardWithoutChangingIt) {
    window.optInput[0]->click();
    services.clipboard = u"from the clipboard"_s;
    open();
    EXPECT_TRUE(shown().html().contains(u"from the clipboard"_s));
    EXPECT_EQ(services.clipboard, u"from the clipboard"_s);
}

TEST_F(Preview, ALargeInputShowsItsFirstPartAndSaysSo) {
    QByteArray text;
    // The loop ends only once the text is larger than the limit, so the line added after it lies
    // wholly beyond the part that is shown.
    for (int line = 0; text.size() <= qv::LivePreview::kShownBytes; ++line)
        text += "line " + QByteArray::number(line) + " of a long file\r\n";
    text += "the very last line\r\n";
    writeFile(u"long.txt"_s, text);
    chooseInput(u"long.txt"_s);
    open();

    EXPECT_TRUE(shown().lblNotice->isVisible());
    EXPECT_TRUE(shown().lblNotice->text().contains(u"256 KiB"_s));
    EXPECT_TRUE(shown().html().contains(u"line 0 of a long file"_s));
    EXPECT_FALSE(shown().html().contains(u"the very last line"_s));
    // Cutting the input must not cut the page: the document still gets its closing tag.
    EXPECT_TRUE(shown().html().endsWith(u"</HTML>\r\n"_s, Qt::CaseInsensitive));
}

TEST_F(Preview, LinksOpenInTheDesktopsBrowser) {
    services.clipboard = u"see www.example.com"_s;
    window.optInput[0]->click();
    open();
    // Emitting the signal stands in for a click on the link, so the test does not depend on where
    // the link is drawn.
    emit shown().browser->anchorClicked(QUrl(u"http://www.example.com"_s));
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0], QUrl(u"http://www.example.com"_s));
    // The preview still shows its own page and has not followed the link.
    EXPECT_TRUE(shown().html().contains(u"see"_s));
}

TEST_F(Preview, GrabbedBesideTheWindow) {
    writeFile(u"notes.txt"_s, "Hello at www.example.com\r\n\r\nA second paragraph\r\n");
    chooseInput(u"notes.txt"_s);
    showActive();
    open();
    const QDir pictures(QStringLiteral(QORVEX_TEST_TMP));
    EXPECT_GT(shown().x(), window.x());
    // The pictures are for looking at; the test checks only that they could be saved.
    EXPECT_TRUE(window.grab().save(pictures.filePath(u"preview_window.png"_s)));
    EXPECT_TRUE(shown().grab().save(pictures.filePath(u"preview_page.png"_s)));
}

TEST_F(Preview, OpensWholeOnTheScreenWhereverTheWindowIs) {
    showActive();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // At the left corner there is room to the right of the window. At the right edge there is
    // none, so the preview has to find another place and still fit, frame included.
    for (const QPoint corner : {screen.topLeft(), QPoint(screen.right() - window.width(), 0)}) {
        window.move(corner);
        open();
        EXPECT_TRUE(screen.contains(shown().frameGeometry()))
            << "window at " << corner.x() << ": preview at " << shown().x();
        window.butPreview->click();  // closed again
    }
}

TEST_F(Preview, EscapeCtrlWAndCtrlPCloseIt) {
    showActive();
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
          QKeySequence(Qt::CTRL | Qt::Key_P)}) {
        // Each key closes the preview, so it is opened anew for the next one.
        open();
        shown().activateWindow();
        // Shortcuts work only in the active window, so the keys must wait until the preview has
        // become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown()));
        QTest::keySequence(&shown(), keys);
        EXPECT_FALSE(controller.preview().isOpen()) << keys.toString().toStdString();
    }
}

TEST_F(Preview, SourceShowsInAFixedPitchFontOneLineToALine) {
    services.clipboard = u"plain words"_s;
    window.optInput[0]->click();
    open();
    shown().chkSource->setChecked(true);
    EXPECT_TRUE(QFontInfo(shown().browser->font()).fixedPitch());
    EXPECT_EQ(shown().browser->lineWrapMode(), QTextEdit::NoWrap);
    shown().chkSource->setChecked(false);
    // Clearing the box must bring wrapping back, or the rendered page would keep the source's long
    // lines.
    EXPECT_EQ(shown().browser->lineWrapMode(), QTextEdit::WidgetWidth);
}

struct BreakCase {
    const char* name;
    QString html, shown;  // "|" stands for the invisible break opportunity
};

// Needs no window: the function under test takes a text and returns a text.
class PageBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(PageBreaks, LongRunsOfTextMayWrapAndNothingElseChanges) {
    QString expected = GetParam().shown;
    // U+200B, the zero-width space, cannot be seen in a test row. The rows therefore write a bar,
    // which must not occur in their real text.
    expected.replace(u'|', QChar(0x200B));
    EXPECT_EQ(qv::WithBreakOpportunities(GetParam().html), expected);
}

// A run of exactly 80 characters and one that is a character short, to test both sides of the
// limit.
const QString k80 = QString(80, u'x');
const QString k79 = QString(79, u'x');

// A break goes in after each 80 characters when more follow: 161 give breaks after 80 and 160. A
// space restarts the count, so 79 + 79 get none. Characters inside a tag are not counted, as a
// break there would damage the address. An entity counts as one, so 79 and &amp; make 80 and the
// break falls before the x.
INSTANTIATE_TEST_SUITE_P(
    Preview, PageBreaks,
    testing::Values(
        BreakCase{"ShortWordsStayAsTheyAre", u"<P>a few words</P>"_s, u"<P>a few words</P>"_s},
        BreakCase{"EveryEightiethCharacterOfAWord", k80 + k80 + u"x"_s,
                  k80 + u"|"_s + k80 + u"|x"_s},
        BreakCase{"WhiteSpaceStartsAnewRun", k79 + u" "_s + k79, k79 + u" "_s + k79},
        BreakCase{"TagsAreNeverBroken", u"<A HREF=\""_s + k80 + k80 + u"\">x</A>"_s,
                  u"<A HREF=\""_s + k80 + k80 + u"\">x</A>"_s},
        BreakCase{"AnEntityIsOneCharacterAndStaysWhole", k79 + u"&amp;x"_s, k79 + u"&amp;|x"_s},
        BreakCase{"ANulShowsAsTheReplacementCharacter", QString(1, QChar()) + u"a"_s,
                  QString(QChar(0xFFFD)) + u"a"_s}),
    qv::test::RowName());

}  // namespace
