/*
 * Draws and erases a single status line, limiting how often it is redrawn and remembering whether
 * it is on screen, so that clearing twice writes nothing.
 */
#include "app/cli/batch_progress.h"

namespace qv {
namespace {

constexpr auto kEvery = std::chrono::milliseconds(200);

}  // namespace

BatchProgress::BatchProgress(std::size_t total, std::FILE* out, bool terminal,
                             Clock::duration quietFor)
    : m_total(total), m_out(out), m_terminal(terminal), m_quietFor(quietFor) {}

void BatchProgress::update(std::size_t done) {
    if (!m_terminal) return;
    const Clock::time_point now = Clock::now();
    if (now - m_start < m_quietFor || now - m_last < kEvery) return;
    m_last = now;
    // Measured from construction, so the rate is an average over the whole run: 300 files in 1.5
    // seconds show as 200 files/s.
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    // \r and erase-to-end rewrite the one line in place.
    std::fprintf(m_out, "\r\033[KQorvex: %zu of %zu files, %.0f files/s", done, m_total,
                 static_cast<double>(done) / seconds);
    std::fflush(m_out);
    m_shown = true;
}

void BatchProgress::clear() {
    if (!m_shown) return;
    std::fputs("\r\033[K", m_out);
    std::fflush(m_out);
    m_shown = false;
    // Lets the next update redraw at once instead of waiting out the interval.
    m_last = {};
}

}  // namespace qv
