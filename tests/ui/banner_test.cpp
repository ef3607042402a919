// The banner's lines and colours, the font list it fills, its box, and the links to the project.
#include "ui/banner.h"

#include <QDir>
#include <QFontDatabase>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>
#include <map>

#include "support/param_name.h"
#include "support/scripted_services.h"
#include "support/window_fixture.h"
#include "support/window_language.h"
#include "ui/check_value.h"
#include "ui/contrast.h"
#include "ui/controls.h"
#include "ui/font_list.h"
#include "ui/frm_main.h"
#include "ui/layout_table.h"
#include "ui/picture_box.h"

using namespace Qt::StringLiterals;

namespace {

// Both colours are read from the label's palette, not from its pixels, so the tests need not show
// or paint the window.
QColor Background(const QWidget& banner) { return banner.palette().color(QPalette::Window); }
QColor Text(const QWidget& banner) { return banner.palette().color(QPalette::WindowText); }

// Gives the colour's place in the palette, or -1 for a colour outside it; callers must rule out -1
// before they use the result as a subscript.
int PaletteIndex(const QColor& colour) {
    const auto found = std::find(qv::kBannerPalette.begin(), qv::kBannerPalette.end(), colour);
    return found == qv::kBannerPalette.end() ? -1
                                             : static_cast<int>(found - qv::kBannerPalette.begin());
}

// The comparison is strictly "less than", so neighbours that differ only in case count as sorted
// in either order.
bool SortedIgnoringCase(const QStringList& names) {
    return std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

QStringList Entries(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
    return entries;
}

// The window with its banner alone, over a seed the test chooses.
class BannerTest : public testing::Test {
protected:
    ScriptedServices services;
    qv::frmMain window;
    std::uint32_t seed = 1;
    // Declared last because it holds on to the window, the services and the seed, and so is also
    // destroyed before them. The lambda reads the member at each call, so a test that assigns a
    // new seed changes what the next tick gets.
    qv::Banner banner{window, services, [this] { return seed; }};
};

TEST_F(BannerTest, ShowsTheHeadingFirstThenTheOtherLinesInTurn) {
    QStringList shown;
    const QDir pictures(QStringLiteral(QORVEX_TEST_TMP));
    for (int tick = 0; tick < 6; ++tick) {
        banner.Timer1_Timer();
        shown << window.lblBanner->text();
        const int room = window.lblBanner->contentsRect().width();
        EXPECT_LE(window.lblBanner->fontMetrics().horizontalAdvance(shown.back()), room)
            << shown.back().toStdString();
        // The pictures are only for looking at; the result of saving is not checked, so a failed
        // save fails no test.
        window.lblBanner->grab().save(pictures.filePath(u"m_banner%1.png"_s.arg(tick)));
    }
    const auto line = [](std::size_t n) { return QString::fromUtf8(qv::kBannerLines.at(n)); };
    EXPECT_EQ(shown, (QStringList{u"Also available from the same author"_s, line(1), line(2),
                                  line(3), line(0), line(1)}));
}

// In each of the window's languages the announcement and every line the
// banner shows are translated and fit the box.
class BannerIn : public LanguageOfTheParameter,
                 public BannerTest,
                 public testing::WithParamInterface<const char*> {};

TEST_P(BannerIn, EveryLineIsInTheWindowsLanguageAndFitsTheBox) {
    const bool english = QString::fromLatin1(GetParam()) == u"en"_s;
    // The language base is built before BannerTest, so the translation is in place when the window
    // takes its texts. Without this check a missing translation would show up only as a row of
    // lines left in English.
    ASSERT_TRUE(english || language.installed()) << "no translation built for " << GetParam();
    // The text before the first tick is the announcement, so entry 0 pairs with the literal below
    // and entry n + 1 with line n of the banner's list.
    QStringList shown{window.lblBanner->text()};
    QStringList inEnglish{u"Quorvel turns plain text into web pages"_s};
    for (const char* line : qv::kBannerLines) {
        banner.Timer1_Timer();
        shown << window.lblBanner->text();
        inEnglish << QString::fromUtf8(line);
    }
    const int room = window.lblBanner->contentsRect().width();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        EXPECT_LE(window.lblBanner->fontMetrics().horizontalAdvance(shown[i]), room)
            << shown[i].toStdString();
        // This checks both ways: in English each text must equal its source, and in another
        // language each must differ from it. A translation that happens to be identical to the
        // English therefore fails.
        EXPECT_EQ(shown[i] == inEnglish[i], english) << shown[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BannerIn, kWindowLanguages, LanguageName{});

// Under its heading the banner names what the maker offers, each line one
// offer; the site it names is the one a click on the banner opens.
TEST(BannerLines, EachLineUnderTheHeadingNamesAnOffer) {
    const auto line = [](std::size_t n) { return QString::fromUtf8(qv::kBannerLines.at(n)); };
    EXPECT_TRUE(line(1).startsWith(u"Command line"_s));
    EXPECT_TRUE(line(2).contains(u"manual"_s));
    EXPECT_TRUE(line(3).startsWith(qv::HomePageUrl().host() + u":"_s));
    EXPECT_EQ(qv::SupportMailUrl().path().section(u'@', 1), qv::HomePageUrl().host());
}

TEST_F(BannerTest, ColoursArePalettePairsThatRead) {
    std::map<int, int> textOn;  // background index -> text index
    // The loop counts with the fixture's own member, not a local variable, because that is what
    // the banner's lambda reads at each tick.
    for (seed = 0; seed < 256; ++seed) {
        banner.Timer1_Timer();
        const int background = PaletteIndex(Background(*window.lblBanner));
        const int text = PaletteIndex(Text(*window.lblBanner));
        // These two stop the test at a colour outside the palette, since -1 turned into an
        // unsigned subscript below would read far out of range.
        ASSERT_GE(background, 0) << "seed " << seed;
        ASSERT_GE(text, 0) << "seed " << seed;
        EXPECT_GE(qv::ContrastRatio(Background(*window.lblBanner), Text(*window.lblBanner)), 4.5)
            << background << " on " << text;
        // The opposite colour wherever it reads.
        if (qv::ContrastRatio(qv::kBannerPalette[static_cast<std::size_t>(background)],
                              qv::kBannerPalette[static_cast<std::size_t>(15 - background)]) >=
            4.5) {
            EXPECT_EQ(text, 15 - background);
        }
        textOn[background] = text;
    }
    // The lookups below rely on this: for a background that never came up, the map's subscript
    // would insert index 0 and the test would compare a colour that was never shown.
    EXPECT_EQ(textOn.size(), 16u) << "the seeds should reach the whole palette";
    // White on black, as ever; black on light grey, where grey would not read.
    EXPECT_EQ(qv::kBannerPalette[static_cast<std::size_t>(textOn[0])], QColor(Qt::white));
    EXPECT_EQ(qv::kBannerPalette[static_cast<std::size_t>(textOn[7])], QColor(Qt::black));
    // Teal on red, once 1.19 : 1, now reads.
    EXPECT_EQ(qv::kBannerPalette[static_cast<std::size_t>(textOn[12])], QColor(Qt::black));
}

// The same seed must give the same background on both ticks. Colours drawn from a sequence that
// runs on from tick to tick would not be tied to the seed in this way.
TEST_F(BannerTest, ReseedsForEveryTick) {
    seed = 42;
    banner.Timer1_Timer();
    const QColor first = Background(*window.lblBanner);
    banner.Timer1_Timer();
    EXPECT_EQ(Background(*window.lblBanner), first);
}

TEST_F(BannerTest, FirstTickFillsTheFontListOnceAndSorted) {
    // The text is set before the fill so that the end of the test can tell whether adding entries
    // has overwritten the user's font.
    window.cmbFonts->setEditText(u"Stored Face"_s);
    std::vector<int> countsWhileEventsRun;
    // The callback runs inside the first tick, each time the fill lets events run. It notes how
    // many fonts are in by then and ticks again, as a timer could; if that nested tick started a
    // second fill, the counts and the final size would be wrong.
    services.duringEvents = [&] {
        countsWhileEventsRun.push_back(window.cmbFonts->count());
        banner.Timer1_Timer();  // a tick meanwhile adds nothing
    };
    banner.Timer1_Timer();
    const QStringList families = qv::DesktopFontFamilies();
    ASSERT_FALSE(families.isEmpty());
    const QStringList entries = Entries(*window.cmbFonts);
    EXPECT_EQ(entries.size(), families.size());
    EXPECT_TRUE(SortedIgnoringCase(entries)) << entries.join(u", "_s).toStdString();
    EXPECT_EQ(window.cmbFonts->currentText(), u"Stored Face"_s);
    // Events run after the first font and after every fifth one from there.
    std::vector<int> expected;
    // With 12 families, for example, the expected counts are 1, 6 and 11.
    for (int count = 1; count <= families.size(); count += 5) expected.push_back(count);
    EXPECT_EQ(countsWhileEventsRun, expected);

    // The callback refers to locals of this test, while the services live on in the fixture, so it
    // is removed before those locals go. The tick that follows shows that a later one leaves the
    // list as it is.
    services.duringEvents = nullptr;
    banner.Timer1_Timer();
    EXPECT_EQ(Entries(*window.cmbFonts), entries);
}

TEST(FontFamilies, PlainNamesEachOnce) {
    // Nine names become six. A bracketed suffix is dropped together with the space before it, and
    // names equal but for case are merged under the first spelling. "[odd]" stays, as nothing
    // would be left of it without its brackets. The order is that of first appearance, not the
    // alphabet: Noto Sans Mono stays ahead of Nimbus Sans.
    const QStringList fromDatabase{u"C059 [urw]"_s,         u"C059 [UKWN]"_s, u"D050000L [URW ]"_s,
                                   u"DejaVu Sans"_s,        u"dejavu sans"_s, u"Noto Sans Mono"_s,
                                   u"Nimbus Sans [UKWN]"_s, u"Nimbus Sans"_s, u"[odd]"_s};
    EXPECT_EQ(qv::PlainFamilyNames(fromDatabase),
              (QStringList{u"C059"_s, u"D050000L"_s, u"DejaVu Sans"_s, u"Noto Sans Mono"_s,
                           u"Nimbus Sans"_s, u"[odd]"_s}));
}

TEST_F(BannerTest, TheLoadingNoticeGoesOnceTheFontsAreIn) {
    window.picProgress->print(u"earlier"_s);
    window.picProgress->print(qv::FontsLoadingNotice());
    banner.Timer1_Timer();
    // Only the notice goes; a line printed before it must stay on the strip.
    EXPECT_EQ(window.picProgress->lines(), QStringList{u"earlier"_s});
}

// The value is the box's state as a number: 0 clear, 1 ticked, 2 greyed. The height is the
// window's outer one, frame included; the two heights used, 6215 and 5780, differ by 435 twips,
// which is the height of the banner.
struct BoxCase {
    std::string name;
    int value;
    bool shown;
    int windowHeightTwips;
};

class BannerBox : public BannerTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(BannerBox, HidesOrShowsTheBannerAndSetsTheWindowHeight) {
    window.show();
    // The native window and its frame can be measured only once the window has been shown, so the
    // wait comes before the first geometry is taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.windowHandle()->frameGeometry();
    // From the other state, so that the box's value changes.
    qv::SetCheckValue(*window.chkBanner, GetParam().shown ? 1 : 0);
    qv::SetCheckValue(*window.chkBanner, GetParam().value);
    EXPECT_EQ(window.lblBanner->isVisible(), GetParam().shown);
    EXPECT_EQ(window.lblBanner->height(), GetParam().shown ? qv::TwipsToPixels(435) : 0);
    // The banner keeps its top edge even at height 0, so showing it again needs no new position.
    EXPECT_EQ(window.lblBanner->y(), qv::TwipsToPixels(5280));
    const QRect outer = window.windowHandle()->frameGeometry();
    EXPECT_EQ(outer.height(), qv::TwipsToPixels(GetParam().windowHeightTwips));
    // Only the height may change: the window keeps its width and does not move on the screen.
    EXPECT_EQ(outer.width(), before.width());
    EXPECT_EQ(outer.topLeft(), before.topLeft());
}

// A greyed box counts as clear: the banner shows.
INSTANTIATE_TEST_SUITE_P(BannerTest, BannerBox,
                         testing::Values(BoxCase{"Ticked", 1, false, 5780},
                                         BoxCase{"Clear", 0, true, 6215},
                                         BoxCase{"Greyed", 2, true, 6215}),
                         qv::test::RowName());

struct LinkCase {
    std::string name;
    // A pointer to a member, because the cases are built before any window exists; clickLink
    // applies it to the window of the running test.
    qv::ClickLabel* qv::frmMain::*link;
    QString url;
};

class Links : public BannerTest, public testing::WithParamInterface<LinkCase> {
protected:
    // The About tab is selected first so that the labels on it can be clicked. A failed wait
    // returns from this helper only, not from the test; the size checks in the callers then stop
    // it, as nothing has been clicked.
    void clickLink() {
        window.SSTab1->setCurrentIndex(qv::frmMain::TabAbout);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.*GetParam().link, Qt::LeftButton);
    }
};

TEST_P(Links, HandTheAddressToTheDesktop) {
    clickLink();
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0].toString(), GetParam().url);
    EXPECT_TRUE(services.asked.empty());
}

