/*
 * Converts a list of files in sequence, each through a host of its own that lends the window's
 * values but fixes both input and output to named files. The jobs are planned and checked for
 * clashing outputs before the first conversion, so a refusal leaves every file unconverted.
 * Progress goes from the run through the host to the window's strip, while a message waits in the
 * host until the loop reads it for the summary. A stop request ends the loop without a summary.
 */
#include "app/window/window_batch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/batch_conversion.h"
#include "app/cli/command_options.h"
#include "app/window/run_text.h"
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
    BatchFileHost(WindowHost& window, std::string output, QString heading)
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
        // The heading is put in front on every update, because the new text replaces the strip's
        // lines. It was translated when it was built, so only the run's own text goes through
        // TranslatedRunText.
        m_window.showProgressText(m_heading + u"\r\n"_s + TranslatedRunText(text));
    }
    void showMessage(const HostMessage& message) override {
        // The first message that has text wins and later ones are dropped, which leaves one reason
        // per file for the summary.
        if (m_message.empty()) m_message = message.text;
    }
    // Only the run's own file is touched: the clipboard stays as it is.
    std::string clipboardText() override { return {}; }
    void clearClipboard() override {}
    void setClipboardText(std::string_view) override {}
    // One beep for each of many files would say nothing.
    void beep() override {}
    // Passes the window's stop on to the run: the answer is false once a stop was requested.
    bool letEventsRun() override { return m_window.letEventsRun(); }
    std::string longDateText() override { return m_window.longDateText(); }
    std::string mediumTimeText() override { return m_window.mediumTimeText(); }

    const std::string& message() const { return m_message; }

private:
    WindowHost& m_window;
    std::string m_output;
    QString m_heading;
    std::string m_message;
};

constexpr RunPolicy kBatchRun{.showsProgress = true, .usesThreads = true, .namedFilesOnly = true};

QString FileName(const std::string& path) { return QFileInfo(FromBytes(path)).fileName(); }

}  // namespace

void ConvertFilesFromWindow(const QStringList& inputs, WindowHost& window,
                            const ConversionOptions& options) {
    CommandOptions command;
    for (const QString& input : inputs) command.files.push_back(ToBytes(input));
    const std::vector<FileJob> jobs = PlanJobs(command);
    if (const std::optional<std::string> refusal = SharedOutputRefusal(jobs)) {
        window.showProgressText(
            u" "_s + TranslatedRunText(*refusal) + u"\r\n "_s +
            QCoreApplication::translate("qv::WindowBatch", "Nothing was converted."));
        return;
    }

    QStringList failures;
    const QString count = QString::number(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const QString name = FileName(jobs[i].input);
        // Made anew for each file, so that a message kept from one file cannot be reported for the
        // next. The three values go to a single arg call, which fills them in one pass, so a file
        // name holding "%1" stays as it is.
        BatchFileHost host(
            window, jobs[i].output,
            u" "_s + QCoreApplication::translate("qv::WindowBatch", "Converting file %1 of %2: %3")
                         .arg(QString::number(i + 1), count, name));
        const RunOutcome outcome =
            ConvertText(host, options, jobs[i].input, jobs[i].output, kBatchRun);
        // Tested before the outcome, so that a file cut short by the stop is not recorded as a
        // failure. Documents already written stay where they are.
        if (window.stopRequested()) return;  // the program ends: nobody reads a summary
        // Any outcome but Delivered counts as a failure, even when the host kept no message; the
        // entry then gives "not converted" as the reason.
        if (outcome != RunOutcome::Delivered)
            failures.append(
                u" "_s +
                QCoreApplication::translate("qv::WindowBatch", "%1: %2",
                                            "a file's name: why it was not converted")
                    .arg(name, host.message().empty()
                                   ? QCoreApplication::translate("qv::WindowBatch", "not converted")
                                   : TranslatedRunText(host.message())));
    }

    // The count picks the plural of the languages that need one.
    const int converted = static_cast<int>(jobs.size()) - static_cast<int>(failures.size());
    // With 5 jobs and 2 failures, converted is 3 and the untranslated line reads "Finished
    // Conversion: 3 of 5 files converted."
    QString summary =
        u" "_s + QCoreApplication::translate("qv::WindowBatch",
                                             "Finished Conversion: %1 of %2 files converted.",
                                             nullptr, converted)
                     .arg(QString::number(converted), count);
    if (!failures.empty())
        summary += u"\r\n "_s + QCoreApplication::translate("qv::WindowBatch", "Not converted:");
    for (const QString& failure : failures) summary += u"\r\n"_s + failure;
    window.showProgressText(summary);
    window.beep();
}

}  // namespace qv
