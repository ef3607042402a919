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
    if (units % kUnitsPerYield == 0 || block > lastYieldBlock_) {
        lastYieldBlock_ = block;
        step.yield = true;
    }
    const double fraction =
        length_ == 0 ? 0.0 : static_cast<double>((units - 1) * kUnit) / static_cast<double>(length_);
    const long percent = std::lround(fraction * 100.0);
    if (percent != percent_) {
        percent_ = percent;
        text_ = " Progress ... ";
        if (percent != 0) text_ += std::to_string(percent);
        text_ += '%';
        step.textChanged = true;
    }
    return step;
}

}  // namespace qv
