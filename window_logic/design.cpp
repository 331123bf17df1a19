/*
 * Finds controls by their design name and builds a text box's limit tooltip.
 */
#include "window_logic/design.h"

namespace velmora {

const ControlDesign *FindControl(const WindowDesign &window, std::string_view name)
{
    for (const ControlDesign &control : window.controls) {
        // A linear scan; if two controls share a name, the first one wins.
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

std::u16string TextBoxHint(const ControlDesign &box)
{
    if (box.kind != ControlKind::TextBox || box.maxCharacters <= 0)
        return {};
    // For example, a limit of 4 gives "最多可输入 4 个字"; the digits widen unchanged because they are
    // ASCII.
    const std::string count = std::to_string(box.maxCharacters);
    return u"最多可输入 " + std::u16string(count.begin(), count.end()) + u" 个字";
}

}  // namespace velmora
