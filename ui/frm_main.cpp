#include "ui/frm_main.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "convert/product_info.h"
#include "platform/settings_layout.h"
#include "ui/artwork.h"
#include "ui/check_value.h"
#include "ui/contrast.h"
#include "ui/controls.h"
#include "ui/frame_style.h"
#include "ui/layout_table.h"
#include "ui/mnemonic.h"
#include "ui/picture_box.h"
#include "ui/window_accessibility.h"
#include "ui/window_font.h"
#include "ui/window_keyboard.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr QColor kLightGreen{192, 255, 192};
constexpr QColor kBannerYellow{255, 255, 0};
constexpr QColor kDarkBlue{0, 0, 192};
constexpr QColor kDarkRed{192, 0, 0};
constexpr QColor kLinkBlue{0, 0, 255};
constexpr QColor kLightCyan{192, 255, 255};

constexpr int kTimerIntervalMs = 5000;

// Puts `widget` where the layout table says, shifted by `offset` (the
// container's own position inside the box the table measures from).
void Place(QWidget* widget, QPoint offset = {}) {
    const std::optional<ControlPlace> place = FindPlace(widget->objectName().toStdString());
    if (!place) return;
    const QRect pixels = PlaceInPixels(*place).translated(-offset);
    if (place->width == 0) {  // a label that sizes itself to its caption
        widget->setProperty("sizesItself", true);
        widget->move(pixels.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(pixels);
    }
}

template <class Widget, class... Args>
Widget* Make(QWidget* parent, const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1StringView(name));
    Place(widget);
    return widget;
}

// A page of the tab control. The table measures a page's controls from the
// tab control's top left, its row of tabs included, and only the tab control
// knows where the page starts below that row: the controls are placed again
// whenever the page is laid out.
class TabPage : public QWidget {
public:
    TabPage(QTabWidget* tabs, const QString& caption) : m_tabs(tabs) {
        tabs->addTab(this, caption);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const QPoint offset = mapTo(m_tabs, QPoint());
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            Place(child, offset);
    }

private:
    QTabWidget* m_tabs;
};

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    if (text.isValid()) palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

// Only the weight is set, so the widget still follows the window's family and
// size; set explicitly, so that a child of a bold frame stays plain.
void MakeBold(QWidget* widget, bool bold = true) {
    QFont font;
    font.setBold(bold);
    widget->setFont(font);
}

// A frame with a bold title whose controls keep the window's plain font.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& title) {
    auto* frame = Make<QGroupBox>(parent, name, title);
    if (!title.isEmpty()) MakeBold(frame);
    UseFrameStyle(*frame);
    return frame;
}

// Gives the controls of a titled frame the window's plain font again, except
// those marked bold themselves.
void KeepPlain(QGroupBox* frame) {
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        MakeBold(child, child->property("bold").toBool());
}

// The local files among the dropped addresses, folders and web addresses aside.
QStringList DroppedFiles(const QMimeData& data) {
    QStringList files;
    if (!data.hasUrls()) return files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) continue;
        QString path = url.toLocalFile();
        if (!QFileInfo(path).isDir()) files.push_back(std::move(path));
    }
    return files;
}

ClickLabel* MakeLink(QWidget* parent, const char* name, const QString& text) {
    auto* link = new ClickLabel(parent);
    link->setObjectName(QLatin1StringView(name));
    link->setText(text);
    QFont font;
    font.setUnderline(true);
    link->setFont(font);
    link->setCursor(Qt::PointingHandCursor);
    Place(link);
    return link;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption) {
    return Make<QRadioButton>(parent, name, caption);
}

// The room a choice's caption takes beside its circle, in its font.
int RoomFor(const QRadioButton& option) {
    QStyleOptionButton look;
    look.initFrom(&option);
    const int circle =
        option.width() -
        option.style()->subElementRect(QStyle::SE_RadioButtonContents, &look, &option).width();
    return circle + option.fontMetrics().horizontalAdvance(PlainCaption(option.text()));
}

