// The conversion run end to end: real files in a scratch folder, the window
// played by a recording host.
#include "convert/conversion_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "convert/conversion_options.h"
#include "support/file_bytes.h"
#include "support/param_name.h"
#include "support/recording_host.h"

namespace qv {
namespace {

using test::FolderNames;
using test::ReadBytes;
using test::RecordingHost;
using test::WriteBytes;
using Names = std::vector<std::string>;

// The run adds the text of the window's output field to the end of this message, so with an empty
// field the strip shows exactly these bytes, the last space included.
constexpr std::string_view kFileMessage =
    " Finished Conversion. HTML document written to file\r\n ";
constexpr std::string_view kClipboardMessage =
    " Finished Conversion.\r\n HTML document now in clipboard.";

// Each test gets a fresh scratch folder, a recording host and options set to SmartFormat. A test
// changes host and options first, calls convert, then reads the effects back from the host and the
// folder.
class ConversionRun : public testing::Test {
protected:
    ConversionRun() {
        options.ProgramName = "Quorvel";
        options.OutFormat = Format::SmartFormat;
    }
    // The host and options of the fixture are passed as they stand at the call. Without a policy
    // the run behaves as one started from the window; tests of the other road pass
    // kCommandLineRun.
    RunOutcome convert(const std::string& input, const std::string& output,
                       const RunPolicy& policy = kWindowRun) {
        return ConvertText(host, options, input, output, policy);
    }
    // The finishing message, if it was the last text the strip got.
    std::string lastProgress() const { return host.progress.empty() ? "" : host.progress.back(); }

