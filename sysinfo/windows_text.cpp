#include "sysinfo/windows_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace velmora {

namespace {

std::wstring ToWide(const std::string &text, UINT codePage)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

}  // namespace

std::string AnsiToUtf8(const std::string &text, unsigned codePage)
{
    return WideToUtf8(ToWide(text, codePage));
}

std::string WideToUtf8(const std::wstring &wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring Utf8ToWide(const std::string &text)
{
    return ToWide(text, CP_UTF8);
}

}  // namespace velmora
