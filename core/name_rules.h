#pragma once

#include "core/module1.h"

#include <optional>
#include <string_view>

namespace velmora {

// The two choices of a person-name window.
enum class SurnameMode { Random, Single, Compound, Specified };
enum class GivenMode { Random, OneChar, TwoChars, Specified };

// The two choices of the place-name window.
enum class PlaceNameMode { Random, Specified };
enum class LevelMode { Random, Specified };

// The name of the person window of that sex, "frmBoyName" or "frmGirlName".
// (Sex itself, which selects the Boy or the Girl result, is in module1.h.)
std::u16string_view PersonWindowName(Sex sex);

// What a person-name window holds when a pass runs.
struct PersonChoices {
    Sex sex = Sex::Male;
    SurnameMode surname = SurnameMode::Random;
    GivenMode given = GivenMode::Random;
    std::u16string_view typedSurname;
    std::u16string_view typedGivenName;
};

// What the place-name window holds when a pass runs.
struct PlaceChoices {
    PlaceNameMode placeName = PlaceNameMode::Random;
    LevelMode level = LevelMode::Random;
    std::u16string_view typedPlaceName;
    std::u16string_view typedLevel;
};

// One pass of a person-name window: DrawPieces, then the one rule cell that
// the choices select. Returns the pass's name, or nothing for (Specified,
// Specified), which draws but yields no name. The view points into the
// generator state and stays valid until the next pass.
std::optional<std::u16string_view> PersonNamePass(Module1 &module, const PersonChoices &choices);

// One pass of the place-name window. It draws only in a cell that yields a
// name; (Specified, Specified) neither draws nor yields. The view stays valid
// until the next pass.
std::optional<std::u16string_view> PlaceNamePass(Module1 &module, const PlaceChoices &choices);

}  // namespace velmora
