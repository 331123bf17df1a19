#pragma once

#include "core/name_kind.h"
#include "core/text.h"
#include "window_logic/name_readings.h"
#include "favourites/favourites_store.h"

#include <windows.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace velmora::win32 {

class FavouritesWindow;

// The program's kept names: the one store, written at once on every change,
// a change that could not be saved tried again on a timer until it is, the
// one 收藏夹 window, and the question asked before the program ends with
// changes not saved. Nothing is read from disk until a name is kept or the
// window opens.
class Favourites {
public:
    explicit Favourites(HINSTANCE instance, std::filesystem::path folder = FavouritesStore::DefaultFolder());
    ~Favourites();
    Favourites(const Favourites &) = delete;
    Favourites &operator=(const Favourites &) = delete;

    FavouritesStore &store() { return m_store; }

    // Keeps the names; what the user is to be told, where they look.
    Text keep(const std::vector<ListedName> &names, NameKind kind);
    // Puts back favourites taken out with remove().
    void restore(const std::vector<Favourite> &favourites);
    std::vector<Favourite> remove(const std::vector<Favourite> &favourites);
    // Reads the file again, for a window that opens.
    void refresh();
    // Tries to save now; true when nothing is left unsaved.
    bool saveNow();

    // Shows the window, made when it is not open, brought to the front
    // when it is. Null when it cannot be made.
    HWND showWindow();
    // The open window, or null.
    HWND window() const;
    // Told by the window as it goes.
    void windowDestroyed();

    // What the program's windows say: whether a window may close (no when
    // it is the last and the user keeps the program open for unsaved
    // changes), and that the 收藏夹 window has closed.
    void setWindowHooks(std::function<bool(HWND closing)> mayClose, std::function<void()> closed);
    bool mayCloseWindow(HWND closing) { return !m_mayClose || m_mayClose(closing); }

    // Whether the program may end as owner, its last window, closes: asks
    // until the changes are saved, exported or given up.
    bool mayEnd(HWND owner);

    // Exports favourites (the whole list, newest first, when none are
    // given), with readings for CSV; on failure, tells the user over owner.
    // Whether it was written.
    bool exportTo(const std::vector<Favourite> &favourites, const std::filesystem::path &path, HWND owner);
    bool exportTo(const std::filesystem::path &path, HWND owner)
    {
        return exportTo(newestFirst(), path, owner);
    }

    // Tells the user of a problem in a message box over the active window,
    // once the change that ran into it has ended.
    void tell(const Text &message);

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void afterChange();
    std::vector<Favourite> newestFirst();

    HINSTANCE m_instance;
    FavouritesStore m_store;
    HWND m_messages = nullptr; // a message-only window: the retry timer, problems told later
    FavouritesWindow *m_window = nullptr;
    std::vector<Text> m_problems; // to be told
    bool m_telling = false;
    std::function<bool(HWND)> m_mayClose;
    std::function<void()> m_closed;
};

// Asks where to export the list to: a text or a CSV file, in the user's
// documents by default. Empty when the user declines.
std::filesystem::path ChooseExportPath(HWND owner);

} // namespace velmora::win32
