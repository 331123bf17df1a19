#pragma once

#include "win32/designed_window.h"
#include "window_logic/main_menu_model.h"

namespace velmora::win32 {

// frmMain: a button for each generator and for the About box; a right
// click on it opens 诗文取名 and 收藏夹, which its design has no buttons for.
class MainMenu final : public DesignedWindow {
public:
    explicit MainMenu(WindowHost &windows);

private:
    void command(std::string_view control, int notification) override;
    bool contextMenu(HWND clicked, POINT screen) override;
    void menuCommand(int id) override;

    MainMenuModel m_model;
};

} // namespace velmora::win32
