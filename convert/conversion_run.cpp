#include "convert/conversion_run.h"

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/document_sink.h"
#include "convert/input_reader.h"
#include "convert/line_loop.h"
#include "convert/page_frame.h"
#include "convert/progress_meter.h"
#include "convert/selection_box.h"
#include "convert/version.h"
#include "text/file_utils.h"

namespace qv {
namespace {

void ShowError(ConversionHost& host, std::string text, MessageIcon icon) {
    host.showMessage(HostMessage{std::move(text), "Error", icon});
}

RunOutcome ReadFailed(ConversionHost& host, const FileError& error) {
    ShowError(host, "Input File " + error.path + " could not be read: " + error.reason, MessageIcon::Critical);
    return RunOutcome::Failed;
}

RunOutcome WriteFailed(ConversionHost& host, const FileError& error) {
    ShowError(host, "Output File " + error.path + " could not be written: " + error.reason,
              MessageIcon::Critical);
    return RunOutcome::Failed;
}

// The body: one body line per input line, written into the document's buffer
// and flushed in blocks. From the window the progress figure follows every
// line and events run every 16,000 bytes; "Remove trailing punctuation" can
// change only while they run, so it is read again after each yield.
RunOutcome WriteBody(ConversionHost& host, const ConversionOptions& options, InputReader& input,
                     DocumentSink& document, bool fromWindow) {
    LineLoop loop(options);
    loop.setRemovePunctuation(host.removePunctuation());
    ProgressMeter meter(input.length());
    std::string_view line;
    while (input.next(line)) {
        loop.appendLine(line, document.buffer());
        if (!document.flushIfFull()) return WriteFailed(host, *document.error());
        if (!fromWindow) continue;
        const ProgressMeter::Step step = meter.after(input.position());
        if (step.yield) {
            if (!host.letEventsRun()) return RunOutcome::Cancelled;
            loop.setRemovePunctuation(host.removePunctuation());
        }
        if (step.textChanged) host.showProgress(meter.text());
    }
    if (input.error()) return ReadFailed(host, *input.error());
    return RunOutcome::Delivered;
}

}  // namespace

RunOutcome ConvertText(ConversionHost& host, const ConversionOptions& options, std::string_view inputPath,
                       std::string_view outputPath, int commandLine) {
    const bool fromWindow = commandLine == 0;
    const bool toFile = !fromWindow || host.outputChoice() == Source::File;
    const bool centring =
        (options.SmartFormat || options.RetainLinefeeds || options.SelectionBox) && host.centreValue() != 0;
    // The command line always names its input file, whatever the window's choice.
    const bool fromClipboard = fromWindow && host.inputChoice() == Source::Clipboard;

    std::string input(inputPath);
    if (!fromClipboard && !FileExists(input)) {
        ShowError(host, "Input File " + input + " not found", MessageIcon::Exclamation);
        return RunOutcome::InputNotFound;
    }
    std::string output(outputPath);
    if (output.empty()) {
        if (fromClipboard && toFile) {
            ShowError(host, "Output File not named: enter the file the HTML document is to be written to",
                      MessageIcon::Exclamation);
            return RunOutcome::Refused;
        }
        output = input + ".html";
    }

    InputReader reader;
    if (fromClipboard) {
        reader.openClipboardText(host.clipboardText());
    } else if (const auto error = reader.openFile(input)) {
        return ReadFailed(host, *error);
    }

    const PageFrame frame(options, centring, options.SelectionBox ? NameSuffixFrom(host.nameSuffix()) : "");
    if (!frame.listTypeAccepted()) {
        host.showMessage(HostMessage{"Invalid HTML List type", kProductName, MessageIcon::None});
        return RunOutcome::Refused;
    }

    DocumentSink document;
    if (toFile) {
        if (const auto error = document.openFile(output)) return WriteFailed(host, *error);
    }
    frame.appendStart(host, document.buffer());
    if (const RunOutcome body = WriteBody(host, options, reader, document, fromWindow);
        body != RunOutcome::Delivered)
        return body;
    frame.appendEnd(host, document.buffer());

    if (toFile) {
        if (const auto error = document.commit()) return WriteFailed(host, *error);
    } else {
        host.clearClipboard();
        host.setClipboardText(document.buffer());
    }

    if (host.outputChoice() == Source::File)
        host.showProgress(" Finished Conversion. HTML document written to file\r\n " + host.outputFileText());
    else
        host.showProgress(" Finished Conversion.\r\n HTML document now in clipboard.");
    host.beep();
    return RunOutcome::Delivered;
}

void PromoteRecentEntry(std::vector<std::string>& entries, const std::string& current) {
    const std::string first = entries.empty() ? std::string() : entries.front();
    if (first != current) entries.insert(entries.begin(), current);
}

}  // namespace qv
