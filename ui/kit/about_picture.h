#pragma once

#include <QPixmap>

namespace velmora {

// The About box's own picture, 32 x 32 pixels in the 16 colours of the
// classic palette: a hanging scroll with a line of brush strokes and a red
// seal.
QImage AboutImage();
QPixmap AboutPicture();

}  // namespace velmora
