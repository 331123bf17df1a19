/*
 * Handles the main menu window's clicks and its right-click menu. A button click asks the model
 * which window that control opens and has the host show it. The context menu offers 诗文取名 and 收藏夹,
 * the two windows the design has no buttons for, and their choices come back to menuCommand as
 * command identifiers.
 */
#include "win32/main_menu.h"

#include "win32/output_box.h"
#include "win32/wide_text.h"
#include "window_logic/classics_name_model.h"
#include "window_logic/keeping_names.h"

namespace velmora::win32 {

namespace {

// Builds an entry label of text, tab and keys; Windows menus draw what follows the tab as the
// right-aligned shortcut column.
std::wstring EntryText(std::u16string_view text, std::u16string_view keys)
{
    return Wide(text) + L'\t' + Wide(keys);
}

} // namespace

MainMenu::MainMenu(WindowHost &windows)
    : DesignedWindow(windows, WindowId::MainMenu, MainMenuDesign())
{
}

void MainMenu::command(std::string_view control, int notification)
{
    if (notification != BN_CLICKED)
        return;
    if (const std::optional<WindowId> opens = m_model.opens(control))
        windows().show(*opens);
}

// On the window or any of its buttons, which have no menu of their own.
bool MainMenu::contextMenu(HWND, POINT screen)
{
    // A menu raised from the keyboard arrives with both coordinates -1, so it is placed at the
    // client area's top left instead.
    if (screen.x == -1 && screen.y == -1) {
        // From the keyboard: at the window's top left corner.
        POINT at { 0, 0 };
        ClientToScreen(hwnd(), &at);
        screen = at;
    }
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kOpenClassicsCommandId,
        EntryText(kOpenClassicsEntry.text, kOpenClassicsKeys).c_str());
    AppendMenuW(menu, MF_STRING, kOpenFavouritesCommandId,
        EntryText(kOpenFavouritesEntry.text, kOpenFavouritesKeys).c_str());
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, screen.x, screen.y, 0, hwnd(), nullptr);
    DestroyMenu(menu);
    return true;
}

void MainMenu::menuCommand(int id)
{
    if (id == kOpenClassicsCommandId)
        windows().showClassics(NameKind::Male);
    else if (id == kOpenFavouritesCommandId)
        windows().showFavourites();
}

} // namespace velmora::win32
