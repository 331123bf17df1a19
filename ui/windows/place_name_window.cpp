/*
 * A NameWindow under the PlaceNames id, driven by a PlaceNameModel over the shared generator.
 */
#include "ui/windows/place_name_window.h"

#include "window_logic/place_name_model.h"

namespace velmora {

PlaceNameWindow::PlaceNameWindow(NameGenerator &generator, ListScript *script)
    : NameWindow(WindowId::PlaceNames, std::make_unique<PlaceNameModel>(generator), script)
{
}

}  // namespace velmora