    // The folder must stay declared before the two paths: members are initialised in the order of
    // declaration, and both paths are built from it.
    test::ScratchFolder folder;
    RecordingHost host;
    ConversionOptions options;
    const std::string in = folder / "notes.txt";
    const std::string out = folder / "notes.html";
};

// GoogleTest finds PrintTo through the type of its argument and prints the name of a failing row
// instead of its bytes, which hold line ends.
struct InputForm {
    const char* name;
    const char* bytes;
    friend void PrintTo(const InputForm& row, std::ostream* os) { *os << row.name; }
};

class WorkedExample : public ConversionRun, public testing::WithParamInterface<InputForm> {};

// All rows are held to one checked-in document, so neither the kind of line end nor a missing last
// one may leave a trace in the output.
TEST_P(WorkedExample, ComesOutByteForByte) {
    host.webPage = 1;
    host.centre = 1;
    host.title = "Converted by Quorvel";
    options.FontFace = "Arial";
    options.FontColor = "navy";
    options.TextColor = "black";
    options.BGColor = "white";
    options.Footer = "Enter your footer here";
    WriteBytes(in, GetParam().bytes);
    ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
    EXPECT_EQ(ReadBytes(out), ReadBytes(QORVEX_TEST_DATA "/worked_example.html"));
    EXPECT_EQ(FolderNames(folder.path()), (Names{"notes.html", "notes.txt"}));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, WorkedExample,
                         testing::Values(InputForm{"Lf", "Hello world\n\nBye\n"},
                                         InputForm{"CrLf", "Hello world\r\n\r\nBye\r\n"},
                                         InputForm{"CrOnly", "Hello world\r\rBye\r"},
                                         InputForm{"NoFinalLineEnd", "Hello world\n\nBye"}),
                         test::RowName());

// With the web page switched off the document is the body alone: each text line gains a space and
// CR LF, and the empty line becomes a paragraph mark.
TEST_F(ConversionRun, WorkedExampleFileIsTheCheckedInOne) {
    WriteBytes(in, ReadBytes(QORVEX_TEST_DATA "/worked_example.txt"));
    host.webPage = 0;
    ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
    EXPECT_EQ(ReadBytes(out), "Hello world \r\n<P>\r\nBye \r\n");
}

// The second input is an empty name, which must be reported like an absent file; the message then
// holds two spaces in a row. A new host in each round keeps the first round's message out of the
// count.
TEST_F(ConversionRun, MissingInputShowsNotFoundAndDoesNothingElse) {
    for (const std::string& input : {folder / "absent.txt", std::string()}) {
        host = RecordingHost();
        EXPECT_EQ(convert(input, out), RunOutcome::InputNotFound);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Input File " + input + " not found");
        EXPECT_EQ(host.messages[0].title, "Error");
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_TRUE(host.progress.empty());
        EXPECT_EQ(host.beeps, 0);
        EXPECT_TRUE(FolderNames(folder.path()).empty());
    }
}

// The name is made by adding .html to the whole input name, so notes.txt gives notes.txt.html and
// not notes.html.
TEST_F(ConversionRun, EmptyOutputFieldWritesBesideTheInput) {
    WriteBytes(in, "x\n");
    host.outputFile = "";
    ASSERT_EQ(convert(in, ""), RunOutcome::Delivered);
    EXPECT_EQ(ReadBytes(in + ".html"), "x \r\n");
    EXPECT_EQ(lastProgress(), kFileMessage);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(FolderNames(folder.path()), (Names{"notes.txt", "notes.txt.html"}));
}

// The file goes to the path handed to convert, while the message repeats what stands in the
// window's field. The two differ here on purpose to tell them apart.
TEST_F(ConversionRun, FinishingMessageNamesTheOutputField) {
    WriteBytes(in, "x\n");
    host.outputFile = "typed name.html";
    ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
    EXPECT_EQ(lastProgress(), std::string(kFileMessage) + "typed name.html");
}

// The last line of the input has no line end, yet its line in the document has one. The order of
// the recorded calls matters too: the clipboard is cleared before it is set.
TEST_F(ConversionRun, ClipboardOutputIsTheDocumentLineByLine) {
    WriteBytes(in, "a&b\n\nc");
    host.output = Source::Clipboard;
    ASSERT_EQ(convert(in, ""), RunOutcome::Delivered);
    EXPECT_EQ(host.clipboard, "a&amp;b \r\n<P>\r\nc \r\n");
    EXPECT_EQ(host.clipboardCalls, (Names{"clear", "set"}));
    EXPECT_EQ(lastProgress(), kClipboardMessage);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(FolderNames(folder.path()), (Names{"notes.txt"}));
}

// Here text is what the clipboard holds before the run and document what it must hold afterwards.
struct ClipboardCase {
    const char* name;
    const char* text;
    const char* document;
    friend void PrintTo(const ClipboardCase& row, std::ostream* os) { *os << row.name; }
};

class ClipboardInput : public ConversionRun, public testing::WithParamInterface<ClipboardCase> {};

// The clipboard always gains a final line end; its text's own line ends
// count as they would in a file.
TEST_P(ClipboardInput, GainsAFinalLineEnd) {
    // Both ends of the run are the clipboard, so the document replaces the text in the host's one
    // clipboard string. The input path must play no part, and the folder must stay empty.
    host.input = Source::Clipboard;
    host.output = Source::Clipboard;
    host.clipboard = GetParam().text;
    ASSERT_EQ(convert("ignored", ""), RunOutcome::Delivered);
    EXPECT_EQ(host.clipboard, GetParam().document);
    EXPECT_TRUE(FolderNames(folder.path()).empty());
}

// The added line end explains the paragraph marks: "a\n" becomes "a\n\n", a line and an empty
// line, and an empty clipboard becomes one empty line. In the last row the CR is the line end, so
// the LF before it remains an ordinary byte of the first line.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardInput,
    testing::Values(ClipboardCase{"OneLine", "a", "a \r\n"},
                    ClipboardCase{"EndingWithLineEnd", "a\r\n", "a \r\n<P>\r\n"},
                    ClipboardCase{"Empty", "", "<P>\r\n"},
                    ClipboardCase{"LfLines", "a\nb", "a \r\nb \r\n"},
                    ClipboardCase{"LfEnding", "a\n", "a \r\n<P>\r\n"},
                    ClipboardCase{"CrLfLines", "a\r\nb", "a \r\nb \r\n"},
                    ClipboardCase{"LfBesideCrStaysInLine", "a\nb\rc", "a\nb \r\nc \r\n"}),
    test::RowName());

// With clipboard input there is no input name to build an output name from. The refusal must come
// before the clipboard is touched, so not even a read is recorded.
TEST_F(ConversionRun, ClipboardInputToAnUnnamedFileIsRefused) {
    host.input = Source::Clipboard;
    host.output = Source::File;
    host.clipboard = "text";
    EXPECT_EQ(convert("", ""), RunOutcome::Refused);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Error");
    EXPECT_NE(host.messages[0].text.find("Output File"), std::string::npos);
    EXPECT_TRUE(host.clipboardCalls.empty());
    EXPECT_TRUE(host.progress.empty());
    EXPECT_EQ(host.beeps, 0);
}

// A single read and nothing more: a run that writes to a file must leave the user's clipboard as
// it was.
TEST_F(ConversionRun, ClipboardInputToANamedFile) {
    host.input = Source::Clipboard;
    host.clipboard = "from the clipboard";
    ASSERT_EQ(convert("", out), RunOutcome::Delivered);
    EXPECT_EQ(ReadBytes(out), "from the clipboard \r\n");
    EXPECT_EQ(host.clipboardCalls, (Names{"read"}));
}

// The line is longer than the 16,000 bytes after which a window run yields, so the count of no
// yields is due to the policy and not to a short input.
TEST_F(ConversionRun, CommandLineReadsTheNamedFileWhateverTheWindowChoices) {
    WriteBytes(in, std::string(40000, 'x') + "\n");
    host.input = Source::Clipboard;
    host.output = Source::Clipboard;
    ASSERT_EQ(convert(in, out, kCommandLineRun), RunOutcome::Delivered);
    EXPECT_EQ(ReadBytes(out), std::string(40000, 'x') + " \r\n");
    EXPECT_TRUE(host.clipboardCalls.empty());
    // The finishing text still follows the window's output choice, which is why the clipboard
    // message is expected although the document went to the file. It is also the only text: no
    // percentages are shown.
    EXPECT_EQ(host.progress, (Names{std::string(kClipboardMessage)}));
    EXPECT_EQ(host.yields, 0);
    EXPECT_EQ(host.beeps, 1);
}

// Counts matches that do not overlap, since the search goes on behind each match. The part must
// not be empty, or the search would never move forward.
std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A list that runs through the whole of an input large enough for threads,
// once with LF line ends and once with a CR that turns up only at the end
// (the document starts over): the list stays one list, what the writer owes
// at the end comes once, and both roads write the same document.
TEST_F(ConversionRun, StructuredTextKeepsItsBlocksAcrossALargeInputOnBothRoads) {
    options.OutFormat = Format::StructuredText;
    std::string list;
    // Seven bytes an item make 2,240,000 bytes of list, all of it one block.
    for (int i = 0; i < 320000; ++i) list += "* item\n";
    for (const std::string_view end : {"> last\n", "> last\r\n"}) {
        WriteBytes(in, list + std::string(end));
        ASSERT_EQ(convert(in, out, kCommandLineRun), RunOutcome::Delivered);
        // The second run writes to the same path, so the first document has to be read before it
        // starts.
        const std::string commandLine = ReadBytes(out);
        ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
        EXPECT_EQ(ReadBytes(out), commandLine);
        // The two documents are already known to be equal, so counting the tags in one of them
        // covers both roads.
        EXPECT_EQ(Count(commandLine, "<UL>"), 1u);
        EXPECT_EQ(Count(commandLine, "</UL>"), 1u);
    }
}

// Standard output cannot be started over: the run finds the line ends first,
// and what it writes is what a file would hold. Large enough for the threads.
TEST_F(ConversionRun, AnOpenDescriptorTakesTheDocumentAFileWouldHold) {
    // The long text has 21 bytes a line, 6,300,000 in all, and its only CR comes after them, so
    // the start of the input alone would give the wrong answer about the line ends.
    std::string text;
    for (int i = 0; i < 300000; ++i) text += "line www.example.org\n";
    for (const std::string& input : {std::string("one\ntwo\r\nthree\n"), text + "late\r\nend"}) {
        WriteBytes(in, input);
        ASSERT_EQ(convert(in, out, kCommandLineRun), RunOutcome::Delivered);
        const std::string streamed = folder / "streamed.html";
        // Both rounds use this name, so the file is emptied on opening; otherwise the tail of a
        // longer earlier document could remain.
        const int fd = ::open(streamed.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        RunPolicy policy = kCommandLineRun;
        policy.outputDescriptor = fd;
        // The output string is only a label when a descriptor is given: the folder check below
        // would show a file of that name.
        EXPECT_EQ(convert(in, "standard output", policy), RunOutcome::Delivered);
        ::close(fd);
        EXPECT_EQ(ReadBytes(streamed), ReadBytes(out));
        EXPECT_EQ(FolderNames(folder.path()), (Names{"notes.html", "notes.txt", "streamed.html"}));
    }
}

// The document would take the place of its own text: refused on both roads,
// by the output's own name or through a link, before anything is written.
TEST_F(ConversionRun, OutputThatIsTheInputIsRefusedAndTheTextKept) {
    WriteBytes(in, "one\ntwo\n");
    // The target is relative and is resolved from the link's own folder, so it reaches the input
    // file.
    std::filesystem::create_symlink("notes.txt", folder / "link.html");
    for (const RunPolicy& policy : {kWindowRun, kCommandLineRun}) {
        for (const std::string& output : {in, folder / "link.html"}) {
            host = RecordingHost();
            EXPECT_EQ(convert(in, output, policy), RunOutcome::Refused);
            const std::string text = "Output File " + output + " is the input file";
            EXPECT_EQ(lastProgress(), " " + text);
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, text);
            EXPECT_EQ(ReadBytes(in), "one\ntwo\n");
            EXPECT_EQ(FolderNames(folder.path()), (Names{"link.html", "notes.txt"}));
        }
    }
}

// Access for the owner alone is narrower than what a new file gets under a usual umask, so a
// replacement that did not take over the old permissions would show.
TEST_F(ConversionRun, ExistingOutputIsReplacedAndKeepsItsPermissions) {
    WriteBytes(in, "new\n");
    WriteBytes(out, "old");
    std::filesystem::permissions(
        out, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
    EXPECT_EQ(ReadBytes(out), "new \r\n");
    EXPECT_EQ(std::filesystem::status(out).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ConversionRun, RefusedListTypeDeliversNothing) {
    options.OutFormat = Format::HtmlList;
    options.ListType = "bullets";
    WriteBytes(in, "item\n");
    WriteBytes(out, "old");
    // A text placed beforehand shows that a refused run neither adds to the strip nor clears it.
    host.progress.push_back("before");
    EXPECT_EQ(convert(in, out), RunOutcome::Refused);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Invalid HTML List type");
    EXPECT_EQ(host.messages[0].title, "Quorvel");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(host.progress, (Names{"before"}));
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(ReadBytes(out), "old");
    EXPECT_EQ(FolderNames(folder.path()), (Names{"notes.html", "notes.txt"}));
}

// The host keeps the strip's texts in order, so the first two and the last two are pinned and the
// number between them is left open.
TEST_F(ConversionRun, ProgressFollowsTheLinesAndStartsWithAPercentSignAlone) {
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += std::string(99, 'x') + "\n";  // 101 bytes a line once normalised
    WriteBytes(in, text);
    ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
    ASSERT_GE(host.progress.size(), 3u);
    EXPECT_EQ(host.progress.front(), " Progress ... %");
    EXPECT_EQ(host.progress[1], " Progress ... 1%");
    EXPECT_EQ(host.progress[host.progress.size() - 2], " Progress ... 100%");
    EXPECT_EQ(host.progress.back(), std::string(kFileMessage));
    // 101,000 bytes pass six multiples of 16,000; each ends at least one line.
    EXPECT_GE(host.yields, 6);
}

// Yields are checked at the end of a line. The long line brings the count from 7 to 50,009 and so
// passes 16,000, 32,000 and 48,000 at once, yet causes one yield; the last line ends at 50,016,
// short of the next mark.
TEST_F(ConversionRun, YieldsAlsoAfterALongLineThatJumpsOverTheMark) {
    WriteBytes(in, "short\n" + std::string(50000, 'y') + "\nshort\n");
    ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
    EXPECT_EQ(host.yields, 1);
}

// The box is read again after each yield: the line after it already takes
// the new state, though it was read in the same block as the line before.
TEST_F(ConversionRun, ATickOfRemovePunctuationDuringAYieldCountsFromTheNextLine) {
    options.ChangeWWW = true;
    // 15,998 bytes and a LF, counted as CR LF, end at byte 16,000: a yield.
    WriteBytes(in, std::string(15998, 'w') + "\nsee http://example.org/end.\n");
    host.onYield = [](RecordingHost& window) {
        window.punctuation = true;
        return true;
    };
    ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
    EXPECT_EQ(host.yields, 1);
    // The full stop stands behind the closing tag, which shows that the box was already on for
    // this line.
    EXPECT_NE(
        ReadBytes(out).find("see <A HREF=\"http://example.org/end\">http://example.org/end</A>."),
        std::string::npos);
}

// Each line is long enough for a yield of its own, so a count of one shows that the run stopped at
// the first refusal to go on. The old output must be kept and no temporary file may remain.
TEST_F(ConversionRun, EndingTheProgramDuringAYieldStopsAndCleansUp) {
    WriteBytes(in, std::string(100000, 'z') + "\n" + std::string(100000, 'z') + "\n");
    WriteBytes(out, "old");
    host.onYield = [](RecordingHost&) { return false; };
    EXPECT_EQ(convert(in, out), RunOutcome::Cancelled);
    EXPECT_EQ(host.yields, 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(ReadBytes(out), "old");
    EXPECT_EQ(FolderNames(folder.path()), (Names{"notes.html", "notes.txt"}));
}

// Values read late in the run see what the user changed while events ran;
// the output's destination was decided at the start.
TEST_F(ConversionRun, ChangesWhileEventsRunTakeEffectForTheRestOfTheRun) {
    // The line counts 20,002 bytes, past the mark at 16,000, so the changes are made after the
    // only text line has been converted.
    WriteBytes(in, std::string(20000, 'w') + "\n");
    host.webPage = 0;
    host.onYield = [](RecordingHost& h) {
        h.webPage = 1;
        h.output = Source::Clipboard;
        return true;
    };
    ASSERT_EQ(convert(in, out), RunOutcome::Delivered);
    const std::string document = ReadBytes(out);
    // The document starts with the text itself because the web page was off when its head was due,
    // but it ends like a page because the switch was on by then.
    EXPECT_EQ(document.rfind(std::string(20000, 'w') + " \r\n<BR><HR>\r\n", 0), 0u);
    EXPECT_NE(document.find("</BODY></HTML>\r\n"), std::string::npos);
    EXPECT_TRUE(host.clipboardCalls.empty());
    // The message reads the output choice at the end of the run, so it names the clipboard
    // although the document went to the file.
    EXPECT_EQ(lastProgress(), kClipboardMessage);
}

TEST_F(ConversionRun, OutputOnAnotherFileSystemIsWrittenThere) {
    const std::filesystem::path shm = "/dev/shm";
    if (!std::filesystem::is_directory(shm)) GTEST_SKIP() << "no /dev/shm";
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be an array that
    // can be changed and not a string literal.
    char pattern[] = "/dev/shm/qorvex-run-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path other = pattern;
    WriteBytes(in, "across\n");
    const RunOutcome outcome = convert(in, (other / "out.html").string());
    const std::string written = ReadBytes(other / "out.html");
    const Names names = FolderNames(other);
    // Everything to be checked is read first and the folder removed before the expectations, so a
    // failing one leaves nothing behind in shared memory.
    std::filesystem::remove_all(other);
    EXPECT_EQ(outcome, RunOutcome::Delivered);
    EXPECT_EQ(written, "across \r\n");
    EXPECT_EQ(names, (Names{"out.html"}));
}

}  // namespace
}  // namespace qv
