#pragma once
// Where the program's Windows-1252 texts meet the platform's UTF-16 ones.
// Every conversion goes through the one converter in cp1252.h, so a
// character outside Windows-1252 becomes "?" the same way everywhere.
#include <string>
#include <string_view>

namespace Redoz {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

std::wstring WideFromCp1252(std::string_view cp1252);
std::string Cp1252FromWide(std::wstring_view wide);

// The system's own wording for an error code (GetLastError, or an HRESULT),
// without its closing full stop and line break; empty when it has none.
std::string SystemMessage(unsigned long code);

}  // namespace Redoz
