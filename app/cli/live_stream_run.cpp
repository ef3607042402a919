#include "app/cli/live_stream_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/cli/command_line_host.h"
#include "convert/live_stream.h"

namespace qv {
namespace {

// Writes all of `bytes` to standard output; the errno of a failure, or 0.
int WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int Failed(const char* stream, int error) {
    // Its reader has gone: there is no one to tell.
    if (error == EPIPE) return 2;
    std::fprintf(stderr, "Qorvex: %s: %s\n", stream, std::strerror(error));
    return 2;
}

}  // namespace

int RunLiveStream(CommandLineHost& host, const ConversionOptions& options) {
    LiveStream stream(host, options);
    if (const std::string_view refusal = stream.refusal(); !refusal.empty()) {
        std::fprintf(stderr, "Qorvex: %.*s\n", static_cast<int>(refusal.size()), refusal.data());
        return 2;
    }
    std::string out;
    stream.start(out);
    // Written straight to the descriptor, unbuffered: what is converted is
    // on its way before the next read waits for more.
    if (const int error = WriteAll(out)) return Failed("standard output", error);
    // A line arrives whole in one read as a rule: what a writer writes at
    // once up to this size, a pipe hands over at once.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failed("standard input", errno);
        out.clear();
        if (got == 0) break;
        stream.feed(std::string_view(buffer, static_cast<std::size_t>(got)), out);
        if (const int error = WriteAll(out)) return Failed("standard output", error);
    }
    stream.finish(out);
    if (const int error = WriteAll(out)) return Failed("standard output", error);
    return 0;
}

}  // namespace qv
