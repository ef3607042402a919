// The whole conversion run on hostile input: the first bytes choose the
// format, the page style and the options (hostile values among them), the
// host's answers, the road (a file or a descriptor, as standard output) and a
// filler that carries the rest of the input across the 16,000-byte yield
// point. Every run must end, write only markup of its own, and leave no
// temporary file behind.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "convert/conversion_host.h"
#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "convert/format.h"
#include "tests/support/document_checks.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz_conversion_run: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// A private folder for the run's own temporary files and one for the input and
// output, made once per process; TMPDIR points the run at the first.
struct Folders {
    fs::path temp;
    fs::path work;

    Folders() {
        std::error_code error;
        const fs::path base =
            fs::temp_directory_path(error) / ("qorvex-fuzz-" + std::to_string(::getpid()));
        temp = base / "tmp";
        work = base / "work";
        fs::create_directories(temp, error);
        fs::create_directories(work, error);
        if (error) Fail("cannot make the fuzz folders: " + error.message());
        ::setenv("TMPDIR", temp.c_str(), 1);
    }
    ~Folders() {
        std::error_code error;
        fs::remove_all(temp.parent_path(), error);
    }
};

// Reads the input's first bytes as choices; past the end every choice is 0.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    unsigned next() { return m_used < m_size ? m_data[m_used++] : 0u; }
    template <std::size_t N>
    std::string_view pick(const std::string_view (&from)[N]) {
        return from[next() % N];
    }
    // One of the first `plain` values unless `hostile`, else any of them.
    template <std::size_t N>
    std::string_view pick(const std::string_view (&from)[N], bool hostile, std::size_t plain) {
        return from[next() % (hostile ? N : plain)];
    }
    // Any format, None included, by a code that keeps its meaning when a
    // format is added: a listed format's code is its stored index, and the
    // codes past the last one (up to 15, which seeds use) choose None.
    qv::Format format() {
        const unsigned code = next() % 16;
        const auto listed = qv::ListedFormats();
        return code < listed.size() ? listed[code].format : qv::Format::None;
    }
    std::string_view rest() const {
        return {reinterpret_cast<const char*>(m_data) + m_used, m_size - m_used};
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_used = 0;
};

constexpr std::string_view kListTypes[] = {"Unordered", "ordered", "ORDERED", "numbered", ""};
constexpr std::string_view kSeparators[] = {
    "comma", "tab", "semi-colon", "|", "::", "", " ", "\"", "ab"};
constexpr std::string_view kTargets[] = {
    "_parent", "_blank", "main frame", "_top\" onclick=\"x", "');alert(1)//", "a\r\nb<c>"};
constexpr std::string_view kTitles[] = {"",
                                        "Converted by Quorvel",
                                        "  spaced title ",
                                        "</title><script>x</script>",
                                        "a\"b'c&d<e>",
                                        "tab\there\r\nline"};
constexpr std::string_view kFontFaces[] = {"",       "Arial", "Times New Roman", "'; } body { x",
                                           "\"><b>", "a\\\"b"};
constexpr std::string_view kLanguages[] = {"", "en", "fr-CA", "\"><script>", "en\" onload=\"x"};
constexpr std::string_view kImages[] = {
    "", "back.png", "javascript:alert(1)", "a\"b'c<d>.png", "url(x) ; } p {", "data:x"};
constexpr std::string_view kStyleSheets[] = {"", "site.css https://x.example/a.css?v=1&b=2",
                                             "\"><script>x.css", "a.css  b'c.css",
                                             "x\" onload=\"y"};
constexpr std::string_view kFontSizes[] = {
    "", "3", "+1", "-1", "abc", "+", "99999999999999999999999", "-2147483648"};
constexpr std::string_view kColours[] = {"", "navy", "#FF0000", "red; background:url(javascript:x)",
                                         "\"><i>"};
constexpr std::string_view kFooters[] = {"", "Enter your footer here", "A <B>bold</B> footer"};

// The window as a run sees it. At a yield it may end the program or change
// the values the run reads again later.
class FuzzHost final : public qv::ConversionHost {
public:
    qv::Source input = qv::Source::File;
    qv::Source output = qv::Source::File;
    int centre = 0, webPage = 0, goButton = 0;
    std::string title, outputText;
    bool punctuation = false;
    std::string clipboardIn;
    unsigned cancelAtYield = 0;  // 0: never
    bool changeAtYield = false;

    bool delivered = false;
    std::string clipboardOut;
    unsigned yields = 0;

