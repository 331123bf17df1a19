/*
 * Copies UTF-16 text to the clipboard, turning each LF into CR LF on the way.
 */
#include "win32/clipboard.h"

#include <cstring>
#include <string>

namespace velmora::win32 {

bool CopyToClipboard(HWND owner, std::u16string_view text)
{
    std::wstring crlf;
    // Room for one CR per four units plus the terminator; more line breaks only make the string
    // grow.
    crlf.reserve(text.size() + text.size() / 4 + 1);
    for (const char16_t unit : text) {
        if (unit == u'\n')
            crlf += L'\r';
        crlf += static_cast<wchar_t>(unit);
    }
    // The byte count takes in the terminating null that c_str() supplies, so the copy ends the
    // text.
    const std::size_t bytes = (crlf.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    void *data = GlobalLock(memory);
    if (!data) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(data, crlf.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // The clipboard owns the memory once it takes it.
    const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    // Memory that the clipboard did not take is still this function's to free.
    if (!taken)
        GlobalFree(memory);
    return taken;
}

} // namespace velmora::win32
