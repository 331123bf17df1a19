#pragma once

#include <windows.h>

// The fonts of the designed windows at a DPI. The caller deletes what it
// gets; a null font means the stock GUI font (DEFAULT_GUI_FONT), which no
// one deletes.
namespace velmora::win32 {

// The controls' font: Microsoft YaHei 9 pt, as the Qt windows use, or the
// system's message font where that face is missing.
HFONT MakeUiFont(UINT dpi);

// The list of names: a Song face, 12 pt: SimSun (宋体), else NSimSun, else
// null.
HFONT MakeListFont(UINT dpi);

} // namespace velmora::win32
