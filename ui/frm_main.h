// The main window: every control, by the name the handlers use, placed from the layout table.
#pragma once

#include <QWidget>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace qv {

class CheckBox;
class ClickLabel;
class ComboBox;
class PictureBox;
class TextBox;

// The program's one window. It only builds and places its controls: the
// handlers live in small classes (ui/) and on MainController (app/), which
// connect themselves to the public control pointers below. Every control's
// object name is its name here, so tests and the accessibility tree find it.
//
// The window is created hidden, with the initial values of its layout; the
// start-up then applies the stored options through the same signals a user's
// change raises.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Tabs of SSTab1, in their order.
    enum Tab { TabInputOutput = 0, TabWebPage = 1, TabGeneral = 2, TabAbout = 3 };

    // The page sample's two words: clears picPage and prints them in its
    // current colours.
    void drawPageSample();

    // Top strip: everything the bar mode keeps in view.
    PictureBox* picSmall = nullptr;
    QLabel* lblFormat = nullptr;
    ComboBox* cmbFormat = nullptr;  // drop-down list: the user can only choose
    QLabel* lblSeparator = nullptr;
    ComboBox* cmbSeparator = nullptr;  // editable: separator, list type or target
    QPushButton* butExit = nullptr;
    QPushButton* butConvert = nullptr;
    QPushButton* butHelp = nullptr;
    QPushButton* butPreview = nullptr;  // opens or closes the live preview
    ClickLabel* lblAppSize = nullptr;   // "Bar" / "Restore"
    CheckBox* chkCentre = nullptr;
    CheckBox* chkButton = nullptr;
    CheckBox* chkTableHeader = nullptr;  // in the Go button's place: never shown with it
    CheckBox* chkContents = nullptr;     // there too, for structured text
    ClickLabel* lblMove = nullptr;       // drag grip of the bar, hidden; tracks the mouse

    // Below the top strip.
    QTabWidget* SSTab1 = nullptr;
    PictureBox* picProgress = nullptr;   // progress and notices
    QPushButton* butOpenPage = nullptr;  // in picProgress, after a run wrote a file
    ClickLabel* lblBanner = nullptr;
    QTimer* Timer1 = nullptr;  // 5000 ms, running from the window's creation

    // Tab "Input/Output". optInput[0] is "Clipboard", optInput[1] "File"; their
    // object names are "optInput_0" and "optInput_1", and the same for optOutput.
    QGroupBox* FrameInput = nullptr;
    std::array<QRadioButton*, 2> optInput{};
    ComboBox* cmbInFile = nullptr;  // editable: recent input files
    QPushButton* butInBrowse = nullptr;
    QGroupBox* FrameOutput = nullptr;
    std::array<QRadioButton*, 2> optOutput{};
    ComboBox* cmbOutFile = nullptr;  // editable: recent output files
    QPushButton* butOutBrowse = nullptr;

    // Tab "Web Page properties".
    CheckBox* chkWebPage = nullptr;
    QLabel* lblPageStyle = nullptr;
    ComboBox* cmbPageStyle = nullptr;  // "Classic" or "HTML5": the stored index selects one
    CheckBox* chkCredit = nullptr;
    QGroupBox* FrameWebPage = nullptr;  // holds the rest of the tab
    QPushButton* butBGColor = nullptr;
    PictureBox* PicBGColor = nullptr;
    TextBox* txtBGColor = nullptr;
    PictureBox* picPage = nullptr;  // page sample
    QLabel* lblCharSet = nullptr;
    TextBox* txtCharSet = nullptr;
    QLabel* lblBGImage = nullptr;
    TextBox* txtBGImage = nullptr;
    QPushButton* butText = nullptr;
    PictureBox* PicTextColor = nullptr;
    TextBox* txtTextColor = nullptr;
    QLabel* lblHeader = nullptr;
    TextBox* txtHeader = nullptr;
    QLabel* lblStyleSheets = nullptr;  // the HTML5 page's own style sheets, under the title
    TextBox* txtStyleSheets = nullptr;
    CheckBox* chkDefaultStyle = nullptr;
    QLabel* lblFooter = nullptr;
    QPlainTextEdit* txtFooter = nullptr;

    // Tab "General".
    QGroupBox* FrameDomains = nullptr;
    CheckBox* chkWWW = nullptr;
    CheckBox* chkFTP = nullptr;
    CheckBox* chkPunctuation = nullptr;
    CheckBox* chkEmailCheck = nullptr;
    QGroupBox* FrameFont = nullptr;
    ComboBox* cmbFonts = nullptr;  // editable; filled by the timer's first tick
    QLabel* lblFontSize = nullptr;
    TextBox* txtFontSize = nullptr;
    QPushButton* butFontColor = nullptr;
    PictureBox* picFontColor = nullptr;
    TextBox* txtFontColor = nullptr;
    CheckBox* chkBanner = nullptr;
    QLabel* lblLanguage = nullptr;
    TextBox* txtLanguage = nullptr;  // the page's language tag, as "en" or "de-CH"

    // Tab "About".
    QGroupBox* FrameLogo = nullptr;  // holds the rest of the tab
    QFrame* Shape1 = nullptr;        // decorative red box behind the tab's content
    PictureBox* picLogo = nullptr;
    QLabel* lblProgName = nullptr;
    QLabel* lblCopyright = nullptr;
    ClickLabel* lblWeb = nullptr;
    ClickLabel* lblEmail = nullptr;

signals:
    // The window is asked to close (the session ends, or the window manager
    // closes it): the program's exit path answers it. The close itself is
    // refused; the exit path ends the program.
    void closeRequested();

    // A file dropped on the window, several files dropped at once (folders
    // aside), and text dropped while text drops are taken.
    void fileDropped(const QString& path);
    void filesDropped(const QStringList& paths);
    void textDropped(const QString& text);

public:
    // Whether a drop of text is taken; a drop that nothing would use is
    // refused, so the pointer says so before the button is let go.
    void setTakesDroppedText(bool takes) { m_takesText = takes; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildTopStrip();
    void buildBottom();
    void buildInputOutputTab(QWidget* page);
    void buildWebPageTab(QWidget* page);
    void buildGeneralTab(QWidget* page);
    void buildAboutTab(QWidget* page);
    // Gives the coloured captions a shade that reads on the desktop's colours.
    void colourTextsOnTheDesktop();

    bool takesDrop(const QMimeData& dropped) const;

    bool m_takesText = false;
};

}  // namespace qv
