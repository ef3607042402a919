#include "app/window/window_startup.h"

#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/cli/store_warning.h"
#include "app/option_bindings.h"
#include "app/window/end_signals.h"
#include "app/window/main_controller.h"
#include "app/window/option_controls.h"
#include "convert/conversion_options.h"
#include "platform/services.h"
#include "platform/settings_layout.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "ui/artwork.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/format_selector.h"
#include "ui/frm_main.h"
#include "ui/window_translation.h"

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
// (offscreen, for instance; also Qt's -platform and -display options), an
// X11 display or a Wayland socket.
bool DisplayNamed(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "-display") == 0)
            return true;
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

    // Every value goes through its control, so that the control's handler
    // runs exactly as for a user's change.
    for (const OptionBinding* const row : OptionBindingsInStartUpOrder())
        if (row->kind != ControlKind::FormatOption) ApplyStoredValue(window, settings, *row);

    controller.colourSwatches();

    // The format options are kept in the options; the box shows the one the
    // chosen format offers.
    for (const OptionBinding& row : OptionBindings())
        if (row.kind == ControlKind::FormatOption)
            options.*row.optionField = ToBytes(ReadText(settings, row.setting));
    if (const OptionBinding* const shown = OfferedFormatOption(options))
        window.cmbSeparator->setEditText(FromBytes(options.*shown->optionField));
    controller.rememberAppliedPageOptions();
}

int RunWindow(int argc, char** argv, const char* inputFile) {
    if (!DisplayNamed(argc, argv)) {
        PrintNoDisplay();
        return kNoDisplayStatus;
    }
    const QtMessageHandler previous = qInstallMessageHandler(GuardConnecting);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setWindowIcon(QIcon(ProgramIcon(64)));
    InstallWindowTranslation(app);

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
    if (*inputFile != '\0') controller.fileDropped(QString::fromLocal8Bit(inputFile));
    // Shutting the system down or logging out ends the program the way Exit does.
    EndSignals ends;
    QObject::connect(&ends, &EndSignals::endRequested, &controller, &MainController::Form_Unload);
    window.show();
    return app.exec();
}

}  // namespace qv
