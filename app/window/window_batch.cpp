#include "app/window/window_batch.h"

#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/batch_conversion.h"
#include "app/cli/command_options.h"
#include "app/window/window_host.h"
#include "convert/conversion_run.h"
#include "platform/text_codec.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// A named file always: the window's input and output choices are for a
// single run. The window's values and events are the window's own; the
// progress carries the batch's place, and a message is kept for the summary
// instead of stopping the batch with a box.
class BatchFileHost final : public ConversionHost {
public:
    BatchFileHost(WindowHost& window, std::string output, std::string heading)
        : m_window(window), m_output(std::move(output)), m_heading(std::move(heading)) {}

    Source inputChoice() const override { return Source::File; }
    Source outputChoice() const override { return Source::File; }
    int centreValue() const override { return m_window.centreValue(); }
    int webPageValue() const override { return m_window.webPageValue(); }
    int goButtonValue() const override { return m_window.goButtonValue(); }
    std::string titleText() const override { return m_window.titleText(); }
    std::string outputFileText() const override { return m_output; }
    bool removePunctuation() const override { return m_window.removePunctuation(); }
    void showProgress(std::string_view text) override {
        m_window.showProgress(m_heading + "\r\n" + std::string(text));
    }
    void showMessage(const HostMessage& message) override {
        if (m_message.empty()) m_message = message.text;
    }
    // Only the run's own file is touched: the clipboard stays as it is.
    std::string clipboardText() override { return {}; }
    void clearClipboard() override {}
    void setClipboardText(std::string_view) override {}
    // One beep for each of many files would say nothing.
    void beep() override {}
    bool letEventsRun() override { return m_window.letEventsRun(); }
    std::string longDateText() override { return m_window.longDateText(); }
    std::string mediumTimeText() override { return m_window.mediumTimeText(); }

    const std::string& message() const { return m_message; }

private:
    WindowHost& m_window;
    std::string m_output;
    std::string m_heading;
    std::string m_message;
};

constexpr RunPolicy kBatchRun{.showsProgress = true, .usesThreads = true, .namedFilesOnly = true};

std::string FileName(const std::string& path) {
    return ToBytes(QFileInfo(FromBytes(path)).fileName());
}

}  // namespace

void ConvertFilesFromWindow(const QStringList& inputs, WindowHost& window,
                            const ConversionOptions& options) {
    CommandOptions command;
    for (const QString& input : inputs) command.files.push_back(ToBytes(input));
    const std::vector<FileJob> jobs = PlanJobs(command);
    if (const std::optional<std::string> refusal = SharedOutputRefusal(jobs)) {
        window.showProgress(" " + *refusal + "\r\n Nothing was converted.");
        return;
    }

    std::vector<std::string> failures;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::string name = FileName(jobs[i].input);
        BatchFileHost host(window, jobs[i].output,
                           " Converting file " + std::to_string(i + 1) + " of " +
                               std::to_string(jobs.size()) + ": " + name);
        const RunOutcome outcome =
            ConvertText(host, options, jobs[i].input, jobs[i].output, kBatchRun);
        if (window.stopRequested()) return;  // the program ends: nobody reads a summary
        if (outcome != RunOutcome::Delivered)
            failures.push_back(" " + name + ": " +
                               (host.message().empty() ? "not converted" : host.message()));
    }

    std::string summary = " Finished Conversion: " + std::to_string(jobs.size() - failures.size()) +
                          " of " + std::to_string(jobs.size()) + " files converted.";
    if (!failures.empty()) summary += "\r\n Not converted:";
    for (const std::string& failure : failures) summary += "\r\n" + failure;
    window.showProgress(summary);
    window.beep();
}

}  // namespace qv
