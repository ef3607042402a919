// A short tag of letters and digits made from a number, for names that must differ.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The lowest eight base-36 digits of `bits`, least significant first, in
// "0-9a-z": safe in a file name and in an HTML name alike.
inline std::string Base36Tag(std::uint64_t bits) {
    static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string tag;
    for (int i = 0; i < 8; ++i, bits /= kDigits.size()) tag += kDigits[bits % kDigits.size()];
    return tag;
}

}  // namespace qv
