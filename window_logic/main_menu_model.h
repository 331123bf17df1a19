#pragma once

#include "window_logic/design.h"
#include "window_logic/window_id.h"

#include <optional>
#include <string_view>

namespace velmora {

// frmMain, the main menu.
const WindowDesign &MainMenuDesign();

// The main menu: the hub that opens the three generators and the About
// box, one button each. It stays open beside them.
class MainMenuModel {
public:
    // The window a button opens; nothing for any other name.
    std::optional<WindowId> opens(std::string_view button) const;
};

}  // namespace velmora
