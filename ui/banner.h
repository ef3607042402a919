// The banner line, its "Disable banners" box, and the links to the project.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

class QUrl;

namespace qv {

class frmMain;
class Services;

// The 16 colours of the classic text-mode palette, numbered 0 (black) to 15
// (white).
inline constexpr std::array<QColor, 16> kBannerPalette = {
    QColor{0, 0, 0},       QColor{0, 0, 128},   QColor{0, 128, 0},   QColor{0, 128, 128},
    QColor{128, 0, 0},     QColor{128, 0, 128}, QColor{128, 128, 0}, QColor{192, 192, 192},
    QColor{128, 128, 128}, QColor{0, 0, 255},   QColor{0, 255, 0},   QColor{0, 255, 255},
    QColor{255, 0, 0},     QColor{255, 0, 255}, QColor{255, 255, 0}, QColor{255, 255, 255},
};

// The text colour on banner colour `background` (palette numbers): the
// opposite colour 15 - background where it reads, else black or white,
// whichever reads better. Half the opposite pairs read poorly or not at all.
int BannerTextColour(int background);

// The banner's lines, shown one per tick in this order, the heading first.
// What follows the heading is what the maker really offers besides the
// window: nothing here may promise a product that does not exist. They are
// shown in the window's language (Banner::tr).
inline constexpr std::array<const char*, 4> kBannerLines = {
    QT_TRANSLATE_NOOP("qv::Banner", "Also available from the same author"),
    QT_TRANSLATE_NOOP("qv::Banner", "Command line: converts files with no window"),
    QT_TRANSLATE_NOOP("qv::Banner", "The manual: every option, under Help or F1"),
    QT_TRANSLATE_NOOP("qv::Banner", "quorvel.example: web site and e-mail support"),
};

// The seed of the banner's colours for one tick. The program reads the clock;
// tests pass fixed seeds.
using SeedSource = std::function<std::uint32_t()>;
std::uint32_t ClockSeed();

// The timer's tick (the font list, once, and the next banner line in new
// colours), the "Disable banners" box, and the banner and About links.
class Banner : public QObject {
    Q_OBJECT
public:
    Banner(frmMain& window, Services& services, SeedSource seed = ClockSeed,
           QObject* parent = nullptr);

public slots:
    void Timer1_Timer();
    void chkBanner_Click();
    void lblBanner_Click();
    void lblWeb_Click();
    void lblEmail_Click();

private:
    // Adds the desktop's fonts to cmbFonts, in sorted order, letting the
    // window's events run after every fifth.
    void fillFontList();
    // Draws a palette colour from a generator reseeded for this tick.
    int drawPaletteIndex();
    // Hands `url` to the desktop; tells the user when nothing can open it.
    void open(const QUrl& url);

    frmMain& m_window;
    Services& m_services;
    SeedSource m_seed;
    std::mt19937 m_generator;
    int m_counter = 0;           // the line shown last, 0 before the first tick
    bool m_fontsFilled = false;  // set when the fill starts: a tick during it adds nothing
};

// The addresses the links open: the project's home page, and a new mail to its
// support address with the program's name as the subject.
QUrl HomePageUrl();
QUrl SupportMailUrl();

}  // namespace qv
