#include "ui/banner.h"

#include <QTimer>
#include <QUrl>
#include <chrono>

#include "convert/product_info.h"
#include "convert/version.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "ui/check_value.h"
#include "ui/contrast.h"
#include "ui/controls.h"
#include "ui/font_list.h"
#include "ui/frm_main.h"
#include "ui/layout_table.h"
#include "ui/picture_box.h"
#include "ui/window_size.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr int kFontsPerYield = 5;
constexpr int kWindowMarginTwips = 500;  // below the banner, or where it would be

// Inserts `item` where the box's list stays sorted, letter case aside.
void InsertSorted(QComboBox& box, const QString& item) {
    int low = 0;
    int high = box.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (QString::compare(box.itemText(middle), item, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    box.insertItem(low, item);
}

void SetBannerColours(QWidget& banner, const QColor& background, const QColor& text) {
    QPalette palette = banner.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    banner.setPalette(palette);
    banner.setAutoFillBackground(true);
}

}  // namespace

int BannerTextColour(int background) {
    const auto colour = [](int index) { return kBannerPalette[static_cast<std::size_t>(index)]; };
    if (ContrastRatio(colour(background), colour(15 - background)) >= kReadableContrast)
        return 15 - background;
    constexpr int kBlack = 0;
    constexpr int kWhite = 15;
    return ContrastRatio(colour(background), colour(kBlack)) >=
                   ContrastRatio(colour(background), colour(kWhite))
               ? kBlack
               : kWhite;
}

std::uint32_t ClockSeed() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

QUrl HomePageUrl() { return QUrl(FromBytes(HomePageAddress)); }

QUrl SupportMailUrl() {
    QUrl url;
    url.setScheme(u"mailto"_s);
    url.setPath(FromBytes(SupportMailAddress));
    url.setQuery(u"Subject=Quorvel"_s);
    return url;
}

Banner::Banner(frmMain& window, Services& services, SeedSource seed, QObject* parent)
    : QObject(parent), m_window(window), m_services(services), m_seed(std::move(seed)) {
    connect(window.Timer1, &QTimer::timeout, this, &Banner::Timer1_Timer);
    connect(window.chkBanner, &QCheckBox::stateChanged, this, &Banner::chkBanner_Click);
    connect(window.lblBanner, &ClickLabel::clicked, this, &Banner::lblBanner_Click);
    connect(window.lblWeb, &ClickLabel::clicked, this, &Banner::lblWeb_Click);
    connect(window.lblEmail, &ClickLabel::clicked, this, &Banner::lblEmail_Click);
}

void Banner::Timer1_Timer() {
    if (!m_fontsFilled && m_window.cmbFonts->count() < 2) fillFontList();
    const int v = drawPaletteIndex();
    SetBannerColours(*m_window.lblBanner, kBannerPalette[static_cast<std::size_t>(v)],
                     kBannerPalette[static_cast<std::size_t>(BannerTextColour(v))]);
    m_counter = m_counter % static_cast<int>(kBannerLines.size()) + 1;
    m_window.lblBanner->setText(tr(kBannerLines[static_cast<std::size_t>(m_counter - 1)]));
}

void Banner::fillFontList() {
    // Filled once: a desktop with a single font would otherwise get it again
    // on every tick, and a tick that comes while events run adds nothing.
    m_fontsFilled = true;
    ComboBox& box = *m_window.cmbFonts;
    const QStringList families = DesktopFontFamilies();
    for (int i = 0; i < families.size(); ++i) {
        const bool wasEmpty = box.count() == 0;
        const QString typed = box.currentText();
        InsertSorted(box, families[i]);
        // A box that gets its first entry selects it; the font the user chose
        // (or start-up put in the box) must stay.
        if (wasEmpty) {
            box.setCurrentIndex(-1);
            box.setEditText(typed);
        }
        if (i % kFontsPerYield == 0) m_services.letEventsRun();
    }
    // The list is complete: a notice that it is still loading would now mislead.
    m_window.picProgress->removeLines(FontsLoadingNotice());
}

int Banner::drawPaletteIndex() {
    m_generator.seed(m_seed());
    std::uniform_int_distribution<int> index(0, static_cast<int>(kBannerPalette.size()) - 1);
    return index(m_generator);
}

void Banner::chkBanner_Click() {
    ClickLabel& banner = *m_window.lblBanner;
    if (CheckValue(*m_window.chkBanner) == 1) {
        banner.hide();
        banner.resize(banner.width(), 0);
    } else {
        banner.resize(banner.width(), TwipsToPixels(FindPlace("lblBanner")->height));
        banner.show();
    }
    SetOuterSize(m_window,
                 {.width = std::nullopt,
                  .height = PixelsToTwips(banner.y() + banner.height()) + kWindowMarginTwips,
                  .clientHeight = std::nullopt});
}

void Banner::lblBanner_Click() { open(HomePageUrl()); }

void Banner::lblWeb_Click() { open(HomePageUrl()); }

void Banner::lblEmail_Click() { open(SupportMailUrl()); }

void Banner::open(const QUrl& url) {
    // The desktop gets the address as a URL, never through a shell, so no
    // text in it can run a command.
    if (m_services.openUrl(url)) return;
    m_services.ask({tr("Could not open %1\nNo program on this desktop is set up to open it.")
                        .arg(url.toDisplayString()),
                    QString::fromUtf8(kProductName), QMessageBox::Warning, QMessageBox::Ok});
}

}  // namespace qv
