#pragma once

#include <windows.h>

#include <memory>

namespace velmora::win32 {

// A window of the program's own classes and the object behind it, after
// the classic scratch program: one window procedure for all of them, which
// keeps the object in GWLP_USERDATA from WM_NCCREATE on and hands each
// message to the object's handleMessage. The window owns the object and
// deletes it once WM_NCDESTROY has been handled, so that neither outlives
// the other.
class Window {
public:
    virtual ~Window() = default;
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    HWND hwnd() const { return m_hwnd; }

    // Registers a class whose windows are Windows; its procedure is theirs.
    static bool RegisterWindowClass(WNDCLASSEXW windowClass);

    // What CreateWindowExW is told of the window to make.
    struct Shape {
        DWORD exStyle = 0;
        const wchar_t *className = nullptr;
        const wchar_t *title = L"";
        DWORD style = 0;
        int x = CW_USEDEFAULT;
        int y = CW_USEDEFAULT;
        int width = CW_USEDEFAULT;
        int height = CW_USEDEFAULT;
        // The owner of a top-level window, or HWND_MESSAGE.
        HWND owner = nullptr;
    };

    // Makes the window of the object. From WM_NCCREATE on the window owns
    // the object, also when its creation fails later on; when there is no
    // window at all, the object is deleted at once and the result is null.
    static HWND Create(std::unique_ptr<Window> window, const Shape &shape, HINSTANCE instance);

protected:
    Window() = default;

    // Each message from WM_NCCREATE to WM_NCDESTROY; what is not handled
    // goes to DefWindowProcW, as here.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance() const;

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
};

} // namespace velmora::win32
