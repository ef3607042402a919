// The conversion host of the live preview: the window's values, but the document stays in memory.
#pragma once

#include <optional>
#include <string>

#include "convert/conversion_host.h"

namespace qv {

// Takes the window's values from `window` and its dates from the same clock,
// but delivers the document into document() instead of the clipboard, reads
// its input from the text given (when any) instead of the clipboard, and
// shows, beeps and lets no events run: a preview must never reach the
// desktop. A message the run would have shown is kept in message().
class PreviewHost final : public ConversionHost {
public:
    // `text`: the input itself; without it the run reads the named file.
    PreviewHost(ConversionHost& window, std::optional<std::string> text)
        : m_window(window), m_text(std::move(text)) {}

    const std::string& document() const { return m_document; }
    const std::string& message() const { return m_message; }

    Source inputChoice() const override { return m_text ? Source::Clipboard : Source::File; }
    Source outputChoice() const override { return Source::Clipboard; }
    int centreValue() const override { return m_window.centreValue(); }
    int webPageValue() const override { return m_window.webPageValue(); }
    int goButtonValue() const override { return m_window.goButtonValue(); }
    std::string titleText() const override { return m_window.titleText(); }
    std::string outputFileText() const override { return m_window.outputFileText(); }
    bool removePunctuation() const override { return m_window.removePunctuation(); }
    void showProgress(std::string_view) override {}
    void showMessage(const HostMessage& message) override { m_message = message.text; }
    std::string clipboardText() override { return m_text.value_or(std::string()); }
    void clearClipboard() override {}
    void setClipboardText(std::string_view text) override { m_document = text; }
    void beep() override {}
    bool letEventsRun() override { return true; }
    std::string longDateText() override { return m_window.longDateText(); }
    std::string mediumTimeText() override { return m_window.mediumTimeText(); }

private:
    ConversionHost& m_window;
    std::optional<std::string> m_text;
    std::string m_document;
    std::string m_message;
};

}  // namespace qv
