// Converts one file as the window does (one thread, progress and yields), for
// comparing the documents of both roads: window_road FORMAT_INDEX INPUT OUTPUT.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "convert/version.h"

namespace {

// The window's values on an empty store: a free-standing page, the link
// switches on; the date and time fixed so that documents compare.
class WindowRoadHost final : public qv::ConversionHost {
public:
    explicit WindowRoadHost(std::string output) : m_output(std::move(output)) {}
    qv::Source inputChoice() const override { return qv::Source::File; }
    qv::Source outputChoice() const override { return qv::Source::File; }
    int centreValue() const override { return 0; }
    int webPageValue() const override { return 1; }
    int goButtonValue() const override { return 0; }
    std::string titleText() const override { return "Converted text"; }
    std::string outputFileText() const override { return m_output; }
    bool removePunctuation() const override { return true; }
    void showProgress(std::string_view) override {}
    void showMessage(const qv::HostMessage& message) override {
        std::fprintf(stderr, "%s\n", message.text.c_str());
    }
    std::string clipboardText() override { return {}; }
    void clearClipboard() override {}
    void setClipboardText(std::string_view) override {}
    void beep() override {}
    bool letEventsRun() override { return true; }
    std::string longDateText() override { return "DATE"; }
    std::string mediumTimeText() override { return "TIME"; }
    std::string nameSuffix() override { return "S"; }

private:
    std::string m_output;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_road FORMAT_INDEX INPUT OUTPUT\n");
        return 2;
    }
    const auto format = static_cast<std::size_t>(std::atoi(argv[1]));
    if (format >= qv::ListedFormats().size()) return 2;
    qv::ConversionOptions options;
    // As the window does: the format is what the chosen entry's text says.
    options.OutFormat = qv::FormatFromText(qv::ListedFormats()[format].entry);
    options.ProgramName = qv::kProductName;
    qv::WindowValues window;
    window.wwwCheck = window.ftpCheck = window.emailCheck = 1;
    qv::ReadWindowOptions(window, options);
    WindowRoadHost host(argv[3]);
    return qv::ConvertText(host, options, argv[2], argv[3], qv::kWindowRun) ==
                   qv::RunOutcome::Delivered
               ? 0
               : 1;
}
