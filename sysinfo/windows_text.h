#pragma once

#include <string>

namespace velmora {

// The system's ANSI code page, as the code-page argument below.
inline constexpr unsigned kAnsiCodePage = 0;  // CP_ACP

// Text in the given Windows code page (kAnsiCodePage for the system's) to
// UTF-8. Bytes that are not valid in that code page become U+FFFD or the code
// page's default character, as Windows converts them.
std::string AnsiToUtf8(const std::string &text, unsigned codePage);

// The UTF-16 of the wide Windows calls to UTF-8.
std::string WideToUtf8(const std::wstring &wide);

// UTF-8 to the UTF-16 of the wide Windows calls.
std::wstring Utf8ToWide(const std::string &text);

}  // namespace velmora
