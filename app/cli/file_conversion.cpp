#include "app/cli/file_conversion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <tuple>
#include <utility>

#include "app/cli/command_line_host.h"
#include "app/cli/command_options.h"
#include "app/cli/standard_streams.h"
#include "convert/conversion_run.h"

namespace qv {
namespace {

constexpr std::string_view kInputName = "standard input";
constexpr std::string_view kOutputName = "standard output";

FileResult Failure(FileStatus status, std::string_view file, std::string_view reason) {
    return FileResult{status, "Qorvex: " + std::string(file) + ": " + std::string(reason)};
}

// Why the input shown as `name` cannot be opened for reading, in the
// system's words; a missing file is NotFound.
FileResult Unreadable(std::string_view name, int error) {
    const bool absent = error == ENOENT || error == ENOTDIR;
    return Failure(absent ? FileStatus::NotFound : FileStatus::Failed, name, std::strerror(error));
}

// Reads a pipe or a device named as an input to its end. It is opened
// waiting for a writer: a named pipe opened without waiting reads as empty
// until one comes.
std::optional<FileResult> SpoolDevice(const std::string& path, SpooledInput& spool) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Unreadable(path, errno);
    const std::string reason = spool.spool(fd);
    ::close(fd);
    if (reason.empty()) return std::nullopt;
    return Failure(FileStatus::Failed, path, reason);
}

// Refuses a missing input and a folder with the system's reason, and reads a
// pipe or a device into `spool`, as standard input is. A regular file is left
// to the run, which opens it anyway: one system call per file is all the
// check costs in a run of many small files.
std::optional<FileResult> CheckInput(const std::string& path, SpooledInput& spool) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return Unreadable(path, errno);
    if (S_ISDIR(status.st_mode)) return Failure(FileStatus::Failed, path, std::strerror(EISDIR));
    if (!S_ISREG(status.st_mode)) return SpoolDevice(path, spool);
    return std::nullopt;
}

// The run's own message, which names a path, as "FILE: reason". The run
// finds an input it cannot open "not found", and gives the reason its open
// met: opening it again could meet another (no descriptor left, say, while
// other jobs hold them), or none.
FileResult Translate(const HostMessage& shown, std::string_view inputName,
                     std::string_view outputName) {
    const std::string& text = shown.text;
    for (const auto& [marker, file] :
         {std::pair{std::string_view(" could not be read: "), inputName},
          std::pair{std::string_view(" could not be written: "), outputName}})
        if (const std::size_t at = text.find(marker); at != std::string::npos)
            return Failure(FileStatus::Failed, file,
                           std::string_view(text).substr(at + marker.size()));
    if (text.ends_with(" not found"))
        return Unreadable(inputName, shown.reason != 0 ? shown.reason : ENOENT);
    if (text.ends_with(" is the input file"))
        return Failure(FileStatus::Failed, outputName, "the output would replace the input");
    return Failure(FileStatus::Failed, inputName, text);
}

}  // namespace

FileResult ConvertFile(const FileJob& job, const CommandLineHost& host,
                       const ConversionOptions& options) {
    const bool fromStdin = job.input == kStandardStream;
    const bool toStdout = job.output == kStandardStream;
    const std::string_view inputName = fromStdin ? kInputName : std::string_view(job.input);
    const std::string_view outputName = toStdout ? kOutputName : std::string_view(job.output);

    // A closed stream was given the null device, which would read as an
    // empty text and swallow the document.
    for (const auto& [used, fd, name] : {std::tuple{fromStdin, STDIN_FILENO, kInputName},
                                         std::tuple{toStdout, STDOUT_FILENO, kOutputName}})
        if (used && StandardStreamWasClosed(fd))
            return FileResult{FileStatus::Failed, "Qorvex: " + std::string(name) + " is closed"};

    SpooledInput spool;
    std::string inputPath = job.input;
    if (fromStdin) {
        if (const std::string reason = spool.spool(STDIN_FILENO); !reason.empty())
            return reason == kNoRoomToSpool
                       ? FileResult{FileStatus::Failed,
                                    "Qorvex: not enough space to hold standard input"}
                       : Failure(FileStatus::Failed, inputName, reason);
    } else if (auto refusal = CheckInput(job.input, spool)) {
        return *refusal;
    }
    if (!spool.path().empty()) inputPath = spool.path();

    // Standard output takes the document as it is made.
    RunPolicy policy = kCommandLineRun;
    if (toStdout) policy.outputDescriptor = STDOUT_FILENO;
    policy.inputIsStream = fromStdin;
    const std::string outputPath = toStdout ? std::string(kOutputName) : job.output;

    CommandLineHost run(host);
    std::optional<HostMessage> message;
    run.setMessageSink([&message](const HostMessage& shown) {
        if (!message) message = shown;
    });
    try {
        if (ConvertText(run, options, inputPath, outputPath, policy) == RunOutcome::Delivered)
            return {};
    } catch (const std::bad_alloc&) {
        // The run's buffers and its temporary file are gone by now.
        return Failure(FileStatus::Failed, inputName, "not enough memory to convert it");
    }
    if (!message) message = HostMessage{};
    FileResult result = Translate(*message, inputName, outputName);
    // Its reader has gone: nothing is wrong with the input, and there is no one to tell.
    if (toStdout && message->text.ends_with(std::strerror(EPIPE)))
        return FileResult{FileStatus::OutputClosed, {}};
    return result;
}

}  // namespace qv
