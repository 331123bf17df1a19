// Property fuzzer of the name rules. The input scripts the draws (any u in
// [0, 1), edge values often), the choices of each pass and the typed texts;
// after every pass the state must hold:
//   - every drawn piece is a character (a compound surname: a pair) of its pool;
//   - a yielded name is drawn pieces and the typed text, whole and in order;
//   - what a pass must not write is left alone: the other window's result,
//     the place names in a person pass, the person results in a place pass,
//     and the pools;
//   - nothing is read out of bounds (the sanitizers watch that).
// Any input is valid: once the bytes run out, every value read is the least.
#include "core/name_rules.h"
#include "core/pools.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace velmora;

void Require(bool condition, const char *property)
{
    if (!condition) {
        std::fprintf(stderr, "rules_fuzzer: broken: %s\n", property);
        std::abort();
    }
}

// Hands out values of u taken from the input.
class InputRandom final : public RandomSource {
public:
    explicit InputRandom(FuzzedDataProvider &data)
        : m_data(data)
    {
    }

    float NextUniform() override
    {
        switch (m_data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return 0.0f;
        case 1:
            return 1.0f - 0x1.0p-24f; // the largest u below 1
        case 2: // the shipped generator's grid, k * 2^-24
            return static_cast<float>(m_data.ConsumeIntegralInRange<std::uint32_t>(0, 0xFFFFFF)) * 0x1.0p-24f;
        default: // any float in [0, 1), denormals included: 0x3F800000 is 1
            return std::bit_cast<float>(m_data.ConsumeIntegralInRange<std::uint32_t>(0, 0x3F7FFFFF));
        }
    }

    void ReseedFromClock() override { }

private:
    FuzzedDataProvider &m_data;
};

