// Loading a page in headless chromium and reading back its DOM.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace qv {

// Loads `page` in headless chromium with a fresh profile and answers the DOM
// after its scripts ran. Bounded in time: a browser that hangs is killed.
inline std::string DumpDom(const std::filesystem::path& page,
                           const std::filesystem::path& scratch) {
    std::string command =
        "timeout --kill-after=10 90 chromium --headless --disable-gpu --no-first-run"
        " --disable-background-networking --disable-component-update --disable-sync"
        " --user-data-dir='" +
        (scratch / "profile").string() + "'";
    if (::geteuid() == 0) command += " --no-sandbox";  // chromium refuses root otherwise
    command += " --dump-dom 'file://" + page.string() + "' 2>'" +
               (scratch / "chromium.log").string() + "'";
    std::string dump;
    if (FILE* browser = ::popen(command.c_str(), "r")) {
        char block[4096];
        for (std::size_t n; (n = std::fread(block, 1, sizeof block, browser)) > 0;)
            dump.append(block, n);
        ::pclose(browser);
    }
    return dump;
}

}  // namespace qv
