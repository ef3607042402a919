// One progress line on stderr while many files convert: shown only on a
// terminal and only once the work has lasted a second, cleared at the end.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>

namespace qv {

class BatchProgress {
    using Clock = std::chrono::steady_clock;

public:
    // Short runs stay silent: a line that flashes for a moment only distracts.
    static constexpr Clock::duration kQuietFor = std::chrono::seconds(1);

    // `terminal` is whether `out` is one; nothing is ever written otherwise.
    // Nothing shows either before the work has lasted `quietFor`.
    BatchProgress(std::size_t total, std::FILE* out, bool terminal,
                  Clock::duration quietFor = kQuietFor);

    // Shows how many of the files are done and the rate, at most a few times
    // a second.
    void update(std::size_t done);

    // Takes the line off the terminal, before a message or at the end.
    void clear();

private:
    std::size_t m_total;
    std::FILE* m_out;
    bool m_terminal;
    Clock::duration m_quietFor;
    bool m_shown = false;
    Clock::time_point m_start = Clock::now();
    Clock::time_point m_last{};
};

}  // namespace qv
