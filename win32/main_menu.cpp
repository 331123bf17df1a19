#include "win32/main_menu.h"

namespace velmora::win32 {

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

} // namespace velmora::win32