    qv::Source inputChoice() const override { return input; }
    qv::Source outputChoice() const override { return output; }
    int centreValue() const override { return centre; }
    int webPageValue() const override { return webPage; }
    int goButtonValue() const override { return goButton; }
    std::string titleText() const override { return title; }
    std::string outputFileText() const override { return outputText; }
    bool removePunctuation() const override { return punctuation; }
    void showProgress(std::string_view) override {}
    void showMessage(const qv::HostMessage&) override {}
    std::string clipboardText() override { return clipboardIn; }
    void clearClipboard() override { clipboardOut.clear(); }
    void setClipboardText(std::string_view text) override {
        clipboardOut.assign(text);
        delivered = true;
    }
    void beep() override {}
    bool letEventsRun() override {
        ++yields;
        if (changeAtYield) {
            webPage = (webPage + 1) % 3;
            goButton = (goButton + 1) % 3;
            output = output == qv::Source::File ? qv::Source::Clipboard : qv::Source::File;
            title += " changed";
        }
        return yields != cancelAtYield;
    }
    std::string longDateText() override { return "Tuesday, 22 December 2026"; }
    std::string mediumTimeText() override { return "2:04 AM"; }
    std::string nameSuffix() override { return "F1"; }
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write the input file");
}

void ExpectSound(std::string_view doc, std::string_view where, qv::PageStyle style) {
    const std::string problem = qv::checks::FindUnsoundMarkup(
        doc,
        style == qv::PageStyle::Html5 ? qv::checks::Markup::Html5 : qv::checks::Markup::Classic);
    if (!problem.empty()) Fail(std::string(where) + ": " + problem);
}

