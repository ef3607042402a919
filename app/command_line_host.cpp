/*
 * Feeds a conversion that has no window: it reads the settings store where the window would read
 * its boxes. FillOptionsFromStore comes first, because the host's constructor looks up the chosen
 * format in the filled ConversionOptions. The host then takes the remaining choices into its own
 * members, and during the run it sends messages and beeps to stderr.
 */
#include "app/command_line_host.h"

#include "platform/date_time_text.h"
#include "platform/settings_layout.h"
#include "platform/text_codec.h"
#include "convert/conversion_options.h"
#include "convert/version.h"

#include <QDate>
#include <QTime>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace qv {
namespace {

std::string TextOf(const SettingsStore& store, Setting setting) {
    return ToBytes(ReadText(store, setting));
}

// Any number but 1 means the clipboard.
Source SourceOf(const SettingsStore& store, Setting setting) {
    return ReadNumber(store, setting) == 1 ? Source::File : Source::Clipboard;
}

// The format the store selects; an index out of range has already become the default.
std::string_view StoredFormat(const SettingsStore& store) {
    return ListedFormats()[static_cast<std::size_t>(ReadNumber(store, Setting::OutFormat))].entry;
}

}  // namespace

// Separator, ListType and Target go straight into the options; the page and link values pass
// through WindowValues, so that ReadWindowOptions treats stored values and the window's boxes by
// the same rules.
void FillOptionsFromStore(const SettingsStore& store, ConversionOptions& options) {
    options.OutFormat = FormatFromText(StoredFormat(store));
    options.Separator = TextOf(store, Setting::Separator);
    options.ListType = TextOf(store, Setting::ListType);
    options.Target = TextOf(store, Setting::Target);
    options.ProgramName = kProductName;

    WindowValues window;
    window.wwwCheck = ReadNumber(store, Setting::ChangeWWW);
    window.ftpCheck = ReadNumber(store, Setting::ChangeFTP);
    window.emailCheck = ReadNumber(store, Setting::EmailCheck);
    window.bgColor = TextOf(store, Setting::BGColor);
    window.bgImage = TextOf(store, Setting::BGImage);
    window.textColor = TextOf(store, Setting::TextColor);
    window.charSet = TextOf(store, Setting::CharSet);
    window.footer = TextOf(store, Setting::Footer);
    window.fontFace = TextOf(store, Setting::FontFace);
    window.fontSize = TextOf(store, Setting::FontSize);
    window.fontColor = TextOf(store, Setting::FontColor);
    ReadWindowOptions(window, options);
}

// The options must already be filled, since OutFormat helps decide m_removePunctuation. The stored
// values are read once, here, before RunCommandLine writes its start-up values back.
CommandLineHost::CommandLineHost(const SettingsStore& store, const ConversionOptions& options,
                                 std::string outputPath)
    : m_input(SourceOf(store, Setting::Input)),
      m_output(SourceOf(store, Setting::Output)),
      m_centre(ReadNumber(store, Setting::Centre)),
      m_webPage(ReadNumber(store, Setting::WebPage)),
      m_goButton(ReadNumber(store, Setting::GoButton)),
      m_title(TextOf(store, Setting::Title)),
      m_outputPath(std::move(outputPath)),
      // The window disables the punctuation box under a format the link switches do not apply to.
      m_removePunctuation(ReadNumber(store, Setting::RemovePunctuation) == 1 &&
                          TraitsOf(options.OutFormat).linkSwitches) {}

// Only the text is printed; the title and the icon are left out on stderr.
void CommandLineHost::showMessage(const HostMessage& message) {
    std::fwrite(message.text.data(), 1, message.text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// A redirected stderr gets no bell byte, which would only end up in a log.
void CommandLineHost::beep() {
    if (isatty(fileno(stderr)) == 0) return;
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

std::string CommandLineHost::longDateText() { return LongDateText(QDate::currentDate()); }

std::string CommandLineHost::mediumTimeText() { return MediumTimeText(QTime::currentTime()); }

}  // namespace qv
