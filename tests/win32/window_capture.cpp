// window_capture.dll: a picture of a window taken inside the program that
// owns it, for window_screenshots.exe. A window's pixels can be read only in
// its own process under Wine, whose PrintWindow draws neither the frame nor
// the child windows: so the screenshot tool hooks the program's messages
// with CaptureHook, Windows loads this library into the program for it, and
// the hook answers the message "VelmoraCaptureWindow" by painting the
// window, frame and controls, and copying what it shows into a 32-bit BMP
// file. The message's wParam is a global atom holding the file's path.
#include <windows.h>

namespace {

bool WriteAll(HANDLE file, const void *data, DWORD size)
{
    DWORD written = 0;
    return WriteFile(file, data, size, &written, nullptr) && written == size;
}

bool Capture(HWND window, const wchar_t *path)
{
    // Everything painted now, so that the window's pixels are its own.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT frame {};
    GetWindowRect(window, &frame);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    if (width <= 0 || height <= 0)
        return false;

    BITMAPINFOHEADER header {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = -height; // top row first
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    void *pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(
        nullptr, reinterpret_cast<BITMAPINFO *>(&header), DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap)
        return false;
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HDC windowDc = GetWindowDC(window);
    const bool copied = BitBlt(memory, 0, 0, width, height, windowDc, 0, 0, SRCCOPY) != FALSE;
    ReleaseDC(window, windowDc);
    GdiFlush();

    bool written = false;
    const DWORD size = static_cast<DWORD>(width * height * 4);
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (copied && file != INVALID_HANDLE_VALUE) {
        BITMAPFILEHEADER fileHeader {};
        fileHeader.bfType = 0x4D42; // "BM"
        fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
        fileHeader.bfSize = fileHeader.bfOffBits + size;
        written = WriteAll(file, &fileHeader, sizeof fileHeader) && WriteAll(file, &header, sizeof header)
            && WriteAll(file, pixels, size);
    }
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    if (!written)
        DeleteFileW(path);
    return written;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK CaptureHook(int code, WPARAM wParam, LPARAM lParam)
{
    static const UINT captureMessage = RegisterWindowMessageW(L"VelmoraCaptureWindow");
    const auto *message = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && message->message == captureMessage) {
        wchar_t path[MAX_PATH] {};
        if (GlobalGetAtomNameW(static_cast<ATOM>(message->wParam), path, MAX_PATH))
            Capture(message->hwnd, path);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
