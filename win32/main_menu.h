#pragma once

#include "win32/designed_window.h"
#include "window_logic/main_menu_model.h"

namespace velmora::win32 {

// frmMain: a button for each generator and for the About box.
class MainMenu final : public DesignedWindow {
public:
    explicit MainMenu(WindowHost &windows);

private:
    void command(std::string_view control, int notification) override;

    MainMenuModel m_model;
};

} // namespace velmora::win32
