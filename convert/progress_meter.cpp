#include "convert/progress_meter.h"

#include <cmath>

namespace qv {
namespace {

constexpr std::uint64_t kUnit = 128;
constexpr std::uint64_t kUnitsPerYield = 125;  // 16,000 bytes

}  // namespace

ProgressMeter::Step ProgressMeter::after(std::uint64_t position) {
    Step step;
    const std::uint64_t units = position == 0 ? 1 : (position + kUnit - 1) / kUnit;
    const std::uint64_t block = units / kUnitsPerYield;
    if (units % kUnitsPerYield == 0 || block > m_lastYieldBlock) {
        m_lastYieldBlock = block;
        step.yield = true;
    }
    const double fraction =
        m_length == 0 ? 0.0
                      : static_cast<double>((units - 1) * kUnit) / static_cast<double>(m_length);
    const long percent = std::lround(fraction * 100.0);
    if (percent != m_percent) {
        m_percent = percent;
        m_text = " Progress ... ";
        if (percent != 0) m_text += std::to_string(percent);
        m_text += '%';
        step.textChanged = true;
    }
    return step;
}

}  // namespace qv
