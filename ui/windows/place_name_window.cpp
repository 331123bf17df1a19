#include "ui/windows/place_name_window.h"

#include "window_logic/place_name_model.h"

namespace velmora {

PlaceNameWindow::PlaceNameWindow(NameGenerator &generator)
    : NameWindow(WindowId::PlaceNames, std::make_unique<PlaceNameModel>(generator))
{
}

}  // namespace velmora
