#include "core/module1.h"

#include "core/pools.h"

#include <cstddef>
#include <string>

namespace velmora {

namespace {

// floor(x) for the positions and rolls, whose values are far inside the
// range of a 64-bit integer; cheaper than std::floor without SSE4.1.
double Floor(double x)
{
    const auto t = static_cast<double>(static_cast<std::int64_t>(x));
    return t > x ? t - 1.0 : t;
}

// floor(len * u + 1) in double precision: the position, from 1, of the piece
// a draw lands on. Single-precision u below 1 keeps it within the pool.
double DrawPosition(std::size_t length, float u)
{
    return Floor(static_cast<double>(length) * static_cast<double>(u) + 1.0);
}

// A field's length is the same from pass to pass, and checking first spares
// the out-of-line resize call on the hot path.
void SetLength(Text &text, std::size_t length)
{
    if (text.size() != length)
        text.resize(length);
}

// Sets text to the given characters. Every piece and candidate is one to
// four known characters; after the first pass the length is already right,
// so this is a compare and a few stores, with no allocation.
template <typename... Chars>
void SetChars(Text &text, Chars... chars)
{
    SetLength(text, sizeof...(chars));
    char16_t *out = text.data();
    ((*out++ = chars), ...);
}

// The character at a 1-based position.
char16_t CharAt(const Text &pool, double position)
{
    return pool[static_cast<std::size_t>(static_cast<std::int32_t>(position) - 1)];
}

// Copies one part of a name. Drawn parts are one to four characters, for
// which a few stores beat a call to memcpy; typed text may be long.
char16_t *CopyPart(char16_t *out, std::u16string_view part)
{
    const char16_t *in = part.data();
    switch (part.size()) {
    case 4: *out++ = *in++; [[fallthrough]];
    case 3: *out++ = *in++; [[fallthrough]];
    case 2: *out++ = *in++; [[fallthrough]];
    case 1: *out++ = *in++; [[fallthrough]];
    case 0: return out;
    default: return std::char_traits<char16_t>::copy(out, in, part.size()) + part.size();
    }
}

bool Overlaps(const Text &dest, std::u16string_view part)
{
    const auto *begin = dest.data();
    const auto *end = begin + dest.capacity();
    return !part.empty() && part.data() < end && part.data() + part.size() > begin;
}

// Replaces dest with fields of the state joined left to right, none of them
// dest itself. It runs for every candidate and most results of every pass:
// once dest has grown to a name's length, it reuses dest's storage and never
// allocates.
template <typename... Fields>
void JoinFields(Text &dest, const Fields &...fields)
{
    SetLength(dest, (fields.size() + ...));
    char16_t *out = dest.data();
    ((out = CopyPart(out, fields)), ...);
}

// The same with typed text among the parts. Typed text can come from
// anywhere, even from dest itself, so a part that views dest is read before
// dest is overwritten.
template <typename... Parts>
void Join(Text &dest, const Parts &...parts)
{
    if ((Overlaps(dest, parts) || ...)) {
        Text joined;
        (joined.append(parts), ...);
        dest.swap(joined);
        return;
    }
    SetLength(dest, (std::u16string_view(parts).size() + ...));
    char16_t *out = dest.data();
    ((out = CopyPart(out, parts)), ...);
}

bool IsOdd(std::int16_t n)
{
    return n % 2 != 0;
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

    float u[7];
    m_random->NextUniforms(u, 7);
    const double p1 = DrawPosition(s.SingleSurnames.size(), u[0]);
    // An odd position, so the cut always takes a whole compound surname:
    // m = floor(80u) is 0..79, k = floor(m / 2 + 1) is 1..40, p2 = 2k - 1.
    const double m = Floor(static_cast<double>(s.CompoundSurnames.size()) * static_cast<double>(u[1]));
    const double p2 = 2.0 * Floor(m / 2.0 + 1.0) - 1.0;
    const double pBoyA = DrawPosition(s.BoyChars.size(), u[2]);
    const double pBoyB = DrawPosition(s.BoyChars.size(), u[3]);
    const double pGirlA = DrawPosition(s.GirlChars.size(), u[4]);
    const double pGirlB = DrawPosition(s.GirlChars.size(), u[5]);
    const auto pPlace = static_cast<std::int16_t>(DrawPosition(s.PlaceSuffixes.size(), u[6]));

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

void Module1::PickByNumber(std::int16_t n)
{
    GeneratorState &s = m_state;
    if (n > 0 && n <= 25) {
        JoinFields(s.BoyResult, s.BoySingle1);
        JoinFields(s.GirlResult, s.GirlSingle1);
    } else if (n > 25 && n <= 50) {
        JoinFields(s.BoyResult, s.BoySingle2);
        JoinFields(s.GirlResult, s.GirlSingle2);
    } else if (n > 50 && n <= 75) {
        JoinFields(s.BoyResult, s.BoyCompound1);
        JoinFields(s.GirlResult, s.GirlCompound1);
    } else {
        JoinFields(s.BoyResult, s.BoyCompound2);
        JoinFields(s.GirlResult, s.GirlCompound2);
    }
}

void Module1::PickOneCharGiven()
{
    GeneratorState &s = m_state;
    s.LastRoll = Roll(100, 1);
    const bool single = s.LastRoll > 0 && s.LastRoll <= 50;
    JoinFields(s.BoyResult, single ? s.BoySingle1 : s.BoyCompound1);
    JoinFields(s.GirlResult, single ? s.GirlSingle1 : s.GirlCompound1);
}

void Module1::PickTwoCharGiven()
{
    GeneratorState &s = m_state;
    s.LastRoll = Roll(100, 1);
    const bool single = s.LastRoll > 0 && s.LastRoll <= 50;
    JoinFields(s.BoyResult, single ? s.BoySingle2 : s.BoyCompound2);
    JoinFields(s.GirlResult, single ? s.GirlSingle2 : s.GirlCompound2);
}

Text *Module1::ResultOf(std::u16string_view window)
{
    if (window == kBoyWindow)
        return &m_state.BoyResult;
    if (window == kGirlWindow)
        return &m_state.GirlResult;
    return nullptr;
}

void Module1::ComposeWithGivenName(std::u16string_view window, std::int16_t n,
                                   std::u16string_view typedGivenName)
{
    Text *result = ResultOf(window);
    if (!result)
        return;
    const Text &surname = IsOdd(n) ? m_state.Surname1 : m_state.Surname2;
    Join(*result, surname, typedGivenName);
}

void Module1::ComposeWithSurname(std::u16string_view window, std::int16_t n,
                                 std::u16string_view typedSurname)
{
    Text *result = ResultOf(window);
    if (!result)
        return;
    const bool male = result == &m_state.BoyResult;
    const Text &charA = male ? m_state.BoyCharA : m_state.GirlCharA;
    const Text &charB = male ? m_state.BoyCharB : m_state.GirlCharB;
    if (IsOdd(n))
        Join(*result, typedSurname, charB);
    else
        Join(*result, typedSurname, charA, charB);
}

void Module1::ComposePlaceNames(std::u16string_view typedPlaceName, std::u16string_view typedLevel)
{
    GeneratorState &s = m_state;
    // The drawn stem is male-then-female here but female-then-male below.
    JoinFields(s.PlaceRandom, s.BoyCharB, s.GirlCharB, s.PlaceSuffix);
    Join(s.PlaceNamed, typedPlaceName, s.PlaceSuffix);
    Join(s.PlaceLeveled, s.GirlCharB, s.BoyCharB, typedLevel);
}

}  // namespace velmora
