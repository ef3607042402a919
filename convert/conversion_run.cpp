#include "convert/conversion_run.h"

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/format.h"
#include "convert/line_loop.h"
#include "convert/page_frame.h"
#include "convert/page_title.h"
#include "convert/parallel_body.h"
#include "convert/progress_meter.h"
#include "convert/run_progress.h"
#include "convert/selection_box.h"
#include "convert/table_format.h"
#include "convert/table_of_contents.h"
#include "convert/version.h"
#include "io/content_hash.h"
#include "io/document_sink.h"
#include "io/file_utils.h"
#include "io/input_reader.h"
#include "text/base36_tag.h"

namespace qv {
namespace {

void ShowError(ConversionHost& host, std::string text, MessageIcon icon) {
    host.showMessage(HostMessage{std::move(text), "Error", icon});
}

// The window's road finds the input's line ends and length (for the
// progress) first. The command line reads ahead on a guess, unless its
// document goes to a stream, which cannot start over: then it finds the line
// ends first, and nothing shows a length.
FirstPass FirstPassFor(const RunPolicy& policy, bool streams) {
    if (!policy.readsAhead) return FirstPass::Length;
    return streams ? FirstPass::LineEnds : FirstPass::None;
}

// The document would take the place of the text it is made from: the text
// would be lost, and what is read of it would be the document being written.
bool OutputIsInput(const std::string& input, const std::string& output, const RunPolicy& policy) {
    if (policy.outputDescriptor >= 0) return DescriptorIsFile(policy.outputDescriptor, input);
    return NamesSameFile(input, output);
}

RunOutcome ReadFailed(ConversionHost& host, const FileError& error) {
    ShowError(host, "Input File " + error.path + " could not be read: " + error.reason,
              MessageIcon::Critical);
    return RunOutcome::Failed;
}

RunOutcome WriteFailed(ConversionHost& host, const FileError& error) {
    ShowError(host, "Output File " + error.path + " could not be written: " + error.reason,
              MessageIcon::Critical);
    return RunOutcome::Failed;
}

// From the window, the progress figure after every line and the events every
// 16,000 bytes; "Remove trailing punctuation" can change only while events
// run, so it is read again after each yield.
class WindowProgress final : public RunProgress {
public:
    WindowProgress(ConversionHost& host, std::uint64_t inputLength)
        : RunProgress(inputLength, host.removePunctuation()), m_host(host) {}

private:
    bool take(ProgressMeter::Step step, const std::string& text) override {
        if (step.yield) {
            if (!m_host.letEventsRun()) return false;
            setRemovePunctuation(m_host.removePunctuation());
        }
        if (step.textChanged) m_host.showProgress(text);
        return true;
    }

