#pragma once

#include "core/name_kind.h"
#include "core/text.h"
#include "window_logic/keeping_session.h"
#include "window_logic/name_readings.h"
#include "favourites/favourites_store.h"
#include "win32/favourites_host.h"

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
class Favourites final : public FavouritesHost {
public:
    explicit Favourites(HINSTANCE instance, files::Path folder = FavouritesStore::DefaultFolder());
    ~Favourites();
    Favourites(const Favourites &) = delete;
    Favourites &operator=(const Favourites &) = delete;

    KeepingSession &session() override { return m_session; }

    // Keeps the names; what the user is to be told, where they look.
    Text keep(const std::vector<ListedName> &names, NameKind kind) { return m_session.keep(names, kind); }

    // Shows the window, made when it is not open, brought to the front
    // when it is. Null when it cannot be made.
    HWND showWindow();
    // The open window, or null.
    HWND window() const;
    void windowDestroyed() override;
    // The 收藏夹 window's keys, from the message loop before the dialog
    // manager sees them; true when the key was one of them.
    bool handleKey(const MSG &message);

    // What the program's windows say: how many of its windows are open (the
    // closing one among them), and that the 收藏夹 window has closed.
    void setWindowHooks(std::function<std::size_t()> openWindows, std::function<void()> closed);
    bool mayCloseWindow(HWND closing) override;
    void tellNow(HWND owner, const Text &message) override;

private:
    // The message-only window: the retry timer and what the store's thread
    // and the session post.
    class Messages;
    // True when it was one of the window's own messages.
    bool handle(UINT message, WPARAM wParam);

    HINSTANCE m_instance;
    KeepingSession m_session;
    HWND m_messages = nullptr; // a message-only window: the retry timer, problems told later
    FavouritesWindow *m_window = nullptr;
    bool m_telling = false;
    std::function<std::size_t()> m_openWindows;
    std::function<void()> m_closed;
};

} // namespace velmora::win32
