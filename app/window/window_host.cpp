/*
 * Answers a conversion run's questions from the window's controls and passes its output to the
 * progress strip and the desktop services. Text changes here between the run's bytes and Qt's
 * strings, through ToBytes and FromBytes, and the run's reports are translated on their way to the
 * screen. The stop flag set by stopAtNextYield reaches the run through the result of letEventsRun.
 */
#include "app/window/window_host.h"

#include <QRadioButton>

#include "app/window/run_text.h"
#include "platform/date_time_text.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/frm_main.h"
#include "ui/picture_box.h"

namespace qv {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    // Reached for None, and also for a value outside the enumeration, so that every input yields
    // an icon.
    return QMessageBox::NoIcon;
}

}  // namespace

Source WindowHost::inputChoice() const {
    // Button 1 of the pair means File; whenever it is not checked the answer is Clipboard, without
    // looking at the other button.
    return m_window.optInput[1]->isChecked() ? Source::File : Source::Clipboard;
}

Source WindowHost::outputChoice() const {
    return m_window.optOutput[1]->isChecked() ? Source::File : Source::Clipboard;
}

int WindowHost::centreValue() const { return CheckValue(*m_window.chkCentre); }

int WindowHost::webPageValue() const { return CheckValue(*m_window.chkWebPage); }

int WindowHost::goButtonValue() const { return CheckValue(*m_window.chkButton); }

std::string WindowHost::titleText() const { return ToBytes(m_window.txtHeader->text()); }

std::string WindowHost::outputFileText() const {
    return ToBytes(m_window.cmbOutFile->currentText());
}

bool WindowHost::removePunctuation() const {
    // The box's tick counts while the format selector has it disabled: the
    // selection box's values are the targets its links would have, with the
    // same marks left out.
    return CheckValue(*m_window.chkPunctuation) == 1;
}

void WindowHost::showProgress(std::string_view text) { showProgressText(TranslatedRunText(text)); }

void WindowHost::showProgressText(const QString& text) { m_window.picProgress->replaceLines(text); }

void WindowHost::showMessage(const HostMessage& message) {
    m_services.ask(Message{TranslatedRunText(message.text), TranslatedRunText(message.title),
                           BoxIcon(message.icon), QMessageBox::Ok});
}

std::string WindowHost::clipboardText() { return ToBytes(m_services.clipboardText()); }

void WindowHost::clearClipboard() { m_services.clearClipboard(); }

void WindowHost::setClipboardText(std::string_view text) {
    m_services.setClipboardText(FromBytes(text));
}

void WindowHost::beep() { m_services.beep(); }

bool WindowHost::letEventsRun() {
    m_services.letEventsRun();
    // Read after the events have run, so that a stop requested by a handler during this very yield
    // already answers false.
    return !m_stopRequested;
}

std::string WindowHost::longDateText() { return LongDateText(CreditDateTime(m_clock()).date()); }

std::string WindowHost::mediumTimeText() {
    return MediumTimeText(CreditDateTime(m_clock()).time());
}

}  // namespace qv