// The classic places of a pair of choices fit the English captions. A
// translation's captions share the pair's room, from the first choice's left
// edge to the name field beside them, in proportion to what each needs; where
// both need more than that, the field gives up the rest of its left part.
void ShareRoomByCaptions(QRadioButton& first, QRadioButton& second, QWidget& field) {
    const int needFirst = RoomFor(first);
    const int needSecond = RoomFor(second);
    const int need = needFirst + needSecond;
    if (need <= 0) return;
    if (first.x() + need > field.x()) {
        const int right = field.x() + field.width();
        field.setGeometry(first.x() + need, field.y(), right - first.x() - need, field.height());
    }
    const int room = field.x() - first.x();
    const int widthFirst = room * needFirst / need;
    first.resize(widthFirst, first.height());
    second.setGeometry(first.x() + widthFirst, second.y(), room - widthFirst, second.height());
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
    InstallWindowAccessibles();
    setObjectName(u"frmMain"_s);
    // A fixed window that can only be left through Exit: a title, but no
    // minimise, maximise or close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setWindowIcon(QIcon(ProgramIcon(64)));
    // A click on the window's background takes the focus, so that leaving a
    // field by clicking anywhere else counts as leaving it.
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);

    buildTopStrip();
    buildBottom();
    buildInputOutputTab(new TabPage(SSTab1, tr("&Input/Output")));
    buildWebPageTab(new TabPage(SSTab1, tr("&Web Page properties")));
    buildGeneralTab(new TabPage(SSTab1, tr("&General")));
    buildAboutTab(new TabPage(SSTab1, tr("&About")));
    SSTab1->setCurrentIndex(TabInputOutput);
    colourTextsOnTheDesktop();
    FitFontToCaptions(*this);
    SetUpKeyboard(*this);
    DescribeForAssistiveTools(*this);

    // F1 asks for help wherever the focus is, as the Help button does.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, butHelp, &QPushButton::click);
    auto* preview = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(preview, &QShortcut::activated, butPreview, &QPushButton::click);
}

frmMain::~frmMain() = default;

void frmMain::drawPageSample() {
    picPage->cls();
    // One line per word of the sample's caption, as the box is narrow.
    picPage->print(tr("Sample\nText").replace(u'\n', u"\r\n"_s) + u"\r\n"_s);
}

void frmMain::colourTextsOnTheDesktop() {
    // The links' blue and the name's red are kept where they read on the
    // desktop's window colour, and taken lighter on a dark desktop.
    const QColor background = palette().color(QPalette::Window);
    SetColours(lblWeb, {}, ReadableOn(kLinkBlue, background));
    SetColours(lblEmail, {}, ReadableOn(kLinkBlue, background));
    SetColours(lblProgName, {}, ReadableOn(kDarkRed, background));
}

void frmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) colourTextsOnTheDesktop();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // Enter that no control has taken: the push button with the focus, else
    // Convert, as a dialog's default button would.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    (button != nullptr ? button : butConvert)->click();
}

void frmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The style draws the focus only once the keyboard has moved it; a user
    // who starts with the keyboard must see where it is from the start.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

bool frmMain::takesDrop(const QMimeData& dropped) const {
    return !DroppedFiles(dropped).isEmpty() || (m_takesText && dropped.hasText());
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (takesDrop(*event->mimeData())) event->acceptProposedAction();
}

void frmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (takesDrop(*event->mimeData())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
    const QMimeData& dropped = *event->mimeData();
    if (const QStringList files = DroppedFiles(dropped); !files.isEmpty()) {
        event->acceptProposedAction();
        if (files.size() == 1)
            emit fileDropped(files.constFirst());
        else
            emit filesDropped(files);
    } else if (m_takesText && dropped.hasText()) {
        event->acceptProposedAction();
        emit textDropped(dropped.text());
    }
}

