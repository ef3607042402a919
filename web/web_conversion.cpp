/*
 * Runs one conversion entirely in memory. The option words fill a WebSettings, which yields the
 * run's ConversionOptions, and a PageHost stands between the run and the caller. ConvertText pulls
 * its input and the remaining settings from that host and leaves the document and the message in
 * it. ConvertForPage then moves both into the answer.
 */
#include "web/web_conversion.h"

#include <optional>
#include <utility>

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "web/web_options.h"

namespace qv {
namespace {

// The run reads its input from the text given and delivers the document as
// it would to the clipboard: nothing is shown, nothing touches a file.
class PageHost final : public ConversionHost {
public:
    PageHost(const WebSettings& settings, std::string text, std::string date, std::string time)
        : m_settings(settings),
          m_text(std::move(text)),
          m_date(std::move(date)),
          m_time(std::move(time)) {}

    std::string& document() { return m_document; }
    std::string& message() { return m_message; }

    Source inputChoice() const override { return Source::Clipboard; }
    Source outputChoice() const override { return Source::Clipboard; }
    int centreValue() const override { return m_settings.centre; }
    int webPageValue() const override { return m_settings.webPage; }
    int goButtonValue() const override { return m_settings.goButton; }
    std::string titleText() const override { return m_settings.title; }
    std::string outputFileText() const override { return {}; }
    bool removePunctuation() const override { return m_settings.removesPunctuation(); }
    void showProgress(std::string_view) override {}
    // Keeps one message only: a later one replaces an earlier one.
    void showMessage(const HostMessage& message) override { m_message = message.text; }
    std::string clipboardText() override { return m_text; }
    void clearClipboard() override {}
    void setClipboardText(std::string_view text) override { m_document = text; }
    void beep() override {}
    bool letEventsRun() override { return true; }
    std::string longDateText() override { return m_date; }
    std::string mediumTimeText() override { return m_time; }
    bool reproducible() const override { return true; }

private:
    // Held by reference, so the settings must outlive the host. ConvertForPage declares them
    // first, which destroys them last.
    const WebSettings& m_settings;
    std::string m_text;
    std::string m_date;
    std::string m_time;
    std::string m_document;
    std::string m_message;
};

}  // namespace

WebConversion ConvertForPage(std::string text, std::span<const std::string> words,
                             std::string dateText, std::string timeText,
                             std::string_view fileName) {
    WebSettings settings;
    WebConversion result;
    // A refused word ends the call before any run starts: the answer then has `delivered` false,
    // an empty document and the refusal as its message.
    result.message = ApplyOptionWords(words, settings);
    if (!result.message.empty()) return result;

    const ConversionOptions options = settings.conversionOptions();
    PageHost host(settings, std::move(text), std::move(dateText), std::move(timeText));
    // One thread: the page's module has no workers to start. The text is
    // the page's file, and converts as the command line converts a file.
    const RunOutcome outcome =
        ConvertText(host, options, fileName, {}, RunPolicy{.textAsFile = true});
    result.delivered = outcome == RunOutcome::Delivered;
    // Both texts are passed on whatever the outcome, so `delivered`, not an empty message, tells
    // whether there is a document. They can be moved because the host ends with this call.
    result.document = std::move(host.document());
    result.message = std::move(host.message());
    return result;
}

}  // namespace qv
