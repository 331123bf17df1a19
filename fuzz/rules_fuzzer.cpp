// Drives the person-name and place-name rule tables with scripted draws,
// arbitrary choices and arbitrary typed text, and checks after every pass that
// the whole generator state is exactly what the rules say it must be: the
// pieces are the pool characters the scripted u values point at, each name is
// drawn parts and typed text joined unchanged, and nothing the cell does not
// write has moved.
//
// Input layout, read front to back; once the bytes run out every read is 0,
// so any input is valid and truncation only shortens it.
//
//   script   1 byte: count - 1 (mod 32), then per value a tag byte:
//              0: u = 0          1: u = 1 - 2^-24 (the largest u below 1)
//              2: 3 bytes, u = k * 2^-24, the real generator's grid
//              3: 4 bytes, any single-precision value in [0, 1), denormals too
//              4: 4 bytes, a few ulps either side of a boundary N / len
//                 (see NearBoundary)
//            The values are handed out in turn, starting over at the end.
//   texts    four typed texts: surname, given name, place name, level.
//            Header byte: bits 0-5 element count, bit 6 long. Elements are a
//            tag byte and its payload (see ReadElement). A long text then
//            reads 2 bytes r and repeats its elements r + 1 times, up to
//            kLongestTyped units: past 2^15 and 2^16, where a length held in
//            16 bits would wrap.
//   passes   up to kMostPasses (at least one), each an op byte:
//              bits 0-1 = 0 or 1: a person pass; bit 2 female, bits 3-4 the
//                surname mode, bits 5-6 the given-name mode;
//              bits 0-1 = 2: a place pass; bit 2 typed place name, bit 3
//                typed level;
//              bits 0-1 = 3: one person procedure on its own, then bytes:
//                procedure, window, n (2 bytes);
//              bit 7: the typed texts view the state itself (one more byte,
//                the offset; a procedure first reads which field).
#include "core/module1.h"
#include "core/name_rules.h"
#include "core/pools.h"
#include "core/random_source.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using velmora::GeneratorState;
using velmora::Module1;
using velmora::Text;

constexpr std::size_t kScriptMax = 32;
constexpr std::size_t kLongestTyped = std::size_t{1} << 17;
constexpr int kMostPasses = 64;
constexpr float kJustBelowOne = 1.0f - 0x1.0p-24f;

// Context for a failure message: which pass of which kind went wrong.
int g_pass = -1;
const char *g_what = "";

[[noreturn]] void Fail(const char *message)
{
    std::fprintf(stderr, "rules_fuzzer: pass %d (%s): %s\n", g_pass, g_what, message);
    std::fflush(stderr);
    std::abort();
}

void Require(bool condition, const char *message)
{
    if (!condition)
        Fail(message);
}

// Compared as bytes: memcmp is one call however long the text, where the
// element-wise compare of char16_t strings would be instrumented unit by unit.
// A failure names where the texts first differ rather than printing a hundred
// thousand code units.
void RequireEqual(std::u16string_view got, std::u16string_view want, const char *field)
{
    if (got.size() == want.size()
        && (got.empty() || std::memcmp(got.data(), want.data(), got.size() * sizeof(char16_t)) == 0))
        return;
    const auto mismatch = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
    const auto at = static_cast<std::size_t>(mismatch.first - got.begin());
    std::fprintf(stderr,
                 "rules_fuzzer: pass %d (%s): %s is wrong: %zu units, expected %zu; first difference at %zu",
                 g_pass, g_what, field, got.size(), want.size(), at);
    if (at < got.size())
        std::fprintf(stderr, ", got U+%04X", static_cast<unsigned>(got[at]));
    if (at < want.size())
        std::fprintf(stderr, ", expected U+%04X", static_cast<unsigned>(want[at]));
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
    std::abort();
}

