#pragma once

#include "window_logic/name_list.h"

#include <optional>

namespace velmora {

class OutputBox;

// Shows a click's list in box, then its part length. The list is set once,
// so a click costs one layout of the box however long the names are.
// Without a list, or when memory runs out in showing it, the box stays as
// it was, the user is told that the typed text is too long, and this
// returns false (box's window may be gone by then).
bool ShowNameList(OutputBox *box, std::optional<NameList> list);

}  // namespace velmora
