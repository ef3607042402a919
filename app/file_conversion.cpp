#include "app/file_conversion.h"

#include "app/command_line_host.h"
#include "app/command_options.h"
#include "app/standard_streams.h"
#include "convert/conversion_run.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

constexpr std::string_view kInputName = "standard input";
constexpr std::string_view kOutputName = "standard output";

FileResult Failure(FileStatus status, std::string_view file, std::string_view reason) {
    return FileResult{status, "Qorvex: " + std::string(file) + ": " + std::string(reason)};
}

// Reads a pipe or a device named as an input to its end. A named pipe is
// opened again, now waiting for its writer: opened without waiting, it reads
// as empty until one comes.
std::optional<FileResult> SpoolDevice(const std::string& path, bool namedPipe, int fd,
                                      SpooledInput& spool) {
    const int source = namedPipe ? ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC) : fd;
    if (source < 0) return Failure(FileStatus::Failed, path, std::strerror(errno));
    const std::string reason = spool.spool(source);
    if (source != fd) ::close(source);
    if (reason.empty()) return std::nullopt;
    return Failure(FileStatus::Failed, path, reason);
}

// Opens the input to learn why it cannot be read, in the system's words.
// A pipe or a device is read to its end into `spool`, as standard input is.
std::optional<FileResult> CheckInput(const std::string& path, SpooledInput& spool) {
    // Non-blocking, so that a named pipe without a writer cannot hang the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        const bool absent = error == ENOENT || error == ENOTDIR;
        return Failure(absent ? FileStatus::NotFound : FileStatus::Failed, path, std::strerror(error));
    }
    struct stat status {};
    std::optional<FileResult> result;
    if (::fstat(fd, &status) != 0)
        result = Failure(FileStatus::Failed, path, std::strerror(errno));
    else if (S_ISDIR(status.st_mode))
        result = Failure(FileStatus::Failed, path, std::strerror(EISDIR));
    else if (!S_ISREG(status.st_mode))
        result = SpoolDevice(path, S_ISFIFO(status.st_mode), fd, spool);
    ::close(fd);
    return result;
}

// The run's own message, which names a path, as "FILE: reason".
FileResult Translate(const std::string& text, std::string_view inputName,
                     std::string_view outputName) {
    for (const auto& [marker, file] : {std::pair{std::string_view(" could not be read: "), inputName},
                                       std::pair{std::string_view(" could not be written: "), outputName}})
        if (const std::size_t at = text.find(marker); at != std::string::npos)
            return Failure(FileStatus::Failed, file, std::string_view(text).substr(at + marker.size()));
    if (text.ends_with(" not found"))
        return Failure(FileStatus::NotFound, inputName, std::strerror(ENOENT));
    return Failure(FileStatus::Failed, inputName, text);
}

}  // namespace

FileResult ConvertFile(const FileJob& job, const CommandLineHost& host,
                       const ConversionOptions& options) {
    const bool fromStdin = job.input == kStandardStream;
    const bool toStdout = job.output == kStandardStream;
    const std::string_view inputName = fromStdin ? kInputName : std::string_view(job.input);
    const std::string_view outputName = toStdout ? kOutputName : std::string_view(job.output);

    SpooledInput spool;
    std::string inputPath = job.input;
    if (fromStdin) {
        if (const std::string reason = spool.spool(STDIN_FILENO); !reason.empty())
            return Failure(FileStatus::Failed, inputName, reason);
    } else if (auto refusal = CheckInput(job.input, spool)) {
        return *refusal;
    }
    if (!spool.path().empty()) inputPath = spool.path();

    StandardOutputFile stdoutFile;
    std::string outputPath = job.output;
    if (toStdout) {
        if (const std::string reason = stdoutFile.create(); !reason.empty())
            return Failure(FileStatus::Failed, outputName, reason);
        outputPath = stdoutFile.path();
    }

    CommandLineHost run(host);
    std::string message;
    run.setMessageSink([&message](const HostMessage& shown) {
        if (message.empty()) message = shown.text;
    });
    if (ConvertText(run, options, inputPath, outputPath, kCommandLineRun) != RunOutcome::Delivered)
        return Translate(message, inputName, outputName);

    if (!toStdout) return {};
    std::string reason;
    switch (stdoutFile.copyToStandardOutput(reason)) {
        case StandardOutputFile::Copy::Written: return {};
        case StandardOutputFile::Copy::Closed: return FileResult{FileStatus::OutputClosed, {}};
        case StandardOutputFile::Copy::Failed: break;
    }
    return Failure(FileStatus::Failed, outputName, reason);
}

}  // namespace qv