class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size)
        : m_data(data), m_size(size)
    {
    }

    bool Empty() const { return m_at >= m_size; }

    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    // Little-endian, so a seed file reads the way it is written.
    std::uint32_t Bytes(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= std::uint32_t{Byte()} << (8 * i);
        return value;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A u within a few ulps of N / len, where len is a pool length or a roll's
// range: the values at which rounding len * u to single precision would move
// a position or a roll by one. Random bytes almost never land there.
float NearBoundary(Reader &in)
{
    static constexpr std::array<int, 7> kScales = {404, 80, 151, 329, 46, 100, 50};
    const int scale = kScales[in.Byte() % kScales.size()];
    const auto boundary = static_cast<int>(in.Bytes(2) % static_cast<std::uint32_t>(scale - 1)) + 1;
    float u = static_cast<float>(static_cast<double>(boundary) / scale);
    const int steps = static_cast<std::int8_t>(in.Byte()) % 4;
    for (int i = 0; i < steps; ++i)
        u = std::nextafter(u, 1.0f);
    for (int i = 0; i > steps; --i)
        u = std::nextafter(u, 0.0f);
    return std::min(u, kJustBelowOne);
}

float ReadUniform(Reader &in)
{
    switch (in.Byte() % 5) {
    case 0:
        return 0.0f;
    case 1:
        return kJustBelowOne;
    case 2:
        return static_cast<float>(in.Bytes(3)) * 0x1.0p-24f;
    case 3:
        // The bit patterns below that of 1.0f are exactly the non-negative
        // floats below 1, from denormals up to 1 - 2^-24.
        return std::bit_cast<float>(in.Bytes(4) % 0x3F80'0000u);
    default:
        return NearBoundary(in);
    }
}

// Characters a window's text box may hand over that are awkward for code
// that assumes a tidy string.
constexpr std::array<char16_t, 12> kAwkward = {
    0x0000, 0x0009, 0x000A, 0x000D, 0x001B, 0x007F,
    0x0085, 0x200B, 0x2028, 0xFEFF, 0xFFFE, 0xFFFF,
};

void ReadElement(Reader &in, Text &out)
{
    switch (in.Byte() % 8) {
    case 0:
    case 1:
    case 2:  // any code unit at all
        out.push_back(static_cast<char16_t>(in.Bytes(2)));
        break;
    case 3: {  // a character outside the BMP, as its surrogate pair
        const std::uint32_t v = in.Bytes(3) % 0x10'0000u;
        out.push_back(static_cast<char16_t>(0xD800u + (v >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00u + (v & 0x3FFu)));
        break;
    }
    case 4:  // an unpaired surrogate, high or low
        out.push_back(static_cast<char16_t>(0xD800u + in.Bytes(2) % 0x800u));
        break;
    case 5:
        out.push_back(kAwkward[in.Byte() % kAwkward.size()]);
        break;
    case 6: {  // a pool character, so typed text can look like a drawn piece
        const std::uint32_t i = in.Bytes(2);
        const std::u16string_view pool = i & 1 ? velmora::pools::kSingleSurnames : velmora::pools::kGirlChars;
        out.push_back(pool[(i >> 1) % pool.size()]);
        break;
    }
    default:
        out.push_back(static_cast<char16_t>(in.Byte() & 0x7F));
        break;
    }
}

void ReadText(Reader &in, Text &text)
{
    const std::uint8_t header = in.Byte();
    text.clear();
    for (int i = 0; i < (header & 0x3F); ++i)
        ReadElement(in, text);
    if (!(header & 0x40) || text.empty())
        return;
    const std::size_t repeats = in.Bytes(2) + std::size_t{1};
    const std::size_t length = std::min(kLongestTyped, repeats * text.size());
    // Doubling: a few appends instead of one per repeat.
    text.reserve(length);
    while (text.size() < length)
        text.append(text, 0, std::min(text.size(), length - text.size()));
}

// Hands out the script in turn and logs what the core asked for, in order, so
// each pass can be checked against the exact draws it made.
class ScriptSource final : public velmora::RandomSource {
public:
    static constexpr float kReseed = -1.0f;  // a log entry no u can equal

    explicit ScriptSource(std::vector<float> script)
        : m_script(std::move(script))
    {
    }

    float NextUniform() override
    {
        const float u = m_script[m_next++ % m_script.size()];
        m_log.push_back(u);
        return u;
    }

    void ReseedFromClock() override { m_log.push_back(kReseed); }

    const std::vector<float> &Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }

private:
    std::vector<float> m_script;
    std::size_t m_next = 0;
    std::vector<float> m_log;
};

// floor(x) for the double-precision expressions; independent of whatever the
// core uses, so a shared mistake cannot hide.
double Position(std::size_t length, float u)
{
    return std::floor(static_cast<double>(length) * static_cast<double>(u) + 1.0);
}

std::int16_t RollOf(int k, int b, float u)
{
    return static_cast<std::int16_t>(std::floor(k * static_cast<double>(u) + b));
}

// dest = the parts joined. Assigning in place keeps dest's storage, so the
// long texts do not cost a fresh allocation every pass. No part may be dest.
template <typename... Parts>
void Assign(Text &dest, const Parts &...parts)
{
    dest.clear();
    (dest.append(parts), ...);
}

bool Odd(std::int16_t n)
{
    return n % 2 != 0;
}

char16_t At(std::u16string_view pool, double position, const char *what)
{
    Require(position >= 1.0 && position <= static_cast<double>(pool.size()), what);
    return pool[static_cast<std::size_t>(position) - 1];
}

// The pieces the scripted draws must give, cut straight from the shipped
// pools, and the eight candidates joined from them.
void ExpectDraw(GeneratorState &want, const float *u)
{
    namespace pools = velmora::pools;
    const double m = std::floor(static_cast<double>(pools::kCompoundSurnames.size()) * static_cast<double>(u[1]));
    const double p2 = 2.0 * std::floor(m / 2.0 + 1.0) - 1.0;
    Require(static_cast<std::int64_t>(p2) % 2 == 1, "compound position is not odd");

    want.Surname1.assign(1, At(pools::kSingleSurnames, Position(pools::kSingleSurnames.size(), u[0]), "p1 off the pool"));
    want.Surname2.assign(1, At(pools::kCompoundSurnames, p2, "p2 off the pool"));
    want.Surname2.push_back(At(pools::kCompoundSurnames, p2 + 1, "p2 + 1 off the pool"));
    want.BoyCharA.assign(1, At(pools::kBoyChars, Position(pools::kBoyChars.size(), u[2]), "pBoyA off the pool"));
    want.BoyCharB.assign(1, At(pools::kBoyChars, Position(pools::kBoyChars.size(), u[3]), "pBoyB off the pool"));
    want.GirlCharA.assign(1, At(pools::kGirlChars, Position(pools::kGirlChars.size(), u[4]), "pGirlA off the pool"));
    want.GirlCharB.assign(1, At(pools::kGirlChars, Position(pools::kGirlChars.size(), u[5]), "pGirlB off the pool"));
    want.PlaceSuffix.assign(1, At(pools::kPlaceSuffixes, Position(pools::kPlaceSuffixes.size(), u[6]), "pPlace off the pool"));

    Assign(want.BoySingle1, want.Surname1, want.BoyCharB);
    Assign(want.BoySingle2, want.Surname1, want.BoyCharA, want.BoyCharB);
    Assign(want.BoyCompound1, want.Surname2, want.BoyCharB);
    Assign(want.BoyCompound2, want.Surname2, want.BoyCharA, want.BoyCharB);
    Assign(want.GirlSingle1, want.Surname1, want.GirlCharB);
    Assign(want.GirlSingle2, want.Surname1, want.GirlCharA, want.GirlCharB);
    Assign(want.GirlCompound1, want.Surname2, want.GirlCharB);
    Assign(want.GirlCompound2, want.Surname2, want.GirlCharA, want.GirlCharB);
}

const Text &ExpectedCandidate(const GeneratorState &s, bool male, bool compound, bool twoChars)
{
    if (male)
        return compound ? (twoChars ? s.BoyCompound2 : s.BoyCompound1) : (twoChars ? s.BoySingle2 : s.BoySingle1);
    return compound ? (twoChars ? s.GirlCompound2 : s.GirlCompound1) : (twoChars ? s.GirlSingle2 : s.GirlSingle1);
}

void ExpectPickByNumber(GeneratorState &want, std::int16_t n)
{
    const bool compound = !(n >= 1 && n <= 50);
    const bool twoChars = !((n >= 1 && n <= 25) || (n >= 51 && n <= 75));
    Assign(want.BoyResult, ExpectedCandidate(want, true, compound, twoChars));
    Assign(want.GirlResult, ExpectedCandidate(want, false, compound, twoChars));
}

void ExpectWithGivenName(GeneratorState &want, std::u16string_view window, std::int16_t n, const Text &typed)
{
    const Text &surname = Odd(n) ? want.Surname1 : want.Surname2;
    if (window == velmora::kBoyWindow)
        Assign(want.BoyResult, surname, typed);
    else if (window == velmora::kGirlWindow)
        Assign(want.GirlResult, surname, typed);
}

void ExpectWithSurname(GeneratorState &want, std::u16string_view window, std::int16_t n, const Text &typed)
{
    if (window == velmora::kBoyWindow) {
        if (Odd(n))
            Assign(want.BoyResult, typed, want.BoyCharB);
        else
            Assign(want.BoyResult, typed, want.BoyCharA, want.BoyCharB);
    } else if (window == velmora::kGirlWindow) {
        if (Odd(n))
            Assign(want.GirlResult, typed, want.GirlCharB);
        else
            Assign(want.GirlResult, typed, want.GirlCharA, want.GirlCharB);
    }
}

struct Field {
    Text GeneratorState::*member;
    const char *name;
};

constexpr std::array<Field, 25> kFields = {{
    {&GeneratorState::PlaceSuffixes, "PlaceSuffixes"},
    {&GeneratorState::SingleSurnames, "SingleSurnames"},
    {&GeneratorState::CompoundSurnames, "CompoundSurnames"},
    {&GeneratorState::BoyChars, "BoyChars"},
    {&GeneratorState::GirlChars, "GirlChars"},
    {&GeneratorState::Surname1, "Surname1"},
    {&GeneratorState::Surname2, "Surname2"},
    {&GeneratorState::BoyCharA, "BoyCharA"},
    {&GeneratorState::BoyCharB, "BoyCharB"},
    {&GeneratorState::GirlCharA, "GirlCharA"},
    {&GeneratorState::GirlCharB, "GirlCharB"},
    {&GeneratorState::PlaceSuffix, "PlaceSuffix"},
    {&GeneratorState::BoySingle1, "BoySingle1"},
    {&GeneratorState::BoySingle2, "BoySingle2"},
    {&GeneratorState::BoyCompound1, "BoyCompound1"},
    {&GeneratorState::BoyCompound2, "BoyCompound2"},
    {&GeneratorState::GirlSingle1, "GirlSingle1"},
    {&GeneratorState::GirlSingle2, "GirlSingle2"},
    {&GeneratorState::GirlCompound1, "GirlCompound1"},
    {&GeneratorState::GirlCompound2, "GirlCompound2"},
    {&GeneratorState::BoyResult, "BoyResult"},
    {&GeneratorState::GirlResult, "GirlResult"},
    {&GeneratorState::PlaceRandom, "PlaceRandom"},
    {&GeneratorState::PlaceNamed, "PlaceNamed"},
    {&GeneratorState::PlaceLeveled, "PlaceLeveled"},
}};

// Every field, not only the ones the cell is meant to write: a rule that
// writes too much is as wrong as one that writes the wrong thing.
void RequireState(const GeneratorState &got, const GeneratorState &want)
{
    for (const Field &field : kFields)
        RequireEqual(got.*field.member, want.*field.member, field.name);
    Require(got.LastRoll == want.LastRoll, "LastRoll is wrong");
}

// The pools as start-up leaves them: the shipped texts at their lengths,
// all in the BMP with no surrogate, so one code unit is one character and the
// expected pieces can be cut from the shipped texts directly.
void RequireShippedPools(const GeneratorState &s)
{
    namespace pools = velmora::pools;
    RequireEqual(s.PlaceSuffixes, pools::kPlaceSuffixes, "PlaceSuffixes");
    RequireEqual(s.SingleSurnames, pools::kSingleSurnames, "SingleSurnames");
    RequireEqual(s.CompoundSurnames, pools::kCompoundSurnames, "CompoundSurnames");
    RequireEqual(s.BoyChars, pools::kBoyChars, "BoyChars");
    RequireEqual(s.GirlChars, pools::kGirlChars, "GirlChars");
    Require(pools::kPlaceSuffixes.size() == 46 && pools::kSingleSurnames.size() == 404
                && pools::kCompoundSurnames.size() == 80 && pools::kBoyChars.size() == 151
                && pools::kGirlChars.size() == 329,
            "a pool has the wrong length");
    for (std::u16string_view pool : {pools::kPlaceSuffixes, pools::kSingleSurnames, pools::kCompoundSurnames,
                                     pools::kBoyChars, pools::kGirlChars})
        for (char16_t c : pool)
            Require(c < 0xD800 || c > 0xDFFF, "a pool holds a surrogate");
}

// The structural promises of the draw, checked on the state itself rather
// than through the expected pieces: each piece is a member of its pool, and
// the compound surname is one of the listed pairs, never two halves of
// neighbours.
void RequirePiecesInPools(const GeneratorState &s)
{
    namespace pools = velmora::pools;
    auto one = [](std::u16string_view piece, std::u16string_view pool, const char *what) {
        Require(piece.size() == 1 && pool.find(piece[0]) != std::u16string_view::npos, what);
    };
    one(s.Surname1, pools::kSingleSurnames, "Surname1 is not a single surname");
    one(s.BoyCharA, pools::kBoyChars, "BoyCharA is not in BoyChars");
    one(s.BoyCharB, pools::kBoyChars, "BoyCharB is not in BoyChars");
    one(s.GirlCharA, pools::kGirlChars, "GirlCharA is not in GirlChars");
    one(s.GirlCharB, pools::kGirlChars, "GirlCharB is not in GirlChars");
    one(s.PlaceSuffix, pools::kPlaceSuffixes, "PlaceSuffix is not in PlaceSuffixes");
    bool paired = false;
    for (std::size_t i = 0; i + 1 < pools::kCompoundSurnames.size() && s.Surname2.size() == 2; i += 2)
        paired = paired || pools::kCompoundSurnames.substr(i, 2) == s.Surname2;
    Require(paired, "Surname2 is not one of the compound surnames");
}

// What a pass expects of the random source: a re-seed, then the seven draws
// of the pieces, then, for the cells that roll, one more.
void RequireDraws(const std::vector<float> &log, bool draws, bool rolls)
{
    const std::size_t expected = draws ? 8 + (rolls ? 1 : 0) : 0;
    Require(log.size() == expected, "wrong number of re-seeds and draws in the pass");
    if (draws) {
        Require(log[0] == ScriptSource::kReseed, "the pass did not re-seed before drawing");
        for (std::size_t i = 1; i < log.size(); ++i)
            Require(log[i] != ScriptSource::kReseed, "the pass re-seeded more than once");
    }
}

// Typed text that views a field of the state itself, from an offset on.
Text GeneratorState::*EchoField(std::uint8_t index)
{
    return kFields[index % kFields.size()].member;
}

std::u16string_view Suffix(const Text &text, std::uint8_t offset)
{
    return std::u16string_view(text).substr(std::min<std::size_t>(offset, text.size()));
}

// Buffers kept from pass to pass and from input to input, so that texts of
// a hundred thousand units are copied into storage that is already there
// rather than into fresh pages every time.
struct Scratch {
    std::array<Text, 4> texts;  // typed surname, given name, place name, level
    GeneratorState want;        // the state as it must be after the pass
    Text echoA;                 // what typed text viewing the state held before the pass
    Text echoB;
};

void RunPersonPass(Module1 &module, ScriptSource &source, std::uint8_t op, Reader &in, Scratch &scratch)
{
    using velmora::GivenMode;
    using velmora::SurnameMode;
    const bool male = !(op & 0x04);
    const auto surnameMode = static_cast<SurnameMode>((op >> 3) & 3);
    const auto givenMode = static_cast<GivenMode>((op >> 5) & 3);
    g_what = "person";

    GeneratorState &s = module.State();
    GeneratorState &want = scratch.want;
    want = s;

    velmora::PersonChoices choices{male ? velmora::Sex::Male : velmora::Sex::Female, surnameMode, givenMode,
                                   scratch.texts[0], scratch.texts[1]};
    const Text *typedSurname = &scratch.texts[0];
    const Text *typedGiven = &scratch.texts[1];
    // Echo: the typed texts view the asking window's own result as the last
    // pass left it, so the rule must read it before it overwrites it.
    if (op & 0x80) {
        const std::u16string_view echo = Suffix(male ? s.BoyResult : s.GirlResult, in.Byte());
        choices.typedSurname = echo;
        choices.typedGivenName = echo;
        scratch.echoA.assign(echo);
        typedSurname = typedGiven = &scratch.echoA;
    }

    source.ClearLog();
    const std::optional<std::u16string_view> name = velmora::PersonNamePass(module, choices);
    const std::vector<float> &log = source.Log();

    const bool rolls = surnameMode == SurnameMode::Random || givenMode == GivenMode::Random;
    RequireDraws(log, true, rolls);
    ExpectDraw(want, log.data() + 1);
    const float rollU = rolls ? log[8] : 0.0f;
    const std::u16string_view window = male ? velmora::kBoyWindow : velmora::kGirlWindow;
    const Text &result = male ? want.BoyResult : want.GirlResult;

    // The rule table, cell by cell, row by row.
    const Text *yielded = nullptr;
    const bool single = surnameMode == SurnameMode::Single;
    const bool compound = surnameMode == SurnameMode::Compound;
    if (surnameMode == SurnameMode::Random && givenMode == GivenMode::Random) {
        want.LastRoll = RollOf(100, 1, rollU);
        ExpectPickByNumber(want, want.LastRoll);
        yielded = &result;
    } else if (surnameMode == SurnameMode::Random && givenMode != GivenMode::Specified) {
        want.LastRoll = RollOf(100, 1, rollU);
        const bool twoChars = givenMode == GivenMode::TwoChars;
        const bool compoundPick = !(want.LastRoll > 0 && want.LastRoll <= 50);
        Assign(want.BoyResult, ExpectedCandidate(want, true, compoundPick, twoChars));
        Assign(want.GirlResult, ExpectedCandidate(want, false, compoundPick, twoChars));
        yielded = &result;
    } else if (surnameMode == SurnameMode::Random) {
        want.LastRoll = RollOf(100, 1, rollU);
        ExpectWithGivenName(want, window, want.LastRoll, *typedGiven);
        yielded = &result;
    } else if ((single || compound) && givenMode == GivenMode::Random) {
        want.LastRoll = compound ? RollOf(100, 51, rollU) : RollOf(50, 1, rollU);
        ExpectPickByNumber(want, want.LastRoll);
        yielded = &result;
    } else if ((single || compound) && givenMode != GivenMode::Specified) {
        // Yielded straight from the candidates; the results keep what they held.
        yielded = &ExpectedCandidate(want, male, compound, givenMode == GivenMode::TwoChars);
    } else if (single || compound) {
        ExpectWithGivenName(want, window, compound ? 2 : 1, *typedGiven);
        yielded = &result;
    } else if (givenMode == GivenMode::Random) {
        want.LastRoll = RollOf(100, 1, rollU);
        ExpectWithSurname(want, window, want.LastRoll, *typedSurname);
        yielded = &result;
    } else if (givenMode != GivenMode::Specified) {
        ExpectWithSurname(want, window, givenMode == GivenMode::OneChar ? 1 : 2, *typedSurname);
        yielded = &result;
    }

    RequirePiecesInPools(s);
    RequireState(s, want);
    Require(name.has_value() == (yielded != nullptr), "the pass yielded a name where it should not, or none where it should");
    if (name)
        RequireEqual(*name, *yielded, "the yielded person name");
}

void RunPlacePass(Module1 &module, ScriptSource &source, std::uint8_t op, Reader &in, Scratch &scratch)
{
    const bool typedPlace = op & 0x04;
    const bool typedLevel = op & 0x08;
    g_what = "place";

    GeneratorState &s = module.State();
    GeneratorState &want = scratch.want;
    want = s;

    velmora::PlaceChoices choices{typedPlace ? velmora::PlaceNameMode::Specified : velmora::PlaceNameMode::Random,
                                  typedLevel ? velmora::LevelMode::Specified : velmora::LevelMode::Random,
                                  scratch.texts[2], scratch.texts[3]};
    const Text *typedPlaceName = &scratch.texts[2];
    const Text *typedLevelText = &scratch.texts[3];
    // Echo: each typed text views the place name it is joined into.
    if (op & 0x80) {
        const std::uint8_t offset = in.Byte();
        choices.typedPlaceName = Suffix(s.PlaceNamed, offset);
        choices.typedLevel = Suffix(s.PlaceLeveled, offset);
        scratch.echoA.assign(choices.typedPlaceName);
        scratch.echoB.assign(choices.typedLevel);
        typedPlaceName = &scratch.echoA;
        typedLevelText = &scratch.echoB;
    }

    source.ClearLog();
    const std::optional<std::u16string_view> name = velmora::PlaceNamePass(module, choices);
    const std::vector<float> &log = source.Log();

    // The place window draws only in a cell that yields a name.
    const bool yields = !(typedPlace && typedLevel);
    RequireDraws(log, yields, false);
    const Text *yielded = nullptr;
    if (yields) {
        ExpectDraw(want, log.data() + 1);
        Assign(want.PlaceRandom, want.BoyCharB, want.GirlCharB, want.PlaceSuffix);
        Assign(want.PlaceNamed, *typedPlaceName, want.PlaceSuffix);
        Assign(want.PlaceLeveled, want.GirlCharB, want.BoyCharB, *typedLevelText);
        yielded = typedLevel ? &want.PlaceLeveled : typedPlace ? &want.PlaceNamed : &want.PlaceRandom;
        RequirePiecesInPools(s);
    }

    RequireState(s, want);
    Require(name.has_value() == (yielded != nullptr), "the pass yielded a name where it should not, or none where it should");
    if (name)
        RequireEqual(*name, *yielded, "the yielded place name");
}

// One of the person procedures called on its own, as a window would between
// draws, with any n and any window name. Each writes one field at most, so
// its typed text may view any field of the state, the written one included.
void RunProcedure(Module1 &module, ScriptSource &source, std::uint8_t op, Reader &in, Scratch &scratch)
{
    const std::uint8_t which = in.Byte() % 3;
    const std::uint8_t windowChoice = in.Byte() % 4;
    const auto n = static_cast<std::int16_t>(in.Bytes(2));
    static constexpr std::u16string_view kMainWindow = u"frmMain";
    const std::u16string_view window = windowChoice == 0 ? velmora::kBoyWindow
                                       : windowChoice == 1 ? velmora::kGirlWindow
                                       : windowChoice == 2 ? kMainWindow
                                                           : std::u16string_view(scratch.texts[2]);
    g_what = which == 0 ? "PickByNumber" : which == 1 ? "ComposeWithGivenName" : "ComposeWithSurname";

    GeneratorState &s = module.State();
    GeneratorState &want = scratch.want;
    want = s;
    std::u16string_view typed = scratch.texts[which == 1 ? 1 : 0];
    if (op & 0x80) {
        const std::uint8_t field = in.Byte();
        typed = Suffix(s.*EchoField(field), in.Byte());
    }
    scratch.echoA.assign(typed);

    source.ClearLog();
    switch (which) {
    case 0:
        module.PickByNumber(n);
        ExpectPickByNumber(want, n);
        break;
    case 1:
        module.ComposeWithGivenName(window, n, typed);
        ExpectWithGivenName(want, window, n, scratch.echoA);
        break;
    default:
        module.ComposeWithSurname(window, n, typed);
        ExpectWithSurname(want, window, n, scratch.echoA);
        break;
    }
    RequireDraws(source.Log(), false, false);
    RequireState(s, want);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Scratch scratch;
    Reader in(data, size);
    g_pass = -1;
    g_what = "decoding";

    std::vector<float> script(in.Byte() % kScriptMax + 1);
    for (float &u : script) {
        u = ReadUniform(in);
        Require(u >= 0.0f && u < 1.0f, "the script holds a u outside [0, 1)");
    }
    for (Text &text : scratch.texts)
        ReadText(in, text);

    // A fresh state for every input, so that an input always replays the same.
    ScriptSource source(std::move(script));
    Module1 module(source);
    module.InitPools();
    RequireShippedPools(module.State());

    for (g_pass = 0; g_pass < kMostPasses && (g_pass == 0 || !in.Empty()); ++g_pass) {
        const std::uint8_t op = in.Byte();
        switch (op & 3) {
        case 0:
        case 1:
            RunPersonPass(module, source, op, in, scratch);
            break;
        case 2:
            RunPlacePass(module, source, op, in, scratch);
            break;
        default:
            RunProcedure(module, source, op, in, scratch);
            break;
        }
    }
    return 0;
}
