#include "window_logic/design.h"

namespace velmora {

const ControlDesign *FindControl(const WindowDesign &window, std::string_view name)
{
    for (const ControlDesign &control : window.controls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

}  // namespace velmora
