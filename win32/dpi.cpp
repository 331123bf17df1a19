/*
 * Finds a window's DPI and sizes frames for it, calling the per-monitor user32 functions where
 * they exist and the system-wide ones where they do not. Each such function is looked up by name
 * once, on first use, and the pointer is kept in a function-local static.
 */
#include "win32/dpi.h"

namespace velmora::win32 {

namespace {

// Looked up at run time: the program also runs where user32 lacks them.
template <typename Function> Function User32Function(const char *name)
{
    // A missing export gives a null pointer of the asked type, which each caller tests before
    // calling; the cast goes through void * to change the function pointer's type.
    FARPROC proc = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Function>(reinterpret_cast<void *>(proc));
}

} // namespace

UINT WindowDpi(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        // A zero answer, such as for an invalid window, falls through to the screen's DPI.
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    HDC screen = GetDC(nullptr);
    // The screen's LOGPIXELSX is the system DPI, the same for every monitor.
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : kDesignDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    // A failed or non-positive reading, such as 0, becomes 96.
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

void TakeSuggestedPlace(HWND window, LPARAM suggestedRect)
{
    const RECT &suggested = *reinterpret_cast<const RECT *>(suggestedRect);
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
        suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void AdjustWindowRectForDpi(RECT &rect, DWORD style, DWORD exStyle, UINT dpi)
{
    using AdjustFunction = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<AdjustFunction>("AdjustWindowRectExForDpi");
    // When the DPI-aware function is absent or fails, the frame is added at the system's metrics
    // and dpi goes unused.
    if (!adjustForDpi || !adjustForDpi(&rect, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

} // namespace velmora::win32