TEST_P(Links, SayWhenNothingCanOpenTheAddress) {
    // The scripted service still records the address but answers false, which is what has to bring
    // up the message.
    services.urlsOpen = false;
    clickLink();
    ASSERT_EQ(services.asked.size(), 1u);
    const qv::Message& message = services.asked[0];
    // The message must spell out the address, so that the user can still open it by hand.
    EXPECT_TRUE(message.text.contains(GetParam().url)) << message.text.toStdString();
    EXPECT_EQ(message.title, u"Quorvel"_s);
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_EQ(message.buttons, QMessageBox::Ok);
}

INSTANTIATE_TEST_SUITE_P(
    BannerTest, Links,
    testing::Values(LinkCase{"Banner", &qv::frmMain::lblBanner, u"https://quorvel.example/"_s},
                    LinkCase{"Web", &qv::frmMain::lblWeb, u"https://quorvel.example/"_s},
                    LinkCase{"Email", &qv::frmMain::lblEmail,
                             u"mailto:support@quorvel.example?Subject=Quorvel"_s}),
    qv::test::RowName());

using BannerStartup = WindowTest;

TEST_F(BannerStartup, StoredDisableHidesTheBannerBeforeTheWindowShows) {
    // The setting has to be stored before load(), which is when the window reads it.
    store(u"General/BannerDisabled"_s, u"1"_s);
    load();
    // This asks isHidden because isVisible is false for every child of a window not yet shown, and
    // would pass without the setting.
    EXPECT_TRUE(window.lblBanner->isHidden());
    EXPECT_EQ(window.lblBanner->height(), 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Sized before the window system framed it, the window still opens at
    // the outer height the box gives.
    const int height = qv::TwipsToPixels(5780);
    // The frame can arrive after the window is exposed, so the test waits for the outer height to
    // settle at the value of the ticked case above, and does not measure it just once.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window.windowHandle()->frameGeometry().height() == height;
    })) << window.windowHandle()->frameGeometry().height();
}

}  // namespace
