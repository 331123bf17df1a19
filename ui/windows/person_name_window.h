#pragma once

#include "ui/windows/name_window.h"

namespace velmora {

class NameGenerator;

// The male (frmBoyName) or female (frmGirlName) person-name window, over a
// PersonNameModel.
class PersonNameWindow : public NameWindow {
    Q_OBJECT

public:
    // kind: Male or Female.
    PersonNameWindow(NameGenerator &generator, NameKind kind, ListScript *script = nullptr);
};

}  // namespace velmora
