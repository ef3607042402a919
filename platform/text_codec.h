// The one crossing between the core's bytes and Qt's QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qv {

// Bytes as text: UTF-8 when they form UTF-8, otherwise each byte is read as
// Windows-1252, the code page many older text files still come in.
QString FromBytes(std::string_view bytes);

// Text as UTF-8 bytes, the system's code page here.
std::string ToBytes(const QString& text);

}  // namespace qv
