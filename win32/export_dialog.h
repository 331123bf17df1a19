#pragma once

#include <windows.h>

#include "favourites/file_system.h"

namespace velmora::win32 {

// Asks where to export the list to: a text or a CSV file, in the user's
// documents by default. Empty when the user declines.
files::Path ChooseExportPath(HWND owner);

} // namespace velmora::win32
