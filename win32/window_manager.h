#pragma once

#include "win32/favourites.h"
#include "win32/script_choice.h"
#include "win32/window_host.h"
#include "window_logic/window_id.h"

#include <windows.h>

#include <array>

namespace velmora {
class NameGenerator;
}

namespace velmora::win32 {

// The program's windows, 诗文取名 among them: at most one of each kind, each modeless, made
// afresh, at its design state, when it is opened again after it closed. The
// program ends when its last window closes, whichever that is. The windows
// the design keeps off the taskbar are owned by a window of the manager's
// that is never shown, and so outlive the main menu.
class WindowManager final : public WindowHost {
public:
    // The generator must outlive the manager. The kept names are in
    // favouritesFolder, and the script the lists are written in beside them.
    WindowManager(HINSTANCE instance, NameGenerator &generator,
        files::Path favouritesFolder = FavouritesStore::DefaultFolder());
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // Registers the window classes; false when Windows refuses one.
    bool registerClasses();

    HWND show(WindowId id) override;
    HWND showClassics(NameKind from) override;
    void showFavourites() override;
    void backToMenu(DesignedWindow &from) override;
    bool mayClose(HWND closing) override;
    void destroyed(DesignedWindow &window) override;

    // Whether hwnd is one of the program's open windows, 收藏夹 included.
    bool isOpen(HWND hwnd) const;

    // The keys of the program's own, for a message before the dialog
    // manager sees it; true when it was one.
    bool handleKey(const MSG &message);

    // The program's windows open, 收藏夹 included.
    std::size_t openWindows() const;

private:
    void endWhenNoWindowIsLeft();

    HINSTANCE m_instance;
    NameGenerator &m_generator;
    HWND m_owner = nullptr;
    std::array<DesignedWindow *, 5> m_windows {};
    DesignedWindow *m_classics = nullptr; // 诗文取名, none of the five

    // Before the windows' favourites: it takes the folder first.
    ScriptChoice m_scripts;
    Favourites m_favourites;
};

} // namespace velmora::win32
