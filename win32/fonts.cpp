#include "win32/fonts.h"

#include <cwchar>
#include <initializer_list>

namespace velmora::win32 {

namespace {

int CALLBACK NoteFace(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found)
{
    *reinterpret_cast<bool *>(found) = true;
    return 0; // one is enough
}

bool FaceInstalled(const wchar_t *face)
{
    LOGFONTW wanted {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return false;
    EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The first installed face of the list; null when none is. Fonts are not
// installed while the program runs, so the answer is looked up once.
const wchar_t *FirstInstalled(std::initializer_list<const wchar_t *> faces)
{
    for (const wchar_t *face : faces) {
        if (FaceInstalled(face))
            return face;
    }
    return nullptr;
}

HFONT MakeFont(const wchar_t *face, int points, UINT dpi)
{
    return CreateFontW(-MulDiv(points, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
        DEFAULT_PITCH | FF_DONTCARE, face);
}

} // namespace

HFONT MakeUiFont(UINT dpi)
{
    static const wchar_t *const face
        = FirstInstalled({ L"Microsoft YaHei UI", L"Microsoft YaHei", L"微软雅黑" });
    if (face)
        return MakeFont(face, 9, dpi);
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return nullptr;
    // Given for the system's DPI; this window's may differ.
    HDC screen = GetDC(nullptr);
    const int systemDpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), systemDpi);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

HFONT MakeListFont(UINT dpi)
{
    static const wchar_t *const face = FirstInstalled({ L"SimSun", L"宋体", L"NSimSun" });
    return face ? MakeFont(face, 12, dpi) : nullptr;
}

} // namespace velmora::win32
