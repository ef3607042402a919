#include "app/window/main_controller.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "app/window/live_preview.h"
#include "app/window/recent_files.h"
#include "app/window/window_batch.h"
#include "convert/colour_contrast.h"
#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "convert/version.h"
#include "platform/help_file.h"
#include "platform/locale_language.h"
#include "platform/services.h"
#include "platform/settings_layout.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "ui/banner.h"
#include "ui/bar_mode.h"
#include "ui/check_value.h"
#include "ui/colour_fields.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/format_selector.h"
#include "ui/frm_main.h"
#include "ui/layout_table.h"
#include "ui/page_sample.h"
#include "ui/picture_box.h"
#include "ui/screen_fit.h"
#include "ui/window_caption.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// The dialogs' filters in the window's language: only the names are
// translated, the patterns are the same everywhere.
QString InputFilter() {
    return MainController::tr("Text", "file filter") + u" (*.txt)|*.txt|"_s +
           MainController::tr("All", "file filter") + u" (*.*)|*.*"_s;
}

QString OutputFilter() {
    return MainController::tr("HTML", "file filter") + u" (*.html;*.htm)|*.html;*.htm|"_s +
           MainController::tr("All", "file filter") + u" (*.*)|*.*"_s;
}

// A stored position far off any screen is used as it stands, but it must
// still be a pixel position the window system can take.
constexpr float kFarthestTwips = 1.0e8F;

int PositionInPixels(float twips) {
    const float kept = std::clamp(twips, -kFarthestTwips, kFarthestTwips);
    return TwipsToPixels(static_cast<int>(std::lround(kept)));
}

}  // namespace

