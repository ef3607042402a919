// Loading a page in headless chromium and reading back its DOM.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// Runs `command` through the shell and answers what it wrote on stdout.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char block[4096];
        for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe)) > 0;)
            out.append(block, n);
        ::pclose(pipe);
    }
    return out;
}

// Loads `page` in headless chromium with a fresh profile and answers the DOM
// after its scripts ran, `flags` added to chromium's own. Bounded in time: a
// browser that hangs is killed.
inline std::string DumpDom(const std::filesystem::path& page, const std::filesystem::path& scratch,
                           const std::string& flags = {}) {
    std::string command =
        "timeout --kill-after=10 90 chromium --headless --disable-gpu --no-first-run"
        " --disable-background-networking --disable-component-update --disable-sync"
        " --user-data-dir='" +
        (scratch / "profile").string() + "'";
    if (::geteuid() == 0) command += " --no-sandbox";  // chromium refuses root otherwise
    if (!flags.empty()) command += " " + flags;
    command += " --dump-dom 'file://" + page.string() + "' 2>'" +
               (scratch / "chromium.log").string() + "'";
    return CommandOutput(command);
}

// `text` with each %XX replaced by its byte, as a page's script encodes its
// report with encodeURIComponent.
inline std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded +=
                static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace qv