void EmptyFolder(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        fs::remove_all(entry.path(), error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folders folders;
    EmptyFolder(folders.work);

    Choices choose(data, size);
    qv::ConversionOptions options;
    options.OutFormat = choose.format();
    // Values that try to break out of their place: the HTML5 page must hold
    // them; the classic page writes values as given, as it always has.
    const unsigned page = choose.next();
    options.Style = (page & 1u) ? qv::PageStyle::Html5 : qv::PageStyle::Classic;
    const bool hostile = options.Style == qv::PageStyle::Html5;
    options.ListType = choose.pick(kListTypes);
    options.Separator = choose.pick(kSeparators);
    options.Target = choose.pick(kTargets, hostile, 3);
    options.ProgramName = "Quorvel";
    const unsigned switches = choose.next();
    options.ChangeWWW = (switches & 1u) == 0;
    options.ChangeFTP = (switches & 2u) == 0;
    options.EmailCheck = (switches & 4u) == 0;
    options.FontFace = choose.pick(kFontFaces, hostile, 3);
    options.FontSize = choose.pick(kFontSizes);
    options.FontColor = choose.pick(kColours, hostile, 3);
    options.TextColor = choose.pick(kColours, hostile, 3);
    options.BGColor = choose.pick(kColours, hostile, 3);
    options.Footer = choose.pick(kFooters);
    options.CharSet = (switches & 8u) ? "utf-8" : "";
    options.TableHeader = (page & 2u) != 0;
    options.Credit = (page & 4u) == 0;
    // The footer is written as typed, markup and all: in the tags of the page's style.
    if (options.Style == qv::PageStyle::Html5 && options.Footer == kFooters[2])
        options.Footer = "A <b>bold</b> footer";
    options.Language = choose.pick(kLanguages, hostile, 3);
    options.BGImage = choose.pick(kImages, hostile, 2);
    options.StyleSheets = choose.pick(kStyleSheets, hostile, 2);
    options.DefaultStyle = (switches & 32u) == 0;

    FuzzHost host;
    const unsigned window = choose.next();
    host.webPage = static_cast<int>(window % 3);
    host.centre = static_cast<int>(window / 3 % 3);
    host.goButton = static_cast<int>(window / 9 % 3);
    host.punctuation = (switches & 16u) == 0;
    host.title = choose.pick(kTitles, hostile, 3);
    const unsigned road = choose.next();
    const bool commandLine = (road & 1u) != 0;
    qv::RunPolicy policy = commandLine ? qv::kCommandLineRun : qv::kWindowRun;
    host.input = (road & 2u) ? qv::Source::Clipboard : qv::Source::File;
    host.output = (road & 4u) ? qv::Source::Clipboard : qv::Source::File;
    host.changeAtYield = (road & 8u) != 0;
    host.cancelAtYield = (road >> 4) % 4;  // 0 never, else at that yield

    // Output: a name of its own, none (beside the input), or the input itself.
    const fs::path inputPath = folders.work / "in.txt";
    const unsigned naming = choose.next();
    const bool inputMissing = naming % 16 == 15;
    fs::path outputPath;
    switch (naming % 3) {
        case 0:
            outputPath = folders.work / "out.html";
            break;
        case 1:
            break;
        default:
            outputPath = inputPath;
            break;
    }
    host.outputText = outputPath.string();

    // A filler that ends near the 16,000-byte point, so the rest straddles it.
    const unsigned filler = choose.next();
    std::string text;
    if (filler != 0) {
        const std::size_t length = 16000 - 256 + 2 * std::size_t{filler};
        static constexpr std::string_view kLine = "filler words, www.example.org and a@b.example\n";
        while (text.size() < length) text += kLine;
        text.resize(length);
    }
    text += choose.rest();

    const bool readsClipboard = !commandLine && host.input == qv::Source::Clipboard;
    if (readsClipboard)
        host.clipboardIn = text;
    else if (!inputMissing)
        WriteFile(inputPath, text);

    // The command line's road to standard output: the document goes to an
    // open descriptor as it is made.
    const fs::path streamPath = folders.work / "stream.html";
    const bool toStream = commandLine && (road & 64u) != 0 && outputPath != inputPath;
    int stream = -1;
    if (toStream) {
        stream = ::open(streamPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (stream < 0) Fail("cannot open the stream's file");
        policy.outputDescriptor = stream;
    }

    const qv::Source outputAtStart = host.output;
    const qv::RunOutcome outcome =
        qv::ConvertText(host, options, inputPath.string(), outputPath.string(), policy);
    if (stream >= 0) ::close(stream);

    const bool toFile = commandLine || outputAtStart == qv::Source::File;
    const fs::path delivered = toStream             ? streamPath
                               : outputPath.empty() ? fs::path(inputPath.string() + ".html")
                                                    : outputPath;
    switch (outcome) {
        case qv::RunOutcome::Delivered:
            if (toFile) {
                if (host.delivered) Fail("file output, but the clipboard was set");
                if (!fs::exists(delivered)) Fail("delivered, but no output file");
                ExpectSound(ReadFile(delivered), "the output file", options.Style);
            } else {
                if (!host.delivered) Fail("clipboard output, but the clipboard was not set");
                if (delivered != inputPath && fs::exists(delivered))
                    Fail("clipboard output, but a file was written");
                ExpectSound(host.clipboardOut, "the clipboard", options.Style);
            }
            break;
        case qv::RunOutcome::InputNotFound:
            if (readsClipboard || !inputMissing) Fail("input not found, but it was there");
            break;
        case qv::RunOutcome::Refused:
        case qv::RunOutcome::Cancelled:
            if (host.delivered) Fail("not delivered, but the clipboard was set");
            if (!toStream && delivered != inputPath && fs::exists(delivered))
                Fail("not delivered, but an output file exists");
            break;
        case qv::RunOutcome::Failed:
            Fail("the run failed on a sound file system");
    }
    if (outcome == qv::RunOutcome::Cancelled && host.cancelAtYield == 0)
        Fail("cancelled without being asked");

    // The window and the command line read a file in different ways (a first
    // pass, or one pass on a guess) and must still write the same document.
    const bool comparable = outcome == qv::RunOutcome::Delivered && toFile && !readsClipboard &&
                            !host.changeAtYield && outputPath != inputPath;
    if (comparable) {
        FuzzHost other = host;
        other.input = other.output = qv::Source::File;
        other.cancelAtYield = 0;
        other.delivered = false;
        const fs::path otherPath = folders.work / "other.html";
        // A stream's document is the one its file would hold, on either road.
        const qv::RunPolicy otherRoad =
            commandLine && !toStream ? qv::kWindowRun : qv::kCommandLineRun;
        if (qv::ConvertText(other, options, inputPath.string(), otherPath.string(), otherRoad) !=
            qv::RunOutcome::Delivered)
            Fail("the other road did not deliver");
        if (ReadFile(otherPath) != ReadFile(delivered))
            Fail(toStream ? "the stream and the file got different documents"
                          : "the window and the command line wrote different documents");
        fs::remove(otherPath);
    }
    if (toStream) fs::remove(streamPath);

    std::error_code error;
    if (!fs::is_empty(folders.temp, error)) Fail("a temporary file is left in the temp folder");
    for (const auto& entry : fs::directory_iterator(folders.work, error)) {
        const fs::path name = entry.path().filename();
        if (name != "in.txt" && name != "out.html" && name != "in.txt.html")
            Fail("a stray file is left beside the output: " + name.string());
    }
    return 0;
}
