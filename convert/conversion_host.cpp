#include "convert/conversion_host.h"

#include <chrono>
#include <cstdint>

namespace qv {

std::string ConversionHost::nameSuffix() {
    // Nanoseconds of the wall clock, in base 36: two documents made by one
    // person are never made in the same nanosecond.
    static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::string suffix;
    for (int i = 0; i < 8; ++i, ticks /= kDigits.size()) suffix += kDigits[ticks % kDigits.size()];
    return suffix;
}

}  // namespace qv
