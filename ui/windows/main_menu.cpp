#include "ui/windows/main_menu.h"

#include "ui/windows/designed_window.h"

#include <QContextMenuEvent>
#include <QMenu>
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

void MainMenu::contextMenuEvent(QContextMenuEvent *event)
{
    // A popup that deletes itself, so that closing the window while the menu
    // is open frees nothing twice.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    emit contextMenuOpening(menu);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(event->globalPos());
}

}  // namespace velmora