void frmMain::buildTopStrip() {
    picSmall = Make<PictureBox>(this, "picSmall");
    picSmall->setPicture(ProgramIcon(32));
    lblFormat = Make<QLabel>(this, "lblFormat", tr("&Output Format"));
    cmbFormat = Make<ComboBox>(this, "cmbFormat");
    lblSeparator = Make<QLabel>(this, "lblSeparator");
    cmbSeparator = Make<ComboBox>(this, "cmbSeparator");
    cmbSeparator->makeEditable();
    butExit = Make<QPushButton>(this, "butExit", tr("E&xit"));
    butConvert = Make<QPushButton>(this, "butConvert", tr("&Convert"));
    butHelp = Make<QPushButton>(this, "butHelp", tr("&Help"));
    butPreview = Make<QPushButton>(this, "butPreview", tr("Pre&view"));

    lblAppSize = Make<ClickLabel>(this, "lblAppSize");
    lblAppSize->setText(tr("&Bar"));
    lblAppSize->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblAppSize->setAlignment(Qt::AlignCenter);
    lblAppSize->setCursor(Qt::PointingHandCursor);
    SetColours(lblAppSize, kLightGreen, Qt::black);

    chkCentre = Make<CheckBox>(this, "chkCentre", tr("Ce&nter"));
    chkButton = Make<CheckBox>(this, "chkButton", tr("Go B&utton"));
    // Shown in the Go button's place under the table, where Center is hidden.
    chkTableHeader = Make<CheckBox>(this, "chkTableHeader", tr("Headi&ng row"));
    chkContents = Make<CheckBox>(this, "chkContents", tr("Con&tents"));

    lblMove = Make<ClickLabel>(this, "lblMove");
    lblMove->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMove->setMouseTracking(true);  // moves without a button held reset the pointer
    lblMove->hide();
}

void frmMain::buildBottom() {
    SSTab1 = Make<QTabWidget>(this, "SSTab1");

    picProgress = Make<PictureBox>(this, "picProgress");
    picProgress->setBackColor(kLightGreen);
    picProgress->setForeColor(Qt::black);
    // Shown on every tab after a conversion: with the General tab of the
    // links selection box there are more captions than letters, and Alt+P
    // goes to "Page language". Tab reaches the button after the tab's controls.
    butOpenPage = Make<QPushButton>(picProgress, "butOpenPage", tr("Open page"));
    butOpenPage->setToolTip(tr("Opens the page just written in the web browser"));
    butOpenPage->hide();

    lblBanner = Make<ClickLabel>(this, "lblBanner");
    lblBanner->setText(tr("Quorvel turns plain text into web pages"));
    lblBanner->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBanner->setAlignment(Qt::AlignCenter);
    lblBanner->setCursor(Qt::PointingHandCursor);
    QFont bannerFont(u"Arial"_s);
    bannerFont.setPointSizeF(14.25);
    lblBanner->setFont(bannerFont);
    SetColours(lblBanner, kBannerYellow, kDarkBlue);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(kTimerIntervalMs);
    Timer1->start();
}

void frmMain::buildInputOutputTab(QWidget* page) {
    FrameInput = MakeFrame(page, "FrameInput", tr("Input"));
    optInput[0] = MakeOption(FrameInput, "optInput_0", tr("Clipboar&d"));
    optInput[1] = MakeOption(FrameInput, "optInput_1", tr("Fi&le"));
    optInput[1]->setChecked(true);
    cmbInFile = Make<ComboBox>(FrameInput, "cmbInFile");
    cmbInFile->makeEditable();
    cmbInFile->offerNamedEntriesOnly();
    // A file dropped on the name is a file dropped on the window, not text.
    cmbInFile->lineEdit()->setAcceptDrops(false);
    butInBrowse = Make<QPushButton>(FrameInput, "butInBrowse", u"..."_s);
    butInBrowse->setProperty("bold", true);
    KeepPlain(FrameInput);

    FrameOutput = MakeFrame(page, "FrameOutput", tr("Output"));
    optOutput[0] = MakeOption(FrameOutput, "optOutput_0", tr("Clipboa&rd"));
    optOutput[1] = MakeOption(FrameOutput, "optOutput_1", tr("&File"));
    optOutput[1]->setChecked(true);
    cmbOutFile = Make<ComboBox>(FrameOutput, "cmbOutFile");
    cmbOutFile->makeEditable();
    cmbOutFile->offerNamedEntriesOnly();
    cmbOutFile->lineEdit()->setAcceptDrops(false);
    butOutBrowse = Make<QPushButton>(FrameOutput, "butOutBrowse", u"..."_s);
    butOutBrowse->setProperty("bold", true);
    KeepPlain(FrameOutput);

    // English keeps the classic places.
    if (optInput[1]->text() != u"Fi&le"_s) {
        ShareRoomByCaptions(*optInput[0], *optInput[1], *cmbInFile);
        ShareRoomByCaptions(*optOutput[0], *optOutput[1], *cmbOutFile);
    }
}

