#include "core/name_rules.h"

namespace velmora {

std::optional<GeneratedName> PersonNamePass(NameGenerator &generator, const PersonChoices &c)
{
    generator.DrawPieces();
    const NameKind kind = c.kind;

    switch (c.surname) {
    case SurnameMode::Random:
        switch (c.given) {
        case GivenMode::Random:
            return generator.PickByNumber(kind, generator.Roll(100, 1));
        case GivenMode::OneChar:
            return generator.PickOneCharGiven(kind);
        case GivenMode::TwoChars:
            return generator.PickTwoCharGiven(kind);
        case GivenMode::Specified:
            return generator.ComposeWithGivenName(kind, generator.Roll(100, 1), c.typedGivenName);
        }
        break;
    case SurnameMode::Single:
    case SurnameMode::Compound: {
        const bool compound = c.surname == SurnameMode::Compound;
        switch (c.given) {
        case GivenMode::Random:
            // Compound rolls 51..150: a quarter one-character, three quarters two.
            return generator.PickByNumber(kind, compound ? generator.Roll(100, 51) : generator.Roll(50, 1));
        case GivenMode::OneChar:
            return generator.Candidate(kind, compound, false);
        case GivenMode::TwoChars:
            return generator.Candidate(kind, compound, true);
        case GivenMode::Specified:
            return generator.ComposeWithGivenName(kind, compound ? 2 : 1, c.typedGivenName);
        }
        break;
    }
    case SurnameMode::Specified:
        switch (c.given) {
        case GivenMode::Random:
            return generator.ComposeWithSurname(kind, generator.Roll(100, 1), c.typedSurname);
        case GivenMode::OneChar:
            return generator.ComposeWithSurname(kind, 1, c.typedSurname);
        case GivenMode::TwoChars:
            return generator.ComposeWithSurname(kind, 2, c.typedSurname);
        case GivenMode::Specified:
            return std::nullopt;  // ruled out by the window's enabling rules
        }
        break;
    }
    return std::nullopt;
}

std::optional<GeneratedName> PlaceNamePass(NameGenerator &generator, const PlaceChoices &c)
{
    const bool typedPlace = c.placeName == PlaceNameMode::Specified;
    const bool typedLevel = c.level == LevelMode::Specified;
    if (typedPlace && typedLevel)
        return std::nullopt;  // ruled out by the window's enabling rules

    generator.DrawPieces();
    if (typedLevel)
        return generator.LeveledPlace(c.typedLevel);
    if (typedPlace)
        return generator.NamedPlace(c.typedPlaceName);
    return generator.DrawnPlaceName();
}

}  // namespace velmora
