// The title of an HTML5 page when the user has set none.
#pragma once

#include <string>
#include <string_view>

namespace qv {

struct ConversionOptions;

// The title field's text before anyone changes it.
inline constexpr std::string_view kDefaultTitle = "Converted by Quorvel";

// True when the typed title is empty (or spaces) or still the default text.
bool IsUnsetTitle(std::string_view typed);

// The title a page takes: the typed one unless it is unset; then `fallback`
// when there is one, else the default text. Never empty.
std::string_view PageTitle(std::string_view typed, std::string_view fallback);

// The name of the file at `path` without its folder and its extension
// ("notes" for "/home/jo/notes.txt"); a name that starts with its only dot
// keeps it.
std::string FileTitle(std::string_view path);

// The text of the first heading the page of the file at `path` holds in
// `options`' format, markup left out and character references read, from
// the file's first 64 KiB; empty when the format writes no headings or
// there is none, or the file cannot be read.
std::string FirstHeading(const ConversionOptions& options, const std::string& path);

// The same for a text held in memory, read as a file of its bytes.
std::string FirstHeadingOfText(const ConversionOptions& options, std::string_view text);

}  // namespace qv
