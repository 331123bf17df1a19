#include "core/module1.h"

#include "core/pools.h"

#include <cstdint>
#include <cstddef>
#include <optional>

namespace velmora {

namespace {

// floor(x) for the positions and rolls, whose values are small and positive.
// Without SSE4.1, std::floor costs a tenth of the names a second here
// (bench/core_bench).
double Floor(double x)
{
    const auto t = static_cast<double>(static_cast<std::int64_t>(x));
    return t > x ? t - 1.0 : t;
}

// floor(len * u + 1) in double precision, where it is exact: the position,
// from 1, of the piece a draw lands on. A u below 1 keeps it within the pool.
double DrawPosition(const Text &pool, float u)
{
    return Floor(static_cast<double>(pool.size()) * static_cast<double>(u) + 1.0);
}

// The character at a 1-based position.
char16_t CharAt(const Text &pool, double position)
{
    return pool[static_cast<std::size_t>(static_cast<std::int32_t>(position) - 1)];
}

// Sets a drawn piece or name to its characters with plain stores: assigning
// and joining texts instead spends a library copy call on each of these one to
// four characters, which cut the names a second by 40% (bench/core_bench).
template <typename... Chars>
void SetChars(Text &text, Chars... chars)
{
    text.resize(sizeof...(chars));
    char16_t *out = text.data();
    ((*out++ = chars), ...);
}

// The parts joined left to right, as a new text. Built apart from the field
// it is then assigned to, so a typed part may view that very field.
template <typename... Parts>
Text Joined(const Parts &...parts)
{
    Text text;
    text.reserve((std::u16string_view(parts).size() + ...));
    (text.append(parts), ...);
    return text;
}

bool IsOdd(std::int16_t n)
{
    return n % 2 != 0;
}

Text &ResultOf(GeneratorState &s, Sex sex)
{
    return sex == Sex::Male ? s.BoyResult : s.GirlResult;
}

std::optional<Sex> SexOfWindow(std::u16string_view window)
{
    if (window == kBoyWindow)
        return Sex::Male;
    if (window == kGirlWindow)
        return Sex::Female;
    return std::nullopt;
}

}  // namespace

Module1::Module1(RandomSource &random)
    : m_random(&random)
{
}

void Module1::InitPools()
{
    m_state.PlaceSuffixes = pools::kPlaceSuffixes;
    m_state.SingleSurnames = pools::kSingleSurnames;
    m_state.CompoundSurnames = pools::kCompoundSurnames;
    m_state.BoyChars = pools::kBoyChars;
    m_state.GirlChars = pools::kGirlChars;
}

void Module1::DrawPieces()
{
    GeneratorState &s = m_state;
    m_random->ReseedFromClock();

    // Seven draws, one statement each, so that they are taken in this order.
    const double p1 = DrawPosition(s.SingleSurnames, m_random->NextUniform());
    // An odd position, so the cut always takes a whole compound surname:
    // m = floor(80u) is 0..79, k = floor(m / 2 + 1) is 1..40, p2 = 2k - 1.
    const double m = Floor(static_cast<double>(s.CompoundSurnames.size())
                           * static_cast<double>(m_random->NextUniform()));
    const double p2 = 2.0 * Floor(m / 2.0 + 1.0) - 1.0;
    const double pBoyA = DrawPosition(s.BoyChars, m_random->NextUniform());
    const double pBoyB = DrawPosition(s.BoyChars, m_random->NextUniform());
    const double pGirlA = DrawPosition(s.GirlChars, m_random->NextUniform());
    const double pGirlB = DrawPosition(s.GirlChars, m_random->NextUniform());
    const auto pPlace = static_cast<std::int16_t>(DrawPosition(s.PlaceSuffixes, m_random->NextUniform()));

    const char16_t surname1 = CharAt(s.SingleSurnames, p1);
    const char16_t compound1 = CharAt(s.CompoundSurnames, p2);
    const char16_t compound2 = CharAt(s.CompoundSurnames, p2 + 1);
    const char16_t boyA = CharAt(s.BoyChars, pBoyA);
    const char16_t boyB = CharAt(s.BoyChars, pBoyB);
    const char16_t girlA = CharAt(s.GirlChars, pGirlA);
    const char16_t girlB = CharAt(s.GirlChars, pGirlB);

    SetChars(s.Surname1, surname1);
    SetChars(s.Surname2, compound1, compound2);
    SetChars(s.BoyCharA, boyA);
    SetChars(s.BoyCharB, boyB);
    SetChars(s.GirlCharA, girlA);
    SetChars(s.GirlCharB, girlB);
    SetChars(s.PlaceSuffix, CharAt(s.PlaceSuffixes, pPlace));

    // The one-character given name is always the B piece.
    SetChars(s.BoySingle1, surname1, boyB);
    SetChars(s.BoySingle2, surname1, boyA, boyB);
    SetChars(s.BoyCompound1, compound1, compound2, boyB);
    SetChars(s.BoyCompound2, compound1, compound2, boyA, boyB);
    SetChars(s.GirlSingle1, surname1, girlB);
    SetChars(s.GirlSingle2, surname1, girlA, girlB);
    SetChars(s.GirlCompound1, compound1, compound2, girlB);
    SetChars(s.GirlCompound2, compound1, compound2, girlA, girlB);
}

std::int16_t Module1::Roll(int k, int b)
{
    const double u = m_random->NextUniform();
    return static_cast<std::int16_t>(Floor(static_cast<double>(k) * u + static_cast<double>(b)));
}

const Text &Module1::Candidate(Sex sex, bool compound, bool twoChars) const
{
    const GeneratorState &s = m_state;
    if (sex == Sex::Male) {
        if (compound)
            return twoChars ? s.BoyCompound2 : s.BoyCompound1;
        return twoChars ? s.BoySingle2 : s.BoySingle1;
    }
    if (compound)
        return twoChars ? s.GirlCompound2 : s.GirlCompound1;
    return twoChars ? s.GirlSingle2 : s.GirlSingle1;
}

const Text &Module1::Result(Sex sex) const
{
    return sex == Sex::Male ? m_state.BoyResult : m_state.GirlResult;
}

void Module1::PickByNumber(std::int16_t n)
{
    GeneratorState &s = m_state;
    if (n > 0 && n <= 25) {
        s.BoyResult = s.BoySingle1;
        s.GirlResult = s.GirlSingle1;
    } else if (n > 25 && n <= 50) {
        s.BoyResult = s.BoySingle2;
        s.GirlResult = s.GirlSingle2;
    } else if (n > 50 && n <= 75) {
        s.BoyResult = s.BoyCompound1;
        s.GirlResult = s.GirlCompound1;
    } else {
        s.BoyResult = s.BoyCompound2;
        s.GirlResult = s.GirlCompound2;
    }
}

void Module1::PickWithSurnameRoll(bool twoChars)
{
    GeneratorState &s = m_state;
    s.LastRoll = Roll(100, 1);
    const bool compound = !(s.LastRoll > 0 && s.LastRoll <= 50);
    s.BoyResult = Candidate(Sex::Male, compound, twoChars);
    s.GirlResult = Candidate(Sex::Female, compound, twoChars);
}

void Module1::PickOneCharGiven()
{
    PickWithSurnameRoll(false);
}

void Module1::PickTwoCharGiven()
{
    PickWithSurnameRoll(true);
}

void Module1::ComposeWithGivenName(Sex sex, std::int16_t n, std::u16string_view typedGivenName)
{
    const Text &surname = IsOdd(n) ? m_state.Surname1 : m_state.Surname2;
    ResultOf(m_state, sex) = Joined(surname, typedGivenName);
}

void Module1::ComposeWithSurname(Sex sex, std::int16_t n, std::u16string_view typedSurname)
{
    const bool male = sex == Sex::Male;
    const Text &charA = male ? m_state.BoyCharA : m_state.GirlCharA;
    const Text &charB = male ? m_state.BoyCharB : m_state.GirlCharB;
    if (IsOdd(n))
        ResultOf(m_state, sex) = Joined(typedSurname, charB);
    else
        ResultOf(m_state, sex) = Joined(typedSurname, charA, charB);
}

void Module1::ComposeWithGivenName(std::u16string_view window, std::int16_t n,
                                   std::u16string_view typedGivenName)
{
    if (const auto sex = SexOfWindow(window))
        ComposeWithGivenName(*sex, n, typedGivenName);
}

void Module1::ComposeWithSurname(std::u16string_view window, std::int16_t n,
                                 std::u16string_view typedSurname)
{
    if (const auto sex = SexOfWindow(window))
        ComposeWithSurname(*sex, n, typedSurname);
}

void Module1::ComposePlaceNames(std::u16string_view typedPlaceName, std::u16string_view typedLevel)
{
    GeneratorState &s = m_state;
    // The drawn stem is male-then-female here but female-then-male below.
    SetChars(s.PlaceRandom, s.BoyCharB[0], s.GirlCharB[0], s.PlaceSuffix[0]);
    s.PlaceNamed = Joined(typedPlaceName, s.PlaceSuffix);
    s.PlaceLeveled = Joined(s.GirlCharB, s.BoyCharB, typedLevel);
}

}  // namespace velmora
