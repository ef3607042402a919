#include "convert/conversion_host.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "text/base36_tag.h"

namespace qv {

std::string ConversionHost::nameSuffix() {
    // Nanoseconds of the wall clock: two documents made by one person are
    // never made in the same nanosecond.
    return Base36Tag(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

bool ConversionHost::reproducible() const {
    const char* const epoch = std::getenv("SOURCE_DATE_EPOCH");
    return epoch != nullptr && *epoch != '\0';
}

}  // namespace qv
