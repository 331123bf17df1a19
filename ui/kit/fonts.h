#pragma once

#include <QFont>

namespace velmora {

// The one font of every caption and text box: a Simplified Chinese UI face,
// so that characters take their mainland forms whatever the user's locale.
QFont UiFont();

// The font of the output boxes: a Song (serif) Simplified Chinese face at
// 12 points, the classic SimSun first and the serif CJK faces of Linux after.
QFont OutputFont();

}  // namespace velmora
