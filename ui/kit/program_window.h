#pragma once

class QWidget;

namespace velmora {

// One of the program's windows, whose closing may end it: a window of its
// own or a tool window such as a generator's, not a message box, dialog,
// tooltip or menu.
bool IsProgramWindow(const QWidget *widget);

}  // namespace velmora