void frmMain::buildWebPageTab(QWidget* page) {
    FrameWebPage = MakeFrame(page, "FrameWebPage", QString());
    // The box sits on the frame's top edge and must stay above it.
    chkWebPage = Make<CheckBox>(page, "chkWebPage", tr("Free stan&ding Web page"));
    SetCheckValue(*chkWebPage, 1);
    lblPageStyle = Make<QLabel>(page, "lblPageStyle", tr("Page st&yle"));
    cmbPageStyle = Make<ComboBox>(page, "cmbPageStyle");
    cmbPageStyle->addItems({u"Classic"_s, u"HTML5"_s});
    lblPageStyle->setBuddy(cmbPageStyle);
    chkCredit = Make<CheckBox>(page, "chkCredit", tr("Credit bloc&k"));
    SetCheckValue(*chkCredit, 1);

    butBGColor = Make<QPushButton>(FrameWebPage, "butBGColor", tr("BG Colo&r"));
    PicBGColor = Make<PictureBox>(FrameWebPage, "PicBGColor");
    txtBGColor = Make<TextBox>(FrameWebPage, "txtBGColor");
    txtBGColor->setText(u"white"_s);
    picPage = Make<PictureBox>(FrameWebPage, "picPage");
    lblCharSet = Make<QLabel>(FrameWebPage, "lblCharSet", tr("Char&Set"));
    lblCharSet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtCharSet = Make<TextBox>(FrameWebPage, "txtCharSet");
    txtCharSet->setToolTip(
        tr("Classic pages only: the character set the page declares; an HTML5 page is always "
           "UTF-8"));
    lblBGImage = Make<QLabel>(FrameWebPage, "lblBGImage", tr("Background I&mage"));
    txtBGImage = Make<TextBox>(FrameWebPage, "txtBGImage");
    butText = Make<QPushButton>(FrameWebPage, "butText", tr("T&ext Color"));
    PicTextColor = Make<PictureBox>(FrameWebPage, "PicTextColor");
    txtTextColor = Make<TextBox>(FrameWebPage, "txtTextColor");
    txtTextColor->setText(u"black"_s);
    lblHeader = Make<QLabel>(FrameWebPage, "lblHeader", tr("Tit&le"));
    txtHeader = Make<TextBox>(FrameWebPage, "txtHeader");
    txtHeader->setText(u"Converted by Quorvel"_s);
    {
        // The field's own light background keeps dark text on a dark desktop.
        QPalette palette = txtHeader->palette();
        palette.setColor(QPalette::Base, kLightCyan);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::PlaceholderText, Qt::darkGray);
        txtHeader->setPalette(palette);
    }
    // Every letter of these captions is taken on this tab: Tab reaches them
    // after the title.
    lblStyleSheets = Make<QLabel>(FrameWebPage, "lblStyleSheets", tr("Style sheets"));
    txtStyleSheets = Make<TextBox>(FrameWebPage, "txtStyleSheets");
    txtStyleSheets->setToolTip(
        tr("HTML5 pages only: the addresses of your own style sheets, separated by spaces, "
           "linked after the page's own rules"));
    chkDefaultStyle = Make<CheckBox>(FrameWebPage, "chkDefaultStyle", tr("Default style"));
    SetCheckValue(*chkDefaultStyle, 1);
    chkDefaultStyle->setToolTip(
        tr("HTML5 pages only: the page's own rules for reading on a desk, a phone, in the dark "
           "and on paper"));
    lblFooter = Make<QLabel>(FrameWebPage, "lblFooter", tr("&Footer"));
    txtFooter = Make<QPlainTextEdit>(FrameWebPage, "txtFooter");
    txtFooter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFooter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtFooter->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The field holds the line and its line end: the caret starts a new line.
    txtFooter->setPlainText(u"Enter your footer here icluding any html tags.\n"_s);
}

