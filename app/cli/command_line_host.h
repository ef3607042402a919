// The conversion host of the command-line road: the window's values come from
// the settings store, messages go to stderr, and nothing is shown.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "convert/conversion_host.h"

namespace qv {

class SettingsStore;
struct ConversionOptions;

// Fills `options` as the window start-up would from the same store: the format
// flags from "OutFormat", the three list values, the per-run texts (trimmed)
// and link switches, and the program name.
void FillOptionsFromStore(const SettingsStore& store, ConversionOptions& options);

class CommandLineHost final : public ConversionHost {
public:
    // Reads the window values from `store` once: nothing can change them while
    // a command-line run works. `outputPath` is what the output box would show.
    CommandLineHost(const SettingsStore& store, std::string outputPath);

    Source inputChoice() const override { return m_input; }
    Source outputChoice() const override { return m_output; }
    int centreValue() const override { return m_centre; }
    int webPageValue() const override { return m_webPage; }
    int goButtonValue() const override { return m_goButton; }
    std::string titleText() const override { return m_title; }
    std::string outputFileText() const override { return m_outputPath; }
    bool removePunctuation() const override { return m_removePunctuation; }

    // There is no progress strip and no finishing message on this road:
    // success is silent, as command-line programs are.
    void showProgress(std::string_view) override {}
    // Writes the message's text to stderr, one line, or hands it to the sink
    // when one is set.
    void showMessage(const HostMessage& message) override;
    void setMessageSink(std::function<void(const HostMessage&)> sink) { m_sink = std::move(sink); }
    // The named file is always the input and the output on this road, so the
    // run never asks for the clipboard.
    std::string clipboardText() override { return {}; }
    void clearClipboard() override {}
    void setClipboardText(std::string_view) override {}
    // A BEL on stderr, and only when stderr is a terminal and beeps are on.
    void beep() override;
    // A run of many files says nothing on success, not even with a beep.
    void setBeeps(bool beeps) { m_beeps = beeps; }
    // There is no window whose events could run.
    bool letEventsRun() override { return true; }

    std::string longDateText() override;
    std::string mediumTimeText() override;

private:
    Source m_input;
    Source m_output;
    int m_centre;
    int m_webPage;
    int m_goButton;
    std::string m_title;
    std::string m_outputPath;
    bool m_removePunctuation;
    std::function<void(const HostMessage&)> m_sink;
    bool m_beeps = true;
};

}  // namespace qv
