#pragma once
// The one converter between the source's UTF-8 and the system's text:
// Windows-1252 bytes, one per character. A character outside Windows-1252
// becomes "?".
#include <string>
#include <string_view>

namespace Redoz {

std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);

// Readable constants in the source: the Windows-1252 bytes of a UTF-8 text.
inline std::string Cp1252(std::string_view utf8) { return Utf8ToCp1252(utf8); }

}  // namespace Redoz
