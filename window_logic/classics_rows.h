#pragma once

#include "window_logic/classics_name_model.h"
#include "window_logic/list_script.h"

#include <vector>

namespace velmora {

// The table of names from the classics as the lists are shown now: each
// name kept as made and written in the script the generator lists use, so
// that one choice in any 文字 submenu rewrites this table with them.
std::vector<ClassicsRow> ShownRows(const std::vector<ClassicName> &made, ListScript &script);

}  // namespace velmora
