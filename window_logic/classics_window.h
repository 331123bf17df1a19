#pragma once

#include "core/name_kind.h"
#include "core/text.h"
#include "window_logic/classics_name_model.h"

#include <optional>
#include <string_view>

// How the 诗文取名 window is reached and what its table says beyond its
// cells, for every front end.
namespace velmora {

// The sex the window is to show when it is asked for from a list of names of
// kind: that list's own for a person's name, whether the window is new or
// already open (the table stays as it is); nothing for a list of places,
// whose window leaves the choice as it stands.
std::optional<std::string_view> ClassicsSexOption(NameKind listKind);

// The tooltip over a row's 出处 cell: the whole cell, which a narrow column
// cuts, and the book it is from, which a citation of a poet names only by
// the poem (李白《将进酒》 is in 唐诗三百首).
Text SourceTip(const ClassicsRow &row);

}  // namespace velmora
