#include "core/name_generator.h"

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

// The parts joined left to right, as a new text. Built apart from every
// piece, so a typed part may view one.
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

}  // namespace

NameGenerator::NameGenerator(RandomSource &random)
    : m_random(&random)
{
}

void NameGenerator::InitPools()
{
    m_pools.placeSuffixes = pools::kPlaceSuffixes;
    m_pools.singleSurnames = pools::kSingleSurnames;
    m_pools.compoundSurnames = pools::kCompoundSurnames;
    m_pools.maleChars = pools::kBoyChars;
    m_pools.femaleChars = pools::kGirlChars;
}

void NameGenerator::DrawPieces()
{
    const Pools &p = m_pools;
    m_random->ReseedFromClock();

    // Seven draws, one statement each, so that they are taken in this order.
    const double p1 = DrawPosition(p.singleSurnames, m_random->NextUniform());
    // An odd position, so the cut always takes a whole compound surname:
    // m = floor(80u) is 0..79, k = floor(m / 2 + 1) is 1..40, p2 = 2k - 1.
    const double m = Floor(static_cast<double>(p.compoundSurnames.size())
                           * static_cast<double>(m_random->NextUniform()));
    const double p2 = 2.0 * Floor(m / 2.0 + 1.0) - 1.0;
    const double pMaleA = DrawPosition(p.maleChars, m_random->NextUniform());
    const double pMaleB = DrawPosition(p.maleChars, m_random->NextUniform());
    const double pFemaleA = DrawPosition(p.femaleChars, m_random->NextUniform());
    const double pFemaleB = DrawPosition(p.femaleChars, m_random->NextUniform());
    const auto pPlace = static_cast<std::int16_t>(DrawPosition(p.placeSuffixes, m_random->NextUniform()));

    DrawnPieces &d = m_pieces;
    SetChars(d.singleSurname, CharAt(p.singleSurnames, p1));
    SetChars(d.compoundSurname, CharAt(p.compoundSurnames, p2), CharAt(p.compoundSurnames, p2 + 1));
    SetChars(d.maleA, CharAt(p.maleChars, pMaleA));
    SetChars(d.maleB, CharAt(p.maleChars, pMaleB));
    SetChars(d.femaleA, CharAt(p.femaleChars, pFemaleA));
    SetChars(d.femaleB, CharAt(p.femaleChars, pFemaleB));
    SetChars(d.placeSuffix, CharAt(p.placeSuffixes, pPlace));
}

std::int16_t NameGenerator::Roll(int k, int b)
{
    const double u = m_random->NextUniform();
    m_lastRoll = static_cast<std::int16_t>(Floor(static_cast<double>(k) * u + static_cast<double>(b)));
    return m_lastRoll;
}

GeneratedName NameGenerator::Candidate(NameKind kind, bool compound, bool twoChars) const
{
    const DrawnPieces &d = m_pieces;
    const bool male = kind == NameKind::Male;
    const char16_t a = male ? d.maleA[0] : d.femaleA[0];
    // The one-character given name is always the B piece.
    const char16_t b = male ? d.maleB[0] : d.femaleB[0];
    GeneratedName name{{}, male ? NameKind::Male : NameKind::Female, compound ? 2u : 1u};
    if (compound && twoChars)
        SetChars(name.text, d.compoundSurname[0], d.compoundSurname[1], a, b);
    else if (compound)
        SetChars(name.text, d.compoundSurname[0], d.compoundSurname[1], b);
    else if (twoChars)
        SetChars(name.text, d.singleSurname[0], a, b);
    else
        SetChars(name.text, d.singleSurname[0], b);
    return name;
}

GeneratedName NameGenerator::PickByNumber(NameKind kind, std::int16_t n) const
{
    if (n > 0 && n <= 25)
        return Candidate(kind, false, false);
    if (n > 25 && n <= 50)
        return Candidate(kind, false, true);
    if (n > 50 && n <= 75)
        return Candidate(kind, true, false);
    return Candidate(kind, true, true);
}

GeneratedName NameGenerator::PickWithSurnameRoll(NameKind kind, bool twoChars)
{
    const std::int16_t n = Roll(100, 1);
    const bool compound = !(n > 0 && n <= 50);
    return Candidate(kind, compound, twoChars);
}

GeneratedName NameGenerator::PickOneCharGiven(NameKind kind)
{
    return PickWithSurnameRoll(kind, false);
}

GeneratedName NameGenerator::PickTwoCharGiven(NameKind kind)
{
    return PickWithSurnameRoll(kind, true);
}

GeneratedName NameGenerator::ComposeWithGivenName(NameKind kind, std::int16_t n,
                                                  std::u16string_view typedGivenName) const
{
    const Text &surname = IsOdd(n) ? m_pieces.singleSurname : m_pieces.compoundSurname;
    return {Joined(surname, typedGivenName), kind == NameKind::Male ? NameKind::Male : NameKind::Female,
            surname.size()};
}

GeneratedName NameGenerator::ComposeWithSurname(NameKind kind, std::int16_t n, std::u16string_view typedSurname) const
{
    const bool male = kind == NameKind::Male;
    const Text &charA = male ? m_pieces.maleA : m_pieces.femaleA;
    const Text &charB = male ? m_pieces.maleB : m_pieces.femaleB;
    const NameKind sex = male ? NameKind::Male : NameKind::Female;
    if (IsOdd(n))
        return {Joined(typedSurname, charB), sex, typedSurname.size()};
    return {Joined(typedSurname, charA, charB), sex, typedSurname.size()};
}

GeneratedName NameGenerator::DrawnPlaceName() const
{
    // The drawn stem is male-then-female here but female-then-male below.
    GeneratedName name{{}, NameKind::Place, 1};
    SetChars(name.text, m_pieces.maleB[0], m_pieces.femaleB[0], m_pieces.placeSuffix[0]);
    return name;
}

GeneratedName NameGenerator::NamedPlace(std::u16string_view typedPlaceName) const
{
    return {Joined(typedPlaceName, m_pieces.placeSuffix), NameKind::Place, 1};
}

GeneratedName NameGenerator::LeveledPlace(std::u16string_view typedLevel) const
{
    return {Joined(m_pieces.femaleB, m_pieces.maleB, typedLevel), NameKind::Place, typedLevel.size()};
}

}  // namespace velmora
