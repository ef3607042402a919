// Text the program prints for a person to read: names and values whose
// control bytes must not reach a terminal as commands.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qv {

// `text` with each control byte (C0, DEL, and C1 in its UTF-8 form) written
// as a backslash escape (\n, \r, \t, else three octal digits) and each
// backslash doubled, as `ls -b` shows names; every other byte is kept, so a
// name that is not UTF-8 still shows as its bytes.
std::string EscapeControlBytes(std::string_view text);

// Writes `line` and a newline to `stream`, escaped as above when the stream
// is a terminal; a file or a pipe gets the bytes as they are.
void PrintLine(std::FILE* stream, std::string_view line);

}  // namespace qv
