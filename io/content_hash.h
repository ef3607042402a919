// A short fingerprint of a document's input, for names that must come out
// the same whenever the same input is converted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "io/file_utils.h"

namespace qv {

// The 64-bit FNV-1a hash of `bytes`, continuing from `hash` (start with
// kContentHashStart).
inline constexpr std::uint64_t kContentHashStart = 0xcbf29ce484222325u;
std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash = kContentHashStart);

// The hash of the file's bytes, read in blocks. Answers the failure, if any.
std::optional<FileError> HashFileContent(const std::string& path, std::uint64_t& hash);

}  // namespace qv
