#include "ui/windows/main_menu.h"

#include "ui/windows/designed_window.h"

#include <QPushButton>

namespace velmora {

MainMenu::MainMenu()
    : Form(WindowId::MainMenu)
{
    BuildDesignedWindow(this, MainMenuDesign());
    for (const ControlDesign &button : MainMenuDesign().controls) {
        if (const std::optional<WindowId> opens = m_model.opens(button.name)) {
            connect(control<QPushButton>(button.name), &QPushButton::clicked, this,
                    [this, id = *opens] { emit showRequested(id); });
        }
    }
}

}  // namespace velmora
