#pragma once

#include "ui/windows/form.h"
#include "window_logic/main_menu_model.h"

namespace velmora {

// The main menu (frmMain), over a MainMenuModel: each button asks for the
// window it opens.
class MainMenu : public Form {
    Q_OBJECT

public:
    MainMenu();

private:
    MainMenuModel m_model;
};

}  // namespace velmora
