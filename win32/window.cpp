#include "win32/window.h"

namespace velmora::win32 {

namespace {

// Handed to the window as it is made: whether it took the object over tells
// Create whether the object is still its own to delete.
struct Creation {
    Window *window;
    bool taken;
};

} // namespace

bool Window::RegisterWindowClass(WNDCLASSEXW windowClass)
{
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WndProc;
    return RegisterClassExW(&windowClass) != 0;
}

HWND Window::Create(std::unique_ptr<Window> window, const Shape &shape, HINSTANCE instance)
{
    Creation creation { window.get(), false };
    HWND hwnd = CreateWindowExW(shape.exStyle, shape.className, shape.title, shape.style, shape.x, shape.y,
        shape.width, shape.height, shape.owner, nullptr, instance, &creation);
    if (creation.taken)
        window.release();
    return hwnd;
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

HINSTANCE Window::instance() const
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_hwnd, GWLP_HINSTANCE));
}

LRESULT CALLBACK Window::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window *window = nullptr;
    if (message == WM_NCCREATE) {
        auto *creation = static_cast<Creation *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        creation->taken = true;
        window = creation->window;
        window->m_hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    } else {
        window = reinterpret_cast<Window *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    // The few messages before WM_NCCREATE (WM_GETMINMAXINFO) find no object.
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT result = window->handleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete window;
    }
    return result;
}

} // namespace velmora::win32
