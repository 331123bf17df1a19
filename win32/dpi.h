#pragma once

#include "window_logic/design.h"

#include <windows.h>

// Pixels for the design's twips on a screen of any density: 15 twips to a
// pixel at 96 dots per inch, rounded as the Qt view rounds them, and then
// scaled to the window's DPI, so that both views place a control alike.
namespace velmora::win32 {

constexpr int kDesignDpi = 96;

constexpr int TwipsToPixels(int twips)
{
    constexpr int perPixel = 15;
    return (twips * 2 + (twips >= 0 ? perPixel : -perPixel)) / (2 * perPixel);
}

inline int Scale(int pixels, UINT dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), kDesignDpi);
}

// The window's DPI: per monitor where Windows tells it (Windows 10 1607 and
// later), else the system's.
UINT WindowDpi(HWND window);

// Moves the window to the place WM_DPICHANGED suggests (its lParam), sized
// for the new DPI.
void TakeSuggestedPlace(HWND window, LPARAM suggestedRect);

// AdjustWindowRectEx for a DPI, where Windows offers it.
void AdjustWindowRectForDpi(RECT &rect, DWORD style, DWORD exStyle, UINT dpi);

} // namespace velmora::win32
