// The progress figure of a run and the points at which it lets events run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Measures the read position in units of 128 bytes: B is 1 while the first
// 128 bytes are read and grows by one for every further 128, so the figure,
// (B - 1) * 128 of the input's length, starts at 0 and stays below 100%.
//
// Events run when a line ends in a unit that is a multiple of 125 (every
// 16,000 bytes; several short lines ending in such a unit each yield) and
// also when a long line has carried B past such a multiple since the last
// yield, so the window never waits for more than one line beyond 16,000
// bytes.
class ProgressMeter {
public:
    explicit ProgressMeter(std::uint64_t inputLength) : m_length(inputLength) {}

    struct Step {
        bool yield = false;        // let pending events run now
        bool textChanged = false;  // text() differs from the last step's
    };

    // The step after a line that ended `position` bytes into the input.
    Step after(std::uint64_t position);

    // Whether a line that ends at `position` changes nothing: after() would
    // answer an empty step (most lines, told at once).
    bool quietAt(std::uint64_t position) const {
        return position >= m_quietFirst && position < m_quietEnd;
    }

    // " Progress ... " and the percentage as "##%" writes it: rounded,
    // without leading zeros, so that 0 shows as "%" alone.
    const std::string& text() const { return m_text; }

private:
    // The figure at `units` units read.
    long percentAt(std::uint64_t units) const;
    // The first unit after `units` whose figure is not the one shown.
    std::uint64_t percentChangesAt(std::uint64_t units) const;

    std::uint64_t m_length;
    std::uint64_t m_lastYieldBlock = 0;  // B / 125 at the last yield
    long m_percent = -1;
    std::string m_text;
    // Lines that end at these positions change neither the figure nor the
    // yield.
    std::uint64_t m_quietFirst = 1, m_quietEnd = 0;
};

}  // namespace qv
