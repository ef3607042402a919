// HTML entity escaping of one piece of text.
#pragma once

#include <string>
#include <string_view>

#include "text/output_drain.h"

namespace qv {

// Appends `piece` to `out` with "&", "<", ">" and the double quote written as
// "&amp;", "&lt;", "&gt;", "&quot;", and the pound sign as "&pound;". Text is
// bytes: the escape byte 1B becomes "&#65533;", the pound sign is the UTF-8 pair C2 A3, or a lone
// byte A3 that is not part of a well-formed UTF-8 sequence (a Windows-1252 pound). Every other byte
// passes unchanged. `out` is never cleared.
// With a `drain`, `out` is handed to it whenever it holds kDrainFrom bytes or
// more, plain text included, however long the piece.
void AppendEscaped(std::string_view piece, std::string& out, OutputDrain* drain = nullptr);

// Replaces `piece` by its escaped form (the line loop works on pieces in place).
// A piece with nothing to escape is not copied.
void EscapeEntities(std::string& piece);

// Appends `text` to `out` with only "&", "<", ">", the double quote and the
// escape byte 1B written as "&amp;", "&lt;", "&gt;", "&quot;", "&#65533;": for
// addresses, which stand inside a double-quoted attribute and as an anchor's
// text. An ampersand left bare there would let a browser read "&copy=3" as a
// character reference; the pound sign stays as written. `out` is never cleared.
void AppendMarkupEscaped(std::string_view text, std::string& out);

}  // namespace qv
