#pragma once

#include "core/text.h"

#include <windows.h>

namespace velmora::win32 {

// Puts text on the clipboard as Unicode text, its line breaks as CR LF, as
// Windows programs expect them. False when the clipboard could not be had.
bool CopyToClipboard(HWND owner, std::u16string_view text);

} // namespace velmora::win32
