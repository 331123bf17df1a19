#pragma once

#include "core/text.h"

#include <string>
#include <string_view>

// The core's UTF-16 and the wide strings of the Windows calls are the same
// code units: a wchar_t is 16 bits wide on Windows.
namespace velmora::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

inline Text FromWide(std::wstring_view text)
{
    return Text(text.begin(), text.end());
}

} // namespace velmora::win32
