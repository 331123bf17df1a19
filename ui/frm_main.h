#pragma once

#include "ui/control_geometry.h"
#include "ui/forms.h"

#include <span>

namespace velmora {

// The main menu: the hub that opens the three generators and the About box.
class FrmMain : public Form {
    Q_OBJECT

public:
    explicit FrmMain(Forms &forms);

    // Where every control stands, in twips.
    static std::span<const ControlGeometry> Geometry();
};

}  // namespace velmora