    ConversionHost& m_host;
};

// The body: the body lines of the input, a run of lines at a time, written
// into the document's buffer and flushed in blocks, or by several threads
// where the policy allows them, the input is large and the format's lines
// stand alone or the format finds where its body may be cut.
RunOutcome WriteBody(ConversionHost& host, const ConversionOptions& options, InputReader& input,
                     DocumentSink& document, const RunPolicy& policy) {
    WindowProgress progress(host, input.length());
    BodyEnd end = BodyEnd::Written;
    const bool threads = policy.usesThreads && CutsIntoChunks(options);
    const unsigned mostWorkers = TraitsOf(options.OutFormat).mostWorkers;
    if (const unsigned workers = threads ? BodyWorkersFor(input.fileSize(), mostWorkers) : 0) {
        end = policy.showsProgress
                  ? WriteBodyInParallel(options, progress, input, document, workers)
                  : WriteBodyInParallel(options, progress.removePunctuation(), input, document,
                                        workers);
    } else {
        LineLoop loop(options);
        progress.follow(&loop);
        loop.setDrain(&document);
        if (loop.takesLineParts()) input.cutLongLines(InputReader::kLinePartSize);
        LineListener* const listener = policy.showsProgress ? &progress : nullptr;
        std::string_view lines;
        while (end == BodyEnd::Written && input.nextLines(lines)) {
            const LineCut cut{input.continuesLine(), input.lineGoesOn()};
            if (!loop.appendLines(lines, input.crEndsLines(), document.buffer(), listener, cut))
                end = BodyEnd::Stopped;
            else if (!document.flushIfFull())
                end = BodyEnd::Failed;
        }
        if (end == BodyEnd::Written) loop.finish(document.buffer());
    }
    if (end == BodyEnd::Stopped) return RunOutcome::Cancelled;
    if (input.error()) return ReadFailed(host, *input.error());
    if (document.error()) return WriteFailed(host, *document.error());
    return RunOutcome::Delivered;
}

}  // namespace

RunOutcome ConvertText(ConversionHost& host, const ConversionOptions& options,
                       std::string_view inputPath, std::string_view outputPath,
                       const RunPolicy& policy) {
    const bool toFile = policy.namedFilesOnly || host.outputChoice() == Source::File;
    const bool centring = TraitsOf(options.OutFormat).centring && host.centreValue() != 0;
    const bool fromClipboard = !policy.namedFilesOnly && host.inputChoice() == Source::Clipboard;

    std::string input(inputPath);
    if (int reason = 0; !fromClipboard && !FileExists(input, reason)) {
        host.showMessage(HostMessage{"Input File " + input + " not found", "Error",
                                     MessageIcon::Exclamation, reason});
        return RunOutcome::InputNotFound;
    }
    std::string output(outputPath);
    if (output.empty()) {
        if (fromClipboard && toFile) {
            ShowError(host,
                      "Output File not named: enter the file the HTML document is to be written to",
                      MessageIcon::Exclamation);
            return RunOutcome::Refused;
        }
        output = input + ".html";
    }
    if (toFile && !fromClipboard && OutputIsInput(input, output, policy)) {
        const std::string text = "Output File " + output + " is the input file";
        host.showProgress(" " + text);
        ShowError(host, text, MessageIcon::Exclamation);
        return RunOutcome::Refused;
    }
    // What goes to a stream, a device or a pipe cannot be taken back.
    const bool streams = toFile && (policy.outputDescriptor >= 0 || OutputWrittenInPlace(output));

    InputReader reader;
    if (fromClipboard && policy.textAsFile) {
        reader.openText(host.clipboardText());
    } else if (fromClipboard) {
        reader.openClipboardText(host.clipboardText());
    } else if (const auto error = reader.openFile(input, FirstPassFor(policy, streams))) {
        return ReadFailed(host, *error);
    }

    const bool reproducible = host.reproducible();
    std::string suffix;
    if (!reproducible) {
        suffix = host.nameSuffix();
    } else if (TraitsOf(options.OutFormat).goButton) {
        // Reproducible pages: the names come from what the document holds.
        std::uint64_t hash = 0;
        if (fromClipboard) {
            hash = ContentHash(host.clipboardText());
        } else if (const auto error = HashFileContent(input, hash)) {
            return ReadFailed(host, *error);
        }
        suffix = Base36Tag(hash);
    }
    PageFrame frame(options, centring, NameSuffixFrom(suffix));
    // An HTML5 page without a title of its own is named for what it holds:
    // its first heading, or its file. Text from a stream or the clipboard
    // has neither; a text taken as a file has its heading, and its name when
    // the caller gives one.
    const bool namedInput = (!fromClipboard || policy.textAsFile) && !policy.inputIsStream;
    if (options.Style == PageStyle::Html5 && namedInput && host.webPageValue() != 0 &&
        IsUnsetTitle(host.titleText())) {
        std::string title = fromClipboard ? FirstHeadingOfText(options, host.clipboardText())
                                          : FirstHeading(options, input);
        frame.setFallbackTitle(title.empty() ? FileTitle(input) : std::move(title));
    }
    if (const std::string_view refusal = frame.refusal(); !refusal.empty()) {
        host.showMessage(HostMessage{std::string(refusal), kProductName, MessageIcon::None});
        return RunOutcome::Refused;
    }

    DocumentSink document;
    if (toFile && policy.outputDescriptor >= 0) {
        document.openStream(policy.outputDescriptor, output);
    } else if (toFile) {
        if (const auto error = document.openFile(output, fromClipboard ? std::string() : input))
            return WriteFailed(host, *error);
    }
    // An HTML5 page is UTF-8 whatever the input was: the reader hands every
    // line on in UTF-8, so the head is right before the body is read.
    const bool html5 = options.Style == PageStyle::Html5;
    if (html5) reader.decodeToUtf8();
    std::vector<ContentsEntry> contents;
    if (WritesContents(options)) {
        // The headings are read ahead, by a reader of their own.
        InputReader ahead;
        if (fromClipboard) {
            ahead.openClipboardText(host.clipboardText());
        } else if (const auto error = ahead.openFile(input)) {
            return ReadFailed(host, *error);
        }
        if (html5) ahead.decodeToUtf8();
        if (const auto error = CollectContents(options, ahead, contents))
            return ReadFailed(host, *error);
    }
    // An HTML5 table is as wide as its widest row in every row: the input is
    // read ahead for its width, by a reader of its own.
    ConversionOptions tableOptions;
    const ConversionOptions* run = &options;
    if (html5 && options.OutFormat == Format::HtmlTable) {
        InputReader ahead;
        if (fromClipboard && policy.textAsFile) {
            ahead.openText(host.clipboardText());
        } else if (fromClipboard) {
            ahead.openClipboardText(host.clipboardText());
        } else if (const auto error = ahead.openFile(input, FirstPass::None)) {
            return ReadFailed(host, *error);
        }
        tableOptions = options;
        if (const auto error =
                WidestRow(SeparatorFor(options.Separator), ahead, tableOptions.TableWidth))
            return ReadFailed(host, *error);
        run = &tableOptions;
    }
    const auto appendStart = [&] {
        frame.appendStart(host, document.buffer());
        AppendContents(contents, options.Style, document.buffer());
    };
    appendStart();
    RunOutcome body = WriteBody(host, *run, reader, document, policy);
    if (body == RunOutcome::Delivered && reader.crFoundLate()) {
        // Read on the guess that LF ends the lines, the input held a CR after
        // all: the document starts over with the lines cut at CR.
        if (const auto error = document.restart()) return WriteFailed(host, *error);
        if (const auto error = reader.rewind()) return ReadFailed(host, *error);
        appendStart();
        body = WriteBody(host, *run, reader, document, policy);
    }
    if (body != RunOutcome::Delivered) return body;
    frame.appendEnd(host, document.buffer());

    if (toFile) {
        if (const auto error = document.commit()) return WriteFailed(host, *error);
    } else {
        host.clearClipboard();
        host.setClipboardText(document.buffer());
    }

    if (host.outputChoice() == Source::File)
        host.showProgress(" Finished Conversion. HTML document written to file\r\n " +
                          host.outputFileText());
    else
        host.showProgress(" Finished Conversion.\r\n HTML document now in clipboard.");
    host.beep();
    return RunOutcome::Delivered;
}

}  // namespace qv