void frmMain::buildGeneralTab(QWidget* page) {
    FrameDomains = MakeFrame(page, "FrameDomains", QString());
    chkWWW = Make<CheckBox>(FrameDomains, "chkWWW", tr("www.do&main = http://www.domain"));
    SetCheckValue(*chkWWW, InitialLinkSwitchValue(Setting::ChangeWWW));
    chkFTP = Make<CheckBox>(FrameDomains, "chkFTP", tr("ftp.&domain = ftp://ftp.domain"));
    SetCheckValue(*chkFTP, InitialLinkSwitchValue(Setting::ChangeFTP));
    chkPunctuation =
        Make<CheckBox>(FrameDomains, "chkPunctuation", tr("&Remove trailing punctuation"));
    SetCheckValue(*chkPunctuation, InitialLinkSwitchValue(Setting::RemovePunctuation));
    chkEmailCheck =
        Make<CheckBox>(FrameDomains, "chkEmailCheck", tr("&Enable email address recognition"));
    SetCheckValue(*chkEmailCheck, InitialLinkSwitchValue(Setting::EmailCheck));

    FrameFont = MakeFrame(page, "FrameFont", tr("&Font"));
    cmbFonts = Make<ComboBox>(FrameFont, "cmbFonts");
    cmbFonts->makeEditable();
    lblFontSize = Make<QLabel>(FrameFont, "lblFontSize", tr("Si&ze"));
    txtFontSize = Make<TextBox>(FrameFont, "txtFontSize");
    butFontColor = Make<QPushButton>(FrameFont, "butFontColor", tr("Co&lor"));
    picFontColor = Make<PictureBox>(FrameFont, "picFontColor");
    txtFontColor = Make<TextBox>(FrameFont, "txtFontColor");
    txtFontColor->setText(u"black"_s);
    KeepPlain(FrameFont);

    chkBanner = Make<CheckBox>(page, "chkBanner", tr("Di&sable banners"));
    lblLanguage = Make<QLabel>(page, "lblLanguage", tr("&Page language"));
    txtLanguage = Make<TextBox>(page, "txtLanguage");
    txtLanguage->setToolTip(
        tr("The language an HTML5 page declares, such as en or de-CH; empty: the language of your "
           "locale"));
}

void frmMain::buildAboutTab(QWidget* page) {
    FrameLogo = MakeFrame(page, "FrameLogo", QString());
    Shape1 = Make<QFrame>(FrameLogo, "Shape1");
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(2);
    SetColours(Shape1, {}, kDarkRed);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    picLogo = Make<PictureBox>(FrameLogo, "picLogo");
    picLogo->setPicture(ProgramLogo(picLogo->size()));
    lblProgName = Make<QLabel>(FrameLogo, "lblProgName");
    MakeBold(lblProgName);
    lblCopyright = Make<QLabel>(FrameLogo, "lblCopyright");
    QFont narrow(u"Arial Narrow"_s);
    narrow.setPointSizeF(8.25);
    lblCopyright->setFont(narrow);
    lblCopyright->adjustSize();

    QString home = QString::fromUtf8(HomePageAddress.data(), qsizetype(HomePageAddress.size()));
    if (home.endsWith(u'/')) home.chop(1);
    lblWeb = MakeLink(FrameLogo, "lblWeb", home);
    lblEmail = MakeLink(
        FrameLogo, "lblEmail",
        QString::fromUtf8(SupportMailAddress.data(), qsizetype(SupportMailAddress.size())));
    Shape1->lower();  // a decoration behind the tab's content
}

}  // namespace qv
