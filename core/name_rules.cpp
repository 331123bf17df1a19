#include "core/name_rules.h"

namespace velmora {

std::u16string_view PersonWindowName(Sex sex)
{
    return sex == Sex::Male ? kBoyWindow : kGirlWindow;
}

std::optional<std::u16string_view> PersonNamePass(Module1 &module, const PersonChoices &c)
{
    module.DrawPieces();

    GeneratorState &s = module.State();
    const Sex sex = c.sex;

    switch (c.surname) {
    case SurnameMode::Random:
        switch (c.given) {
        case GivenMode::Random:
            s.LastRoll = module.Roll(100, 1);
            module.PickByNumber(s.LastRoll);
            return module.Result(sex);
        case GivenMode::OneChar:
            module.PickOneCharGiven();
            return module.Result(sex);
        case GivenMode::TwoChars:
            module.PickTwoCharGiven();
            return module.Result(sex);
        case GivenMode::Specified:
            s.LastRoll = module.Roll(100, 1);
            module.ComposeWithGivenName(sex, s.LastRoll, c.typedGivenName);
            return module.Result(sex);
        }
        break;
    case SurnameMode::Single:
    case SurnameMode::Compound: {
        const bool compound = c.surname == SurnameMode::Compound;
        switch (c.given) {
        case GivenMode::Random:
            // Compound rolls 51..150: a quarter one-character, three quarters two.
            s.LastRoll = compound ? module.Roll(100, 51) : module.Roll(50, 1);
            module.PickByNumber(s.LastRoll);
            return module.Result(sex);
        case GivenMode::OneChar:
            return module.Candidate(sex, compound, false);
        case GivenMode::TwoChars:
            return module.Candidate(sex, compound, true);
        case GivenMode::Specified:
            module.ComposeWithGivenName(sex, compound ? 2 : 1, c.typedGivenName);
            return module.Result(sex);
        }
        break;
    }
    case SurnameMode::Specified:
        switch (c.given) {
        case GivenMode::Random:
            s.LastRoll = module.Roll(100, 1);
            module.ComposeWithSurname(sex, s.LastRoll, c.typedSurname);
            return module.Result(sex);
        case GivenMode::OneChar:
            module.ComposeWithSurname(sex, 1, c.typedSurname);
            return module.Result(sex);
        case GivenMode::TwoChars:
            module.ComposeWithSurname(sex, 2, c.typedSurname);
            return module.Result(sex);
        case GivenMode::Specified:
            return std::nullopt;  // ruled out by the window's enabling rules
        }
        break;
    }
    return std::nullopt;
}

std::optional<std::u16string_view> PlaceNamePass(Module1 &module, const PlaceChoices &c)
{
    const bool typedPlace = c.placeName == PlaceNameMode::Specified;
    const bool typedLevel = c.level == LevelMode::Specified;
    if (typedPlace && typedLevel)
        return std::nullopt;  // ruled out by the window's enabling rules

    module.DrawPieces();
    module.ComposePlaceNames(c.typedPlaceName, c.typedLevel);

    const GeneratorState &s = module.State();
    if (typedLevel)
        return s.PlaceLeveled;
    if (typedPlace)
        return s.PlaceNamed;
    return s.PlaceRandom;
}

}  // namespace velmora
