/*
 * Supplies a conversion run without a window with what the settings store holds. One part fills
 * the conversion options from the store, and the other is a host that copies the remaining window
 * values when it is constructed and answers from those copies. Messages and beeps go to the
 * terminal's error stream unless a sink takes the messages.
 */
#include "app/cli/command_line_host.h"

#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdio>
#include <utility>

#include "app/cli/terminal_text.h"
#include "app/option_bindings.h"
#include "convert/conversion_options.h"
#include "convert/version.h"
#include "platform/date_time_text.h"
#include "platform/settings_layout.h"
#include "platform/text_codec.h"

namespace qv {
namespace {

std::string TextOf(const SettingsStore& store, Setting setting) {
    return ToBytes(ReadText(store, setting));
}

Source SourceOf(const SettingsStore& store, Setting setting) {
    // Only a stored 1 means the file; any other number selects the clipboard.
    return ReadNumber(store, setting) == 1 ? Source::File : Source::Clipboard;
}

// The format the store selects; an index out of range has already become the default.
std::string_view StoredFormat(const SettingsStore& store) {
    return ListedFormats()[static_cast<std::size_t>(ReadNumber(store, Setting::OutFormat))].entry;
}

}  // namespace

void FillOptionsFromStore(const SettingsStore& store, ConversionOptions& options) {
    options.OutFormat = FormatFromText(StoredFormat(store));
    options.ProgramName = kProductName;
    WindowValues window;
    for (const OptionBinding& row : OptionBindings()) {
        // Rows without a text field of their own in the options are skipped here, but their stored
        // value still goes into `window` below.
        if (row.optionField != nullptr) options.*row.optionField = TextOf(store, row.setting);
        ReadStoredValue(store, row, window);
    }
    // Has to follow the loop, because `window` is complete only after the last row has been read.
    ReadWindowOptions(window, options);
}

CommandLineHost::CommandLineHost(const SettingsStore& store, std::string outputPath)
    : m_input(SourceOf(store, Setting::Input)),
      m_output(SourceOf(store, Setting::Output)),
      m_centre(ReadNumber(store, Setting::Centre)),
      m_webPage(ReadNumber(store, Setting::WebPage)),
      m_goButton(ReadNumber(store, Setting::GoButton)),
      m_title(TextOf(store, Setting::Title)),
      m_outputPath(std::move(outputPath)),
      // As in the window: the tick counts under every format, the selection box's too.
      m_removePunctuation(ReadNumber(store, Setting::RemovePunctuation) == 1) {}

void CommandLineHost::showMessage(const HostMessage& message) {
    // A sink replaces stderr entirely, so a message is never delivered twice.
    if (m_sink) {
        m_sink(message);
        return;
    }
    PrintLine(stderr, message.text);
}

void CommandLineHost::beep() {
    // The terminal test keeps the control character out of a redirected error log.
    if (!m_beeps || isatty(fileno(stderr)) == 0) return;
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

std::string CommandLineHost::longDateText() {
    return LongDateText(CreditDateTime(QDateTime::currentDateTime()).date());
}

std::string CommandLineHost::mediumTimeText() {
    return MediumTimeText(CreditDateTime(QDateTime::currentDateTime()).time());
}

}  // namespace qv
