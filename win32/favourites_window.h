#pragma once

#include "win32/window.h"
#include "window_logic/favourites_list.h"
#include "window_logic/keeping_session.h"

#include <windows.h>

#include <string>
#include <vector>

namespace velmora::win32 {

class FavouritesHost;

// The identifiers of the 收藏夹 window's controls, kept for good: the tests
// find them by these, as they find the designed controls by name.
enum FavouritesControlId : int {
    kFindBoxId = 601,
    kFavouritesListId = 602,
    kRemoveButtonId = 603,
    kUndoButtonId = 604,
    kCopyButtonId = 605,
    kExportButtonId = 606,
    kCloseButtonId = 607,
    kStatusLineId = 608,
};

// 收藏夹 on Win32: the kept names, newest first, in a report list with
// their kind, the time they were kept and their reading; a find box over
// it; 删除 (Delete) with 撤销删除 (Ctrl+Z), 复制 (Ctrl+C), 导出... (Ctrl+S) and
// 关闭 (Esc, which first clears a find); Ctrl+F goes to the find box. A window of its own, resizable,
// laid out for its DPI; FavouritesList decides what it shows.
class FavouritesWindow final : public Window {
public:
    static bool RegisterWindowClass(HINSTANCE instance, HICON icon, HICON smallIcon);
    // The window, hidden; null when it cannot be made. The window owns the
    // object from then on, and tells host when it goes.
    static FavouritesWindow *Create(FavouritesHost &host, HINSTANCE instance);
    ~FavouritesWindow() override;

    // Shows the window, brought to the front, with the file read again.
    void show();
    // The list changed: shown again.
    void changed();
    // The window's keys, from the message loop before the dialog manager
    // sees them; true when the key was one of them.
    bool handleKey(const MSG &message);

private:
    explicit FavouritesWindow(FavouritesHost &host);

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool makeControls();
    void layOut();
    void setFonts();
    void command(int id, int notification);
    LRESULT notify(const NMHDR &header);
    HWND item(int id) const { return GetDlgItem(hwnd(), id); }

    void reload();
    // In pixels at the window's DPI.
    int columnWidth(int column) const;
    void showState();
    void enableCommands();
    std::vector<std::size_t> selectedRows() const;
    void select(const std::vector<std::size_t> &rows);

    void removeSelected();
    void undoRemoval();
    void copySelected();
    void exportList();

    FavouritesHost &m_host;
    KeepingSession &m_session;
    UINT m_dpi = 96;
    HFONT m_font = nullptr;
    HFONT m_listFont = nullptr;
    std::wstring m_cell; // the text of the cell the list asked for last
};

} // namespace velmora::win32