MainController::MainController(frmMain& window, Services& services, Dialogs& dialogs,
                               SettingsStore& settings, ConversionOptions& options, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_services(services),
      m_dialogs(dialogs),
      m_settings(settings),
      m_options(options),
      m_host(window, services),
      m_persistence(window, settings, options),
      m_formatSelector(std::make_unique<FormatSelector>(window, options)),
      m_colourFields(std::make_unique<ColourFields>(window, dialogs, services)),
      m_pageSample(std::make_unique<PageSample>(window, services)),
      m_barMode(std::make_unique<BarMode>(window)),
      m_banner(std::make_unique<Banner>(window, services)),
      m_preview(std::make_unique<LivePreview>(window, services, m_host, m_persistence, options)) {
    connectControls();
}

MainController::~MainController() = default;

void MainController::connectControls() {
    frmMain& w = m_window;
    connect(w.butExit, &QPushButton::clicked, this, &MainController::butExit_Click);
    connect(&w, &frmMain::closeRequested, this, &MainController::Form_Unload);
    connect(w.butConvert, &QPushButton::clicked, this, &MainController::butConvert_Click);
    connect(w.butHelp, &QPushButton::clicked, this, &MainController::butHelp_Click);
    connect(w.butInBrowse, &QPushButton::clicked, this, &MainController::butInBrowse_Click);
    connect(w.butOutBrowse, &QPushButton::clicked, this, &MainController::butOutBrowse_Click);
    connect(&w, &frmMain::fileDropped, this, &MainController::fileDropped);
    connect(&w, &frmMain::filesDropped, this, &MainController::convertFiles);
    connect(w.butOpenPage, &QPushButton::clicked, this, &MainController::butOpenPage_Click);

    // Start-up selects the stored options from code and must raise the same
    // handlers as a user's click: toggled and stateChanged, not clicked.
    for (int index = 0; index < 2; ++index) {
        connect(w.optInput[static_cast<std::size_t>(index)], &QRadioButton::toggled, this,
                [this, index](bool selected) {
                    if (selected) optInput_Click(index);
                });
        connect(w.optOutput[static_cast<std::size_t>(index)], &QRadioButton::toggled, this,
                [this, index](bool selected) {
                    if (selected) optOutput_Click(index);
                });
    }
    connect(m_formatSelector.get(), &FormatSelector::formatChosen, this,
            [this](int index) { m_persistence.storeFormat(index); });
    connect(w.chkWWW, &QCheckBox::stateChanged, this, &MainController::chkWWW_Click);
    connect(w.chkFTP, &QCheckBox::stateChanged, this, &MainController::chkFTP_Click);
    connect(w.chkPunctuation, &QCheckBox::stateChanged, this,
            &MainController::chkPunctuation_Click);
    connect(w.chkEmailCheck, &QCheckBox::stateChanged, this, &MainController::chkEmailCheck_Click);

    // The format selector sets this box's list and text from code, which must
    // store nothing: only a user's choice of an entry, or leaving the box,
    // takes its value.
    connect(w.cmbSeparator, &QComboBox::activated, this, &MainController::cmbSeparator_Click);
    connect(w.cmbSeparator, &ComboBox::lostFocus, this, &MainController::cmbseparator_LostFocus);
}

void MainController::colourSwatches() { m_colourFields->colourSwatches(); }

// ---- Opening and closing ------------------------------------------------

void MainController::Form_Load() {
    m_options.ProgramName = kProductName;
    m_window.setWindowTitle(WindowCaption());
    m_window.lblProgName->setText(WindowCaption());
    m_window.lblProgName->adjustSize();
    m_window.lblCopyright->setText(QString::fromUtf8(kCopyright));
    m_window.lblCopyright->adjustSize();
    placeWindow();
    for (int index = 0; index < kRecentFileCount; ++index) {
        m_window.cmbInFile->addItem(ReadText(m_settings, RecentInputKey(index)));
        m_window.cmbOutFile->addItem(ReadText(m_settings, RecentOutputKey(index)));
    }
    m_window.cmbInFile->setCurrentIndex(0);
    m_window.cmbOutFile->setCurrentIndex(0);
}

void MainController::placeWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen != nullptr ? screen->geometry() : QRect();
    const QSize outer = m_window.frameGeometry().size();
    const float freeWidth = static_cast<float>(PixelsToTwips(desktop.width() - outer.width()));
    const float freeHeight = static_cast<float>(PixelsToTwips(desktop.height() - outer.height()));
    float left = ReadPosition(m_settings, Setting::PositionLeft, freeWidth / 2);
    float top = ReadPosition(m_settings, Setting::PositionTop, freeHeight / 3);
    left = std::max(left, 0.0F);
    top = std::max(top, 0.0F);
    m_openedAt = {left, top};
    // A place kept from a larger monitor, or from another scale, would open
    // the window partly or wholly off the screens there are now.
    const QRect wanted(QPoint(PositionInPixels(left), PositionInPixels(top)), outer);
    m_window.move(FitOnScreens(wanted, AvailableScreenAreas()));
}

void MainController::butExit_Click() {
    if (m_ended) return;
    if (m_converting) {
        // The run stops at its next yield and its handler then comes back here.
        m_host.stopAtNextYield();
        return;
    }
    for (int index = 0; index < kRecentFileCount; ++index) {
        WriteText(m_settings, RecentInputKey(index), m_window.cmbInFile->itemText(index));
        WriteText(m_settings, RecentOutputKey(index), m_window.cmbOutFile->itemText(index));
    }
    // Where the window system places windows itself and tells nobody where,
    // the place read at opening is kept rather than the 0,0 it reports.
    QPointF position = m_openedAt;
    if (WindowSystemPlacesWindows()) {
        const QPoint outer = m_window.frameGeometry().topLeft();
        position = {static_cast<qreal>(PixelsToTwips(outer.x())),
                    static_cast<qreal>(PixelsToTwips(outer.y()))};
    }
    WritePosition(m_settings, Setting::PositionTop, static_cast<float>(position.y()));
    WritePosition(m_settings, Setting::PositionLeft, static_cast<float>(position.x()));
    m_persistence.storeOnExit();
    m_settings.flush();
    m_ended = true;
    m_services.endProgram();
}

void MainController::Form_Unload() { butExit_Click(); }

// ---- Convert ------------------------------------------------------------

