#include "convert/progress_meter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

constexpr std::uint64_t kUnit = 128;
constexpr std::uint64_t kUnitsPerYield = 125;  // 16,000 bytes
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

std::uint64_t UnitsAt(std::uint64_t position) {
    return position == 0 ? 1 : (position + kUnit - 1) / kUnit;
}

// The first position that lies in unit `units` or a later one.
std::uint64_t FirstPositionIn(std::uint64_t units) {
    return units > kNever / kUnit ? kNever : (units - 1) * kUnit + 1;
}

}  // namespace

long ProgressMeter::percentAt(std::uint64_t units) const {
    const double fraction =
        m_length == 0 ? 0.0
                      : static_cast<double>((units - 1) * kUnit) / static_cast<double>(m_length);
    return std::lround(fraction * 100.0);
}

std::uint64_t ProgressMeter::percentChangesAt(std::uint64_t units) const {
    if (m_length == 0) return kNever;
    // The figure grows with the units, so the first unit that shows another
    // one is found from its estimate and then made exact with the figure's
    // own arithmetic, a step or two either way.
    const double estimate = 1.0 + (static_cast<double>(m_percent) + 0.5) *
                                      static_cast<double>(m_length) / (100.0 * kUnit);
    if (!(estimate < 1e18)) return kNever;
    std::uint64_t first = std::max(units + 1, static_cast<std::uint64_t>(estimate));
    while (first > units + 1 && percentAt(first - 1) != m_percent) --first;
    while (percentAt(first) == m_percent) ++first;
    return first;
}

ProgressMeter::Step ProgressMeter::after(std::uint64_t position) {
    if (quietAt(position)) return {};
    const std::uint64_t units = UnitsAt(position);
    Step step;
    const std::uint64_t block = units / kUnitsPerYield;
    if (units % kUnitsPerYield == 0 || block > m_lastYieldBlock) {
        m_lastYieldBlock = block;
        step.yield = true;
    }
    if (const long percent = percentAt(units); percent != m_percent) {
        m_percent = percent;
        m_text = " Progress ... ";
        if (percent != 0) m_text += std::to_string(percent);
        m_text += '%';
        step.textChanged = true;
    }
    // Up to the next multiple of 125 units, and past this block's own
    // multiple, only a unit that changes the figure can do anything.
    const std::uint64_t quietFrom = std::max(units, m_lastYieldBlock * kUnitsPerYield + 1);
    const std::uint64_t quietUntil =
        std::min((m_lastYieldBlock + 1) * kUnitsPerYield, percentChangesAt(units));
    m_quietFirst = FirstPositionIn(quietFrom);
    m_quietEnd = FirstPositionIn(quietUntil);
    return step;
}

}  // namespace qv
