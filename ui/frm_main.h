#pragma once

#include "ui/form.h"

namespace velmora {

// The main menu: the hub that opens the three generators and the About box.
class FrmMain : public Form {
    Q_OBJECT

public:
    FrmMain();
};

}  // namespace velmora