void MainController::butConvert_Click() {
    // Events run during a conversion; a second press must not start another.
    if (m_converting || m_ended) return;
    {
        const QScopedValueRollback busy(m_converting, true);
        m_window.butOpenPage->hide();
        ReadWindowOptions(m_persistence.windowValues(), m_options);
        if (m_options.Language.empty()) m_options.Language = LocaleLanguage();
        const QString input = m_window.cmbInFile->currentText();
        const QString output = m_window.cmbOutFile->currentText();
        const RunOutcome outcome =
            ConvertText(m_host, m_options, ToBytes(input), ToBytes(output), kWindowRun);
        if (outcome == RunOutcome::Delivered && m_host.outputChoice() == Source::File) {
            // The run writes beside the input when no output is named.
            m_pageWritten =
                QFileInfo(output.isEmpty() ? input + u".html"_s : output).absoluteFilePath();
            m_window.butOpenPage->show();
        }
        // The page keeps the user's colours; the strip says they read poorly.
        if (outcome == RunOutcome::Delivered)
            for (const std::string& warning : ContrastWarnings(m_options))
                m_window.picProgress->print(u' ' + FromBytes(warning));
        // Whatever the outcome: the names the user pressed Convert with are
        // the ones worth offering again.
        PromoteRecent(*m_window.cmbInFile);
        PromoteRecent(*m_window.cmbOutFile);
    }
    if (m_host.stopRequested()) butExit_Click();
}

// ---- Input and output choice --------------------------------------------

void MainController::optInput_Click(int index) {
    m_persistence.storeChoice(Setting::Input, index);
    const bool file = m_window.optInput[1]->isChecked();
    m_window.cmbInFile->setVisible(file);
    m_window.butInBrowse->setVisible(file);
}

void MainController::optOutput_Click(int index) {
    m_persistence.storeChoice(Setting::Output, index);
    const bool file = m_window.optOutput[1]->isChecked();
    m_window.cmbOutFile->setVisible(file);
    m_window.butOutBrowse->setVisible(file);
}

void MainController::butInBrowse_Click() {
    const std::optional<QStringList> names = m_dialogs.openFileNames(InputFilter());
    if (!names || names->isEmpty()) return;  // cancelled: both boxes stay as they were
    if (names->size() == 1)
        takeInputFile(names->constFirst());
    else
        convertFiles(*names);
}

void MainController::butOpenPage_Click() {
    // No box in the way: a desktop without a browser only gets a beep.
    if (!m_services.openUrl(QUrl::fromLocalFile(m_pageWritten))) m_services.beep();
}

void MainController::fileDropped(const QString& path) {
    m_window.optInput[1]->setChecked(true);
    takeInputFile(path);
}

void MainController::convertFiles(const QStringList& paths) {
    if (m_converting || m_ended) return;
    {
        const QScopedValueRollback busy(m_converting, true);
        // Open page shows one document; a batch wrote many.
        m_window.butOpenPage->hide();
        ReadWindowOptions(m_persistence.windowValues(), m_options);
        ConvertFilesFromWindow(paths, m_host, m_options);
    }
    if (m_host.stopRequested()) butExit_Click();
}

void MainController::takeInputFile(const QString& name) {
    m_window.cmbInFile->setEditText(name);
    if (!name.isEmpty()) m_window.cmbOutFile->setEditText(name + u".html"_s);
}

void MainController::butOutBrowse_Click() {
    const std::optional<QString> name = m_dialogs.saveFileName(OutputFilter(), u".html"_s);
    if (!name) return;
    m_window.cmbOutFile->setEditText(*name);
}

void MainController::chkWWW_Click() { m_persistence.storeLinkSwitch(Setting::ChangeWWW); }

void MainController::chkFTP_Click() { m_persistence.storeLinkSwitch(Setting::ChangeFTP); }

void MainController::chkPunctuation_Click() {
    m_persistence.storeLinkSwitch(Setting::RemovePunctuation);
}

void MainController::chkEmailCheck_Click() { m_persistence.storeLinkSwitch(Setting::EmailCheck); }

void MainController::cmbSeparator_Click() { m_persistence.keepFormatOption(); }

void MainController::cmbseparator_LostFocus() { m_persistence.keepFormatOption(); }

void MainController::butHelp_Click() { m_dialogs.showHelp(HelpFilePath()); }

}  // namespace qv
