/*
 * Joins the main window to the settings store, the conversion options and the run. The constructor
 * connects the controls, Form_Load fills in captions, position and recent names, and handlers
 * store several choices as they change. butConvert_Click gathers the boxes into the options and
 * calls ConvertText with this object as host, so the run comes back here for choices, clipboard
 * and messages. Handlers can run while it yields in letEventsRun; m_converting, m_exitRequested
 * and m_ended hold off a second conversion or an early exit. butExit_Click stores the rest and
 * ends the program.
 */
#include "app/main_controller.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/date_time_text.h"
#include "platform/help_file.h"
#include "platform/services.h"
#include "platform/settings_layout.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "convert/version.h"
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

using namespace Qt::StringLiterals;

namespace qv {
namespace {

const QString kInputFilter = u"Text (*.txt)|*.txt|All (*.*)|*.*"_s;
const QString kOutputFilter = u"HTML (*.html;*.htm)|*.html;*.htm|All (*.*)|*.*"_s;

// A stored position far off any screen is used as it stands, but it must
// still be a pixel position the window system can take.
constexpr float kFarthestTwips = 1.0e8F;

// Clamping comes before rounding so that a huge stored value still fits the int: 5.0e9 twips
// becomes 1.0e8.
int PositionInPixels(float twips) {
    const float kept = std::clamp(twips, -kFarthestTwips, kFarthestTwips);
    return TwipsToPixels(static_cast<int>(std::lround(kept)));
}

// The multi-line footer as the run takes it: every line end a CR LF.
std::string FooterText(const QPlainTextEdit& footer) {
    QString text = footer.toPlainText();
    text.replace(u'\n', u"\r\n"_s);
    return ToBytes(text);
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

// The window is held by reference and must outlive this object. Handlers are connected here,
// before Form_Load, so a stored choice applied to a box from code afterwards already reaches its
// handler.
MainController::MainController(frmMain& window, Services& services, Dialogs& dialogs,
                               SettingsStore& settings, ConversionOptions& options, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_services(services),
      m_dialogs(dialogs),
      m_settings(settings),
      m_options(options),
      m_formatSelector(std::make_unique<FormatSelector>(window, settings, options)),
      m_colourFields(std::make_unique<ColourFields>(window, dialogs, services)),
      m_pageSample(std::make_unique<PageSample>(window, services)),
      m_barMode(std::make_unique<BarMode>(window)),
      m_banner(std::make_unique<Banner>(window, services)) {
    connectControls();
}

// Defined here, where the parts held by unique_ptr are complete types.
MainController::~MainController() = default;

void MainController::connectControls() {
    frmMain& w = m_window;
    connect(w.butExit, &QPushButton::clicked, this, &MainController::butExit_Click);
    connect(&w, &frmMain::closeRequested, this, &MainController::Form_Unload);
    connect(w.butConvert, &QPushButton::clicked, this, &MainController::butConvert_Click);
    connect(w.butHelp, &QPushButton::clicked, this, &MainController::butHelp_Click);
    connect(w.butInBrowse, &QPushButton::clicked, this, &MainController::butInBrowse_Click);
    connect(w.butOutBrowse, &QPushButton::clicked, this, &MainController::butOutBrowse_Click);

    // Start-up selects the stored options from code and must raise the same
    // handlers as a user's click: toggled and stateChanged, not clicked.
    for (int index = 0; index < 2; ++index) {
        // toggled also fires for the button being switched off; the test lets only the newly
        // selected one store its index.
        connect(w.optInput[static_cast<std::size_t>(index)], &QRadioButton::toggled, this,
                [this, index](bool selected) {
                    if (selected) optInput_Click(index);
                });
        connect(w.optOutput[static_cast<std::size_t>(index)], &QRadioButton::toggled, this,
                [this, index](bool selected) {
                    if (selected) optOutput_Click(index);
                });
    }
    connect(w.chkWWW, &QCheckBox::stateChanged, this, &MainController::chkWWW_Click);
    connect(w.chkFTP, &QCheckBox::stateChanged, this, &MainController::chkFTP_Click);
    connect(w.chkPunctuation, &QCheckBox::stateChanged, this,
            &MainController::chkPunctuation_Click);
    connect(w.chkEmailCheck, &QCheckBox::stateChanged, this, &MainController::chkEmailCheck_Click);

    // The format selector sets this box's list and text from code, which must
    // store nothing: only a user's choice of an entry, or leaving the box,
    // takes its value.
    connect(w.cmbSeparator, &QComboBox::activated, this, &MainController::cmbSeparator_Click);
    // activated covers a picked entry, lostFocus a typed one; both end in keepFormatOption.
    connect(w.cmbSeparator, &ComboBox::lostFocus, this, &MainController::cmbseparator_LostFocus);
}

void MainController::colourSwatches() { m_colourFields->colourSwatches(); }

namespace {

// Page options that no handler stores as they change. Storing them on every
// exit would add keys to a store the user never touched; storing none would
// lose what the user typed. Exit stores each one the user changed.
constexpr Setting kPageOptionsKeptOnExit[] = {Setting::Footer,  Setting::BGColor,
                                              Setting::TextColor, Setting::BGImage,
                                              Setting::CharSet, Setting::BannerDisabled};

// Each option is taken as text, the check box as its number, so that one string comparison can
// tell whether it changed.
QString PageOptionText(const frmMain& w, Setting setting) {
    switch (setting) {
        case Setting::Footer: return w.txtFooter->toPlainText();
        case Setting::BGColor: return w.txtBGColor->text();
        case Setting::TextColor: return w.txtTextColor->text();
        case Setting::BGImage: return w.txtBGImage->text();
        case Setting::CharSet: return w.txtCharSet->text();
        case Setting::BannerDisabled: return QString::number(CheckValue(*w.chkBanner));
        // No entry of kPageOptionsKeptOnExit comes here; a setting added to that list needs a case
        // above, or its changes would go unnoticed.
        default: return {};
    }
}

}  // namespace

// Call this once the stored values stand in the boxes: what they hold now is what butExit_Click
// compares with. The texts keep the order of kPageOptionsKeptOnExit, which ties the two lists
// together by index.
void MainController::rememberAppliedPageOptions() {
    m_appliedPageOptions.clear();
    for (const Setting setting : kPageOptionsKeptOnExit)
        m_appliedPageOptions.push_back(PageOptionText(m_window, setting));
}

// ---- Opening and closing ------------------------------------------------

void MainController::Form_Load() {
    m_options.ProgramName = kProductName;
    m_window.setWindowTitle(WindowCaption());
    m_window.lblProgName->setText(WindowCaption());
    m_window.lblProgName->adjustSize();
    m_window.lblCopyright->setText(QString::fromUtf8(kCopyright));
    m_window.lblCopyright->adjustSize();
    placeWindow();
    // Every slot is added, even an empty one, so that item numbers match the store's recent keys.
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
    // The room left over on the primary screen gives the default place: half of it to the left, a
    // third of it above. Without a screen the QRect is empty, the room is negative and the limits
    // below turn the default into 0.
    const float freeWidth = static_cast<float>(PixelsToTwips(desktop.width() - outer.width()));
    const float freeHeight = static_cast<float>(PixelsToTwips(desktop.height() - outer.height()));
    float left = ReadPosition(m_settings, Setting::PositionLeft, freeWidth / 2);
    float top = ReadPosition(m_settings, Setting::PositionTop, freeHeight / 3);
    // Only a window above or left of the screen is brought back; one stored
    // beyond the right or bottom edge opens where it was left.
    left = std::max(left, 0.0F);
    top = std::max(top, 0.0F);
    m_window.move(PositionInPixels(left), PositionInPixels(top));
}

// Reached from the Exit button, from the window's close request and from the end of
// butConvert_Click; m_ended lets the storing part run only once.
void MainController::butExit_Click() {
    if (m_ended) return;
    if (m_converting) {
        // The run stops at its next yield and its handler then comes back here.
        m_exitRequested = true;
        return;
    }
    // Only the first kRecentFileCount items are kept, so names promoted in this session push older
    // ones out. A missing item reads as an empty text.
    for (int index = 0; index < kRecentFileCount; ++index) {
        WriteText(m_settings, RecentInputKey(index), m_window.cmbInFile->itemText(index));
        WriteText(m_settings, RecentOutputKey(index), m_window.cmbOutFile->itemText(index));
    }
    // The frame's corner, not the client area's, because move() in placeWindow positions the
    // frame; otherwise the window would creep by the size of its title bar at each start.
    const QPoint position = m_window.frameGeometry().topLeft();
    WritePosition(m_settings, Setting::PositionTop,
                  static_cast<float>(PixelsToTwips(position.y())));
    WritePosition(m_settings, Setting::PositionLeft,
                  static_cast<float>(PixelsToTwips(position.x())));
    WriteNumber(m_settings, Setting::WebPage, CheckValue(*m_window.chkWebPage));
    WriteText(m_settings, Setting::Title, m_window.txtHeader->text());
    WriteNumber(m_settings, Setting::Centre, CheckValue(*m_window.chkCentre));
    WriteNumber(m_settings, Setting::GoButton, CheckValue(*m_window.chkButton));
    WriteText(m_settings, Setting::FontFace, m_window.cmbFonts->currentText());
    WriteText(m_settings, Setting::FontSize, m_window.txtFontSize->text());
    WriteText(m_settings, Setting::FontColor, m_window.txtFontColor->text());
    // Bounded by the remembered list: if rememberAppliedPageOptions was not called, nothing is
    // stored here. A footer that was edited and then put back to its old text compares equal and
    // is not written.
    for (std::size_t i = 0; i < m_appliedPageOptions.size(); ++i) {
        const Setting setting = kPageOptionsKeptOnExit[i];
        const QString text = PageOptionText(m_window, setting);
        if (text != m_appliedPageOptions[i]) WriteText(m_settings, setting, text);
    }
    m_settings.flush();
    // Set before endProgram, so that a close request raised while the program ends returns at the
    // top.
    m_ended = true;
    m_services.endProgram();
}

void MainController::Form_Unload() { butExit_Click(); }

// ---- Convert ------------------------------------------------------------

void MainController::butConvert_Click() {
    // Events run during a conversion; a second press must not start another.
    if (m_converting || m_ended) return;
    {
        // Resets m_converting when the block ends, also when an exception leaves it.
        const QScopedValueRollback busy(m_converting, true);
        // The text of cmbSeparator is not among these values: keepFormatOption has already put it
        // into m_options.
        WindowValues values;
        values.wwwCheck = CheckValue(*m_window.chkWWW);
        values.ftpCheck = CheckValue(*m_window.chkFTP);
        values.emailCheck = CheckValue(*m_window.chkEmailCheck);
        values.bgColor = ToBytes(m_window.txtBGColor->text());
        values.bgImage = ToBytes(m_window.txtBGImage->text());
        values.textColor = ToBytes(m_window.txtTextColor->text());
        values.charSet = ToBytes(m_window.txtCharSet->text());
        values.footer = FooterText(*m_window.txtFooter);
        values.fontFace = ToBytes(m_window.cmbFonts->currentText());
        values.fontSize = ToBytes(m_window.txtFontSize->text());
        values.fontColor = ToBytes(m_window.txtFontColor->text());
        ReadWindowOptions(values, m_options);
        ConvertText(*this, m_options, ToBytes(m_window.cmbInFile->currentText()),
                    ToBytes(m_window.cmbOutFile->currentText()), kWindowRun);
        // Whatever the outcome: the names the user pressed Convert with are
        // the ones worth offering again.
        promoteRecent(*m_window.cmbInFile);
        promoteRecent(*m_window.cmbOutFile);
    }
    // This stands outside the block because with m_converting still true butExit_Click would only
    // note the request again and return.
    if (m_exitRequested) butExit_Click();
}

// Only the top entry is handed to PromoteRecentEntry, so names further down play no part in the
// decision; if the list still holds one entry afterwards, the box is left alone. An empty box
// counts as having an empty top entry.
void MainController::promoteRecent(QComboBox& box) {
    const QString current = box.currentText();
    const std::string first = box.count() > 0 ? ToBytes(box.itemText(0)) : std::string();
    std::vector<std::string> entries{first};
    PromoteRecentEntry(entries, ToBytes(current));
    if (entries.size() == 1) return;
    box.insertItem(0, current);
    box.setCurrentIndex(0);
}

// ---- Input and output choice --------------------------------------------

void MainController::optInput_Click(int index) {
    // Index 0 is the clipboard and 1 the file, the numbers SourceOf reads back on the command-line
    // road.
    WriteNumber(m_settings, Setting::Input, index);
    const bool file = m_window.optInput[1]->isChecked();
    m_window.cmbInFile->setVisible(file);
    m_window.butInBrowse->setVisible(file);
}

void MainController::optOutput_Click(int index) {
    WriteNumber(m_settings, Setting::Output, index);
    const bool file = m_window.optOutput[1]->isChecked();
    m_window.cmbOutFile->setVisible(file);
    m_window.butOutBrowse->setVisible(file);
}

void MainController::butInBrowse_Click() {
    const std::optional<QString> name = m_dialogs.openFileName(kInputFilter);
    if (!name) return;  // cancelled: both boxes stay as they were
    m_window.cmbInFile->setEditText(*name);
    // Choosing notes.txt suggests notes.txt.html, as the command-line road names its output. An
    // empty name leaves the output box unchanged.
    if (!name->isEmpty()) m_window.cmbOutFile->setEditText(*name + u".html"_s);
}

void MainController::butOutBrowse_Click() {
    const std::optional<QString> name = m_dialogs.saveFileName(kOutputFilter, u".html"_s);
    if (!name) return;
    m_window.cmbOutFile->setEditText(*name);
}

// Raised by code as well as by clicks, so it also runs when start-up changes the box; setting the
// state the box already has raises nothing.
void MainController::chkWWW_Click() {
    WriteLinkSwitch(m_settings, Setting::ChangeWWW, CheckValue(*m_window.chkWWW));
}

void MainController::chkFTP_Click() {
    WriteLinkSwitch(m_settings, Setting::ChangeFTP, CheckValue(*m_window.chkFTP));
}

void MainController::chkPunctuation_Click() {
    WriteLinkSwitch(m_settings, Setting::RemovePunctuation, CheckValue(*m_window.chkPunctuation));
}

void MainController::chkEmailCheck_Click() {
    WriteLinkSwitch(m_settings, Setting::EmailCheck, CheckValue(*m_window.chkEmailCheck));
}

void MainController::cmbSeparator_Click() { keepFormatOption(); }

void MainController::cmbseparator_LostFocus() { keepFormatOption(); }

// The box is shared: the current format decides which option its text belongs to and under which
// setting it is stored. The pointer leads into m_options, so the next conversion sees the text
// without reading the store.
void MainController::keepFormatOption() {
    const FormatOption option = TraitsOf(m_options.OutFormat).option;
    std::string* const value = FormatOptionValue(m_options, option);
    if (value == nullptr) return;  // the box means nothing under the other formats
    const QString text = m_window.cmbSeparator->currentText();
    *value = ToBytes(text);
    WriteText(m_settings, FormatOptionSetting(option), text);
}

void MainController::butHelp_Click() { m_dialogs.showHelp(HelpFilePath()); }

// ---- ConversionHost -----------------------------------------------------

Source MainController::inputChoice() const {
    return m_window.optInput[1]->isChecked() ? Source::File : Source::Clipboard;
}

Source MainController::outputChoice() const {
    return m_window.optOutput[1]->isChecked() ? Source::File : Source::Clipboard;
}

// The run's questions are answered from the live boxes, so a change made while events run can
// still reach a conversion under way.
int MainController::centreValue() const { return CheckValue(*m_window.chkCentre); }

int MainController::webPageValue() const { return CheckValue(*m_window.chkWebPage); }

int MainController::goButtonValue() const { return CheckValue(*m_window.chkButton); }

std::string MainController::titleText() const { return ToBytes(m_window.txtHeader->text()); }

// Gives the box as it stands at the call, which may differ from the name ConvertText was given at
// the press.
std::string MainController::outputFileText() const {
    return ToBytes(m_window.cmbOutFile->currentText());
}

bool MainController::removePunctuation() const {
    // A greyed box can still be ticked; it then counts as off, matching the format rule in
    // CommandLineHost.
    return m_window.chkPunctuation->isEnabled() && CheckValue(*m_window.chkPunctuation) == 1;
}

void MainController::showProgress(std::string_view text) {
    m_window.picProgress->cls();
    m_window.picProgress->print(FromBytes(text));
}

void MainController::showMessage(const HostMessage& message) {
    m_services.ask(Message{FromBytes(message.text), FromBytes(message.title), BoxIcon(message.icon),
                           QMessageBox::Ok});
}

std::string MainController::clipboardText() { return ToBytes(m_services.clipboardText()); }

void MainController::clearClipboard() { m_services.clearClipboard(); }

void MainController::setClipboardText(std::string_view text) {
    m_services.setClipboardText(FromBytes(text));
}

void MainController::beep() { m_services.beep(); }

// The run's yield point. Handlers, butExit_Click among them, run inside the call, so
// m_exitRequested is read after it; false asks the run to stop.
bool MainController::letEventsRun() {
    m_services.letEventsRun();
    return !m_exitRequested;
}

std::string MainController::longDateText() { return LongDateText(m_clock().date()); }

std::string MainController::mediumTimeText() { return MediumTimeText(m_clock().time()); }

}  // namespace qv
