// A conversion host for tests: window values set by the test, every call the
// run makes recorded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion_host.h"

namespace qv::test {

class RecordingHost : public ConversionHost {
public:
    // The window, as the test sets it.
    Source input = Source::File;
    Source output = Source::File;
    int centre = 0;
    int webPage = 0;
    int goButton = 0;
    std::string title;
    std::string outputFile;
    bool punctuation = false;
    std::string clipboard;  // answered by clipboardText, replaced by setClipboardText
    std::string date = "Tuesday, December 22, 2026";
    std::string time = "2:04 AM";
    std::string suffix = "T1";
    bool reproducibleRun = false;  // answered by reproducible(), whatever the environment
    // Called at every yield; its answer is letEventsRun's. It may change the
    // window values above, as a user could while events run.
    std::function<bool(RecordingHost&)> onYield;

    // What the run did.
    std::vector<std::string> progress;  // every text printed into the strip
    std::vector<HostMessage> messages;
    std::vector<std::string> clipboardCalls;  // "read", "clear", "set"
    int beeps = 0;
    int yields = 0;

    Source inputChoice() const override { return input; }
    Source outputChoice() const override { return output; }
    int centreValue() const override { return centre; }
    int webPageValue() const override { return webPage; }
    int goButtonValue() const override { return goButton; }
    std::string titleText() const override { return title; }
    std::string outputFileText() const override { return outputFile; }
    bool removePunctuation() const override { return punctuation; }

    void showProgress(std::string_view text) override { progress.emplace_back(text); }
    void showMessage(const HostMessage& message) override { messages.push_back(message); }
    std::string clipboardText() override {
        clipboardCalls.emplace_back("read");
        return clipboard;
    }
    void clearClipboard() override {
        clipboardCalls.emplace_back("clear");
        clipboard.clear();
    }
    void setClipboardText(std::string_view text) override {
        clipboardCalls.emplace_back("set");
        clipboard = text;
    }
    void beep() override { ++beeps; }
    bool letEventsRun() override {
        ++yields;
        return onYield ? onYield(*this) : true;
    }
    std::string longDateText() override { return date; }
    std::string mediumTimeText() override { return time; }
    std::string nameSuffix() override { return suffix; }
    bool reproducible() const override { return reproducibleRun; }
};

}  // namespace qv::test
