#pragma once

#include "core/name_generator.h"

#include <optional>
#include <string_view>

namespace velmora {

// The two choices of a person-name window.
enum class SurnameMode { Random, Single, Compound, Specified };
enum class GivenMode { Random, OneChar, TwoChars, Specified };

// The two choices of the place-name window.
enum class PlaceNameMode { Random, Specified };
enum class LevelMode { Random, Specified };

// What a person-name window holds when a pass runs. kind is Male or Female.
struct PersonChoices {
    NameKind kind = NameKind::Male;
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
// Specified), which draws but yields no name.
std::optional<GeneratedName> PersonNamePass(NameGenerator &generator, const PersonChoices &choices);

// One pass of the place-name window. It draws only in a cell that yields a
// name; (Specified, Specified) neither draws nor yields.
std::optional<GeneratedName> PlaceNamePass(NameGenerator &generator, const PlaceChoices &choices);

}  // namespace velmora
