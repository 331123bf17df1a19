#pragma once

#include <windows.h>

#include <filesystem>

namespace velmora::win32 {

// Asks where to export the list to: a text or a CSV file, in the user's
// documents by default. Empty when the user declines.
std::filesystem::path ChooseExportPath(HWND owner);

} // namespace velmora::win32
