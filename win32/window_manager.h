#pragma once

#include "win32/favourites.h"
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
    // The generator must outlive the manager. The kept names are in
    // favouritesFolder.
    WindowManager(HINSTANCE instance, NameGenerator &generator,
        files::Path favouritesFolder = FavouritesStore::DefaultFolder());

    // Registers the window classes; false when Windows refuses one.
    bool registerClasses();

    // Opens the window, or brings the open one to the front. Null when it
    // cannot be made.
    HWND show(WindowId id);

    // What "关闭" of a generator and "确定" of the About box do: the main
    // menu comes back, and the window closes.
    void backToMenu(DesignedWindow &from);

    // Whether hwnd is one of the program's open windows, 收藏夹 included.
    bool isOpen(HWND hwnd) const;

    // Whether a window may close now: when it is the program's last, with
    // kept names not saved, the user is asked first.
    bool mayClose(HWND closing);
    // Told by a window as it goes.
    void destroyed(DesignedWindow *window);

    // The keys of the program's own, for a message before the dialog
    // manager sees it; true when it was one.
    bool handleKey(const MSG &message);

    NameGenerator &generator() const { return m_generator; }
    HINSTANCE instance() const { return m_instance; }
    Favourites &favourites() { return m_favourites; }
    // The program's windows open, 收藏夹 included.
    std::size_t openWindows() const;

private:
    HINSTANCE m_instance;
    NameGenerator &m_generator;
    void endWhenNoWindowIsLeft();

    std::array<DesignedWindow *, 5> m_windows {};
    Favourites m_favourites;
};

} // namespace velmora::win32
