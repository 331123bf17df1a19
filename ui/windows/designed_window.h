#pragma once

#include "core/name_kind.h"
#include "window_logic/design.h"

#include <optional>

class QWidget;

namespace velmora {

// Builds a designed window: its object name, caption, frame, size and place,
// then every control and line of the design under its design name, at its
// place in twips, then the tab order, and the focus on the first stop.
// Option buttons start unselected and every control enabled: the window's
// model says otherwise. listKind: the kind of names of its output list, if
// it has one.
void BuildDesignedWindow(QWidget *window, const WindowDesign &design,
                         std::optional<NameKind> listKind = std::nullopt);

}  // namespace velmora
