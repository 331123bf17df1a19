#pragma once

#include "ui/windows/form.h"
#include "window_logic/main_menu_model.h"

class QMenu;

namespace velmora {

// The main menu (frmMain), over a MainMenuModel: each button asks for the
// window it opens.
// A right click on its background opens a context menu, which the features
// of the program fill (the designed window has none of its own); an empty
// one is not shown.
class MainMenu : public Form {
    Q_OBJECT

public:
    MainMenu();

signals:
    // The context menu is being built; a receiver adds its entries.
    void contextMenuOpening(QMenu *menu);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    MainMenuModel m_model;
};

}  // namespace velmora
