#pragma once

#include "core/name_kind.h"
#include "core/text.h"
#include "window_logic/keeping_session.h"
#include "window_logic/name_readings.h"
#include "favourites/favourites_store.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace velmora::win32 {

class FavouritesWindow;

// The program's keeping session on Win32: its retry timer and the problems
// it tells, on a message-only window; the one 收藏夹 window; and the message
// boxes of the question before the program ends. What is kept, listed and
// asked is the session's. Nothing is read from disk until a name is kept or
// the window opens.
class Favourites {
public:
    explicit Favourites(HINSTANCE instance, files::Path folder = FavouritesStore::DefaultFolder());
    ~Favourites();
    Favourites(const Favourites &) = delete;
    Favourites &operator=(const Favourites &) = delete;

    KeepingSession &session() { return m_session; }

    // Keeps the names; what the user is to be told, where they look.
    Text keep(const std::vector<ListedName> &names, NameKind kind) { return m_session.keep(names, kind); }

    // Shows the window, made when it is not open, brought to the front
    // when it is. Null when it cannot be made.
    HWND showWindow();
    // The open window, or null.
    HWND window() const;
    // Told by the window as it goes.
    void windowDestroyed();

    // What the program's windows say: how many of its windows are open (the
    // closing one among them), and that the 收藏夹 window has closed.
    void setWindowHooks(std::function<std::size_t()> openWindows, std::function<void()> closed);
    // Whether a program window may close: the last asks, while changes are
    // not saved, until they are saved, exported or given up.
    bool mayCloseWindow(HWND closing);

    // Tells the user in a message box over owner.
    void tellNow(HWND owner, const Text &message);

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE m_instance;
    KeepingSession m_session;
    HWND m_messages = nullptr; // a message-only window: the retry timer, problems told later
    FavouritesWindow *m_window = nullptr;
    bool m_telling = false;
    std::function<std::size_t()> m_openWindows;
    std::function<void()> m_closed;
};

// Asks where to export the list to: a text or a CSV file, in the user's
// documents by default. Empty when the user declines.
files::Path ChooseExportPath(HWND owner);

} // namespace velmora::win32
