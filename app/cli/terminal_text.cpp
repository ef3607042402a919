/*
 * Builds the printable form of a text in one pass over its bytes and writes it as a line.
 * PrintLine asks whether the stream is a terminal and only then goes through EscapeControlBytes.
 */
#include "app/cli/terminal_text.h"

#include <unistd.h>

namespace qv {
namespace {

// The byte splits into 2, 3 and 3 bits: 0x1B gives 0, 3 and 3 and is written \033.
void AppendOctal(unsigned char byte, std::string& out) {
    out += '\\';
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

}  // namespace

std::string EscapeControlBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            // Doubled so that a real backslash cannot be mistaken for the start of an escape.
            out += "\\\\";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendOctal(byte, out);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // A C1 control (CSI among them), which terminals obey as ESC [.
            AppendOctal(byte, out);
            // The increment consumes the second byte, so C2 9B becomes \302\233 and the loop goes
            // on after it.
            AppendOctal(static_cast<unsigned char>(text[++i]), out);
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

void PrintLine(std::FILE* stream, std::string_view line) {
    const std::string shown =
        ::isatty(::fileno(stream)) == 1 ? EscapeControlBytes(line) : std::string(line);
    std::fwrite(shown.data(), 1, shown.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace qv
