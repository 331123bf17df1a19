#pragma once

#include "window_logic/window_id.h"

#include <windows.h>

#include <array>

namespace velmora {
class NameGenerator;
}

namespace velmora::win32 {

class DesignedWindow;

// The program's windows: at most one of each kind, each modeless, made
// afresh, at its design state, when it is opened again after it closed. The
// program ends when its last window closes, whichever that is.
class WindowManager {
public:
    // The generator must outlive the manager.
    WindowManager(HINSTANCE instance, NameGenerator &generator);

    // Registers the window classes; false when Windows refuses one.
    bool registerClasses();

    // Opens the window, or brings the open one to the front. Null when it
    // cannot be made.
    HWND show(WindowId id);

    // What "关闭" of a generator and "确定" of the About box do: the main
    // menu comes back, and the window closes.
    void backToMenu(DesignedWindow &from);

    // Whether hwnd is one of the program's open windows.
    bool isOpen(HWND hwnd) const;

    // Told by a window as it goes.
    void destroyed(DesignedWindow *window);

    NameGenerator &generator() const { return m_generator; }
    HINSTANCE instance() const { return m_instance; }

private:
    HINSTANCE m_instance;
    NameGenerator &m_generator;
    std::array<DesignedWindow *, 5> m_windows {};
};

} // namespace velmora::win32
