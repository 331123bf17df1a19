#pragma once

#include "ui/forms.h"

namespace velmora {

// The main menu: the hub that opens the three generators and the About box.
class FrmMain : public Form {
    Q_OBJECT

public:
    explicit FrmMain(Forms &forms);
};

}  // namespace velmora
