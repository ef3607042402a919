#include "app/window_startup.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <cstdio>
#include <cstdlib>

#include "app/end_signals.h"
#include "app/main_controller.h"
#include "platform/services.h"
#include "platform/settings_layout.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "convert/conversion_options.h"
#include "ui/artwork.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/format_selector.h"
#include "ui/frm_main.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr int kNoDisplayStatus = 2;  // a failure that is not a missing input

void PrintNoDisplay() {
    std::fputs(
        "Qorvex: no display to show the window on; to convert a file without one, run: "
        "Qorvex FILE\n",
        stderr);
}

// Whether a window system can be reached: an explicitly chosen Qt platform
// (offscreen, for instance), an X11 display or a Wayland socket.
bool DisplayNamed() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While QApplication connects to the display, a display that is named but
// cannot be reached makes Qt end the program with a fatal message and a core
// dump. This handler turns that into our one line and a plain exit status;
// Qt's own lines about it would only repeat the cause.
void GuardConnecting(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    PrintNoDisplay();
    std::_Exit(kNoDisplayStatus);
}

}  // namespace

void LoadWindow(frmMain& window, MainController& controller, SettingsStore& settings,
                ConversionOptions& options) {
    controller.Form_Load();
    FillFormatList(*window.cmbFormat);

    // Every value goes through the control, so that the control's handler
    // runs exactly as for a user's change (and only when the value differs).
    // ReadNumber answers only 0 or 1 for an option.
    window.optInput[ReadNumber(settings, Setting::Input) == 1 ? 1 : 0]->setChecked(true);
    window.optOutput[ReadNumber(settings, Setting::Output) == 1 ? 1 : 0]->setChecked(true);
    window.cmbFormat->setCurrentIndex(ReadNumber(settings, Setting::OutFormat));
    SetCheckValue(*window.chkBanner, ReadNumber(settings, Setting::BannerDisabled));
    SetCheckValue(*window.chkWWW, ReadNumber(settings, Setting::ChangeWWW));
    SetCheckValue(*window.chkFTP, ReadNumber(settings, Setting::ChangeFTP));
    SetCheckValue(*window.chkPunctuation, ReadNumber(settings, Setting::RemovePunctuation));
    SetCheckValue(*window.chkEmailCheck, ReadNumber(settings, Setting::EmailCheck));
    SetCheckValue(*window.chkCentre, ReadNumber(settings, Setting::Centre));
    SetCheckValue(*window.chkButton, ReadNumber(settings, Setting::GoButton));
    SetCheckValue(*window.chkWebPage, ReadNumber(settings, Setting::WebPage));
    window.txtHeader->setText(ReadText(settings, Setting::Title));
    window.txtFooter->setPlainText(ReadText(settings, Setting::Footer));
    window.cmbFonts->setEditText(ReadText(settings, Setting::FontFace));
    window.txtFontSize->setText(ReadText(settings, Setting::FontSize));
    window.txtFontColor->setText(ReadText(settings, Setting::FontColor));
    window.txtBGColor->setText(ReadText(settings, Setting::BGColor));
    window.txtTextColor->setText(ReadText(settings, Setting::TextColor));
    window.txtBGImage->setText(ReadText(settings, Setting::BGImage));
    window.txtCharSet->setText(ReadText(settings, Setting::CharSet));

    controller.colourSwatches();

    options.Separator = ToBytes(ReadText(settings, Setting::Separator));
    options.ListType = ToBytes(ReadText(settings, Setting::ListType));
    options.Target = ToBytes(ReadText(settings, Setting::Target));
    const std::string* shown = FormatOptionValue(options, TraitsOf(options.OutFormat).option);
    if (shown != nullptr) window.cmbSeparator->setEditText(FromBytes(*shown));
    controller.rememberAppliedPageOptions();
}

int RunWindow(int argc, char** argv) {
    if (!DisplayNamed()) {
        PrintNoDisplay();
        return kNoDisplayStatus;
    }
    const QtMessageHandler previous = qInstallMessageHandler(GuardConnecting);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setWindowIcon(QIcon(ProgramIcon(64)));

    QtServices services;
    // A store that cannot be read or written is told in the window as well:
    // nobody reads stderr of a program started from the desktop.
    const std::unique_ptr<QSettings> native = OpenUserSettings();
    SettingsStore settings(*native, [&services](const QString& line) {
        WarnOnStderr(line);
        services.ask(Message{line, u"Qorvex"_s, QMessageBox::Warning, QMessageBox::Ok});
    });
    ClearOlderLayout(settings);

    ConversionOptions options;
    frmMain window;
    QtDialogs dialogs(&window);
    MainController controller(window, services, dialogs, settings, options);
    LoadWindow(window, controller, settings, options);
    // Shutting the system down or logging out ends the program the way Exit does.
    EndSignals ends;
    QObject::connect(&ends, &EndSignals::endRequested, &controller, &MainController::Form_Unload);
    window.show();
    return app.exec();
}

}  // namespace qv
