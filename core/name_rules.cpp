#include "core/name_rules.h"

namespace velmora {

namespace {

const Text &Result(const GeneratorState &s, Sex sex)
{
    return sex == Sex::Male ? s.BoyResult : s.GirlResult;
}

// The candidate a cell yields directly, leaving the results untouched.
const Text &Candidate(const GeneratorState &s, Sex sex, bool compound, bool twoChars)
{
    if (sex == Sex::Male) {
        if (compound)
            return twoChars ? s.BoyCompound2 : s.BoyCompound1;
        return twoChars ? s.BoySingle2 : s.BoySingle1;
    }
    if (compound)
        return twoChars ? s.GirlCompound2 : s.GirlCompound1;
    return twoChars ? s.GirlSingle2 : s.GirlSingle1;
}

}  // namespace

std::u16string_view PersonWindowName(Sex sex)
{
    return sex == Sex::Male ? kBoyWindow : kGirlWindow;
}

std::optional<std::u16string_view> PersonNamePass(Module1 &module, const PersonChoices &c)
{
    module.DrawPieces();

    GeneratorState &s = module.State();
    const std::u16string_view w = PersonWindowName(c.sex);

    switch (c.surname) {
    case SurnameMode::Random:
        switch (c.given) {
        case GivenMode::Random:
            s.LastRoll = module.Roll(100, 1);
            module.PickByNumber(s.LastRoll);
            return Result(s, c.sex);
        case GivenMode::OneChar:
            module.PickOneCharGiven();
            return Result(s, c.sex);
        case GivenMode::TwoChars:
            module.PickTwoCharGiven();
            return Result(s, c.sex);
        case GivenMode::Specified:
            s.LastRoll = module.Roll(100, 1);
            module.ComposeWithGivenName(w, s.LastRoll, c.typedGivenName);
            return Result(s, c.sex);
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
            return Result(s, c.sex);
        case GivenMode::OneChar:
            return Candidate(s, c.sex, compound, false);
        case GivenMode::TwoChars:
            return Candidate(s, c.sex, compound, true);
        case GivenMode::Specified:
            module.ComposeWithGivenName(w, compound ? 2 : 1, c.typedGivenName);
            return Result(s, c.sex);
        }
        break;
    }
    case SurnameMode::Specified:
        switch (c.given) {
        case GivenMode::Random:
            s.LastRoll = module.Roll(100, 1);
            module.ComposeWithSurname(w, s.LastRoll, c.typedSurname);
            return Result(s, c.sex);
        case GivenMode::OneChar:
            module.ComposeWithSurname(w, 1, c.typedSurname);
            return Result(s, c.sex);
        case GivenMode::TwoChars:
            module.ComposeWithSurname(w, 2, c.typedSurname);
            return Result(s, c.sex);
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