// UTF-16 text, unpaired surrogates and all, two bytes a unit.
Text ConsumeText(FuzzedDataProvider &data)
{
    const std::string bytes = data.ConsumeRandomLengthString();
    Text text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(
            static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    return text;
}

bool IsPieceOf(std::u16string_view pool, std::u16string_view piece)
{
    return piece.size() == 1 && pool.find(piece[0]) != std::u16string_view::npos;
}

bool IsCompoundSurname(std::u16string_view piece)
{
    for (std::size_t at = 0; at < pools::kCompoundSurnames.size(); at += 2) {
        if (pools::kCompoundSurnames.substr(at, 2) == piece)
            return true;
    }
    return false;
}

// One or two drawn given-name characters.
bool IsDrawnGivenName(std::u16string_view given, std::u16string_view pool)
{
    return (given.size() == 1 || given.size() == 2) && IsPieceOf(pool, given.substr(0, 1))
        && IsPieceOf(pool, given.substr(given.size() - 1));
}

// A drawn surname, then a drawn given name.
bool IsDrawnName(std::u16string_view name, std::u16string_view givenPool)
{
    return (IsPieceOf(pools::kSingleSurnames, name.substr(0, 1))
               && IsDrawnGivenName(name.substr(1), givenPool))
        || (name.size() > 2 && IsCompoundSurname(name.substr(0, 2))
            && IsDrawnGivenName(name.substr(2), givenPool));
}

void CheckPieces(const GeneratorState &s)
{
    Require(s.SingleSurnames == pools::kSingleSurnames && s.CompoundSurnames == pools::kCompoundSurnames
            && s.BoyChars == pools::kBoyChars && s.GirlChars == pools::kGirlChars
            && s.PlaceSuffixes == pools::kPlaceSuffixes,
        "the pools are as shipped");
    Require(IsPieceOf(s.SingleSurnames, s.Surname1), "Surname1 is a single surname");
    Require(IsCompoundSurname(s.Surname2), "Surname2 is a whole compound surname");
    Require(IsPieceOf(s.BoyChars, s.BoyCharA) && IsPieceOf(s.BoyChars, s.BoyCharB), "male pieces");
    Require(IsPieceOf(s.GirlChars, s.GirlCharA) && IsPieceOf(s.GirlChars, s.GirlCharB), "female pieces");
    Require(IsPieceOf(s.PlaceSuffixes, s.PlaceSuffix), "PlaceSuffix is a place character");
    for (const Text *name : { &s.BoySingle1, &s.BoySingle2, &s.BoyCompound1, &s.BoyCompound2 })
        Require(IsDrawnName(*name, s.BoyChars), "a male candidate is drawn pieces");
    for (const Text *name : { &s.GirlSingle1, &s.GirlSingle2, &s.GirlCompound1, &s.GirlCompound2 })
        Require(IsDrawnName(*name, s.GirlChars), "a female candidate is drawn pieces");
}

// The typed views may view the state itself; the checks use copies.
void PersonPass(
    Module1 &module, FuzzedDataProvider &data, std::u16string_view surnameView, std::u16string_view givenView)
{
    GeneratorState &s = module.State();
    const Text typedSurname(surnameView), typedGiven(givenView);
    const PersonChoices c { data.ConsumeBool() ? Sex::Male : Sex::Female,
        static_cast<SurnameMode>(data.ConsumeIntegralInRange(0, 3)),
        static_cast<GivenMode>(data.ConsumeIntegralInRange(0, 3)), surnameView, givenView };
    const bool male = c.sex == Sex::Male;
    const Text boy = s.BoyResult, girl = s.GirlResult;
    const std::array<Text, 3> places { s.PlaceRandom, s.PlaceNamed, s.PlaceLeveled };

    const auto name = PersonNamePass(module, c);
    CheckPieces(s);
    Require(places == std::array<Text, 3> { s.PlaceRandom, s.PlaceNamed, s.PlaceLeveled },
        "a person pass leaves the place names");
    const std::u16string_view pool = male ? s.BoyChars : s.GirlChars;
    if (c.surname == SurnameMode::Specified && c.given == GivenMode::Specified) {
        Require(!name, "(Specified, Specified) yields nothing");
    } else if (c.surname == SurnameMode::Specified) {
        Require(name && name->starts_with(typedSurname), "the typed surname stands whole, first");
        Require(IsDrawnGivenName(name->substr(typedSurname.size()), pool),
            "one or two drawn given-name characters follow the typed surname");
    } else if (c.given == GivenMode::Specified) {
        Require(name && name->ends_with(typedGiven), "the typed given name stands whole, last");
        const std::u16string_view surname = name->substr(0, name->size() - typedGiven.size());
        Require(
            surname == s.Surname1 || surname == s.Surname2, "a drawn surname precedes the typed given name");
    } else {
        Require(name && IsDrawnName(*name, pool), "a drawn name of the asking window's sex");
    }
    const bool typed = c.surname == SurnameMode::Specified || c.given == GivenMode::Specified;
    const bool direct = !typed && c.surname != SurnameMode::Random && c.given != GivenMode::Random;
    if (typed)
        Require(male ? s.GirlResult == girl : s.BoyResult == boy, "the other window's result is left alone");
    if (direct)
        Require(
            s.BoyResult == boy && s.GirlResult == girl, "a cell that yields a candidate writes no result");
}

void PlacePass(
    Module1 &module, FuzzedDataProvider &data, std::u16string_view placeView, std::u16string_view levelView)
{
    GeneratorState &s = module.State();
    const Text typedPlace(placeView), typedLevel(levelView);
    const PlaceChoices c { data.ConsumeBool() ? PlaceNameMode::Specified : PlaceNameMode::Random,
        data.ConsumeBool() ? LevelMode::Specified : LevelMode::Random, placeView, levelView };
    const Text boy = s.BoyResult, girl = s.GirlResult, surname1 = s.Surname1, placeSuffix = s.PlaceSuffix;

    const auto name = PlaceNamePass(module, c);
    Require(s.BoyResult == boy && s.GirlResult == girl, "a place pass leaves the person results");
    if (c.placeName == PlaceNameMode::Specified && c.level == LevelMode::Specified) {
        Require(!name && s.Surname1 == surname1 && s.PlaceSuffix == placeSuffix,
            "(Specified, Specified) neither draws nor yields");
        return;
    }
    CheckPieces(s);
    Require(name.has_value(), "a place cell yields a name");
    if (c.level == LevelMode::Specified)
        Require(name->size() == typedLevel.size() + 2 && name->ends_with(typedLevel)
                && IsPieceOf(s.GirlChars, name->substr(0, 1)) && IsPieceOf(s.BoyChars, name->substr(1, 1)),
            "two drawn characters, then the typed level whole");
    else if (c.placeName == PlaceNameMode::Specified)
        Require(*name == typedPlace + s.PlaceSuffix, "the typed place name whole, then a place character");
    else
        Require(name->size() == 3 && IsPieceOf(s.BoyChars, name->substr(0, 1))
                && IsPieceOf(s.GirlChars, name->substr(1, 1)) && name->substr(2) == s.PlaceSuffix,
            "a male and a female character, then a place character");
}

// A window-name procedure on its own, for any window name and any n: a
// person window gets its own result set, any other name changes nothing.
void Procedure(
    Module1 &module, FuzzedDataProvider &data, std::u16string_view typedView, std::u16string_view otherName)
{
    GeneratorState &s = module.State();
    module.DrawPieces();
    const std::u16string_view windows[] = { kBoyWindow, kGirlWindow, otherName };
    const std::u16string_view window = data.PickValueInArray(windows);
    const auto n = data.ConsumeIntegral<std::int16_t>();
    const Text typed(typedView), boy = s.BoyResult, girl = s.GirlResult;
    const bool withSurname = data.ConsumeBool();
    if (withSurname)
        module.ComposeWithSurname(window, n, typedView);
    else
        module.ComposeWithGivenName(window, n, typedView);
    CheckPieces(s);

    const bool male = window == kBoyWindow, female = window == kGirlWindow;
    Require(male || s.BoyResult == boy, "only frmBoyName sets BoyResult");
    Require(female || s.GirlResult == girl, "only frmGirlName sets GirlResult");
    if (male || female) {
        const Text &result = male ? s.BoyResult : s.GirlResult;
        Require(
            withSurname ? result.starts_with(typed) : result.ends_with(typed), "the typed text stands whole");
        Require(result.size() == typed.size() + (n % 2 != 0 ? 1 : 2),
            "odd n adds one drawn character, even n two");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    InputRandom random(data);
    Module1 module(random);
    module.InitPools();

    // Typed text either comes from the input or views a field of the state
    // itself, as text handed back from an earlier pass would.
    const Text typed[4] = { ConsumeText(data), ConsumeText(data), ConsumeText(data), ConsumeText(data) };
    for (int pass = 0; pass < 64 && data.remaining_bytes() > 0; ++pass) {
        const bool echo = data.ConsumeIntegralInRange(0, 7) == 0;
        const GeneratorState &s = module.State();
        switch (data.ConsumeIntegralInRange(0, 2)) {
        case 0:
            PersonPass(module, data, echo ? s.BoyResult : typed[0], echo ? s.GirlResult : typed[1]);
            break;
        case 1:
            PlacePass(module, data, echo ? s.PlaceNamed : typed[2], echo ? s.PlaceLeveled : typed[3]);
            break;
        default:
            Procedure(module, data, echo ? s.GirlResult : typed[1], typed[0]);
        }
    }
    return 0;
}
