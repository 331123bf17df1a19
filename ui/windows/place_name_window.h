#pragma once

#include "ui/windows/name_window.h"

namespace velmora {

class NameGenerator;

// The place-name window (frmDM), over a PlaceNameModel.
class PlaceNameWindow : public NameWindow {
    Q_OBJECT

public:
    explicit PlaceNameWindow(NameGenerator &generator, ListScript *script = nullptr);
};

}  // namespace velmora
