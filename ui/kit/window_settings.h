#pragma once

#include "window_logic/design.h"

class QWidget;

namespace velmora {

// Sets a window's caption, frame, size and start position as designed. No
// window has maximise or minimise buttons.
void ApplyWindowSettings(QWidget *window, const WindowDesign &design);

}  // namespace velmora
