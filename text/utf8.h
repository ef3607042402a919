// Just enough UTF-8 to keep characters whole: text is bytes, and bytes that do
// not form UTF-8 are taken as single Windows-1252 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length (2 to 4) of the well-formed multi-byte UTF-8 sequence that starts
// at `at` in `text`, or 0 when none starts there (ASCII, a stray continuation
// byte, an overlong form, a surrogate, a truncated sequence).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// The byte at `at` is a continuation byte: answers the start of the
// well-formed sequence it belongs to, or npos when it stands alone.
std::size_t Utf8SequenceStart(std::string_view text, std::size_t at);

// True when `text` is well-formed UTF-8 throughout (plain ASCII is).
bool IsValidUtf8(std::string_view text);

// Appends `text` to `out` in UTF-8: each well-formed sequence as it stands,
// and each byte that is part of none as the Windows-1252 character it stands
// for (the five bytes that code page leaves unassigned as the C1 controls of
// the same number, so that nothing is lost). Copies plain runs in one append;
// never clears `out`.
void AppendAsUtf8(std::string_view text, std::string& out);

// The most bytes AppendAsUtf8 and CopyAsUtf8 write for one byte of text.
inline constexpr std::size_t kMostUtf8PerByte = 3;

// As AppendAsUtf8, into `out`, which has room for kMostUtf8PerByte times
// `text.size()` bytes; gives the number of bytes written.
std::size_t CopyAsUtf8(std::string_view text, char* out);

}  // namespace qv
