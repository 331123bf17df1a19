/*
 * Opens the male or female person-name window: the kind picks both the window id and the model's
 * kind, and NameWindow does the rest.
 */
#include "ui/windows/person_name_window.h"

#include "window_logic/person_name_model.h"

namespace velmora {

PersonNameWindow::PersonNameWindow(NameGenerator &generator, NameKind kind, ListScript *script)
    : NameWindow(kind == NameKind::Male ? WindowId::MaleNames : WindowId::FemaleNames,
                 std::make_unique<PersonNameModel>(kind, generator), script)
{
}

}  // namespace velmora
