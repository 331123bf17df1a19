#pragma once

#include "core/name_kind.h"
#include "core/random_source.h"
#include "core/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The five character pools, filled once at start-up.
struct Pools {
    Text placeSuffixes;     // 46 place types such as 县
    Text singleSurnames;    // 404 one-character surnames
    Text compoundSurnames;  // 40 two-character surnames, back to back
    Text maleChars;         // 151 male given-name characters
    Text femaleChars;       // 329 female given-name characters
};

// The pieces one DrawPieces cuts from the pools, each a character but the
// compound surname.
struct DrawnPieces {
    Text singleSurname;
    Text compoundSurname;
    Text maleA;
    Text maleB;
    Text femaleA;
    Text femaleB;
    Text placeSuffix;
};

// A name and where its parts meet: a person name's surname is its first
// partLength UTF-16 units, a place name's level its last partLength.
struct GeneratedName {
    Text text;
    NameKind kind = NameKind::Male;
    std::size_t partLength = 0;

    friend bool operator==(const GeneratedName &, const GeneratedName &) = default;
};

// The name generator: the pools, the pieces of the current pass and the
// rules that join them. Each rule returns its name by value; only the
// pools, the pieces and the last roll are kept from one call to the next.
// The rules read the pieces of the last DrawPieces, so one must come first.
// Typed text is joined exactly as given. A person rule's kind is Male or
// Female, and picks that kind's given-name characters.
class NameGenerator {
public:
    // The random source must outlive the generator.
    explicit NameGenerator(RandomSource &random);

    // Assigns the five pools. Called once, at start-up.
    void InitPools();
    const Pools &pools() const { return m_pools; }

    // One re-seed and seven draws, a piece from each pool, in a fixed order.
    // Needs the pools.
    void DrawPieces();
    const DrawnPieces &pieces() const { return m_pieces; }

    // The integer part of k * u + b for a fresh u, computed in double
    // precision so that it is exact (u = 0.01f gives Roll(100, 1) == 1).
    // Every roll is for a person name, and is kept as the last roll.
    std::int16_t Roll(int k, int b);
    std::int16_t lastRoll() const { return m_lastRoll; }

    // The person name of one shape from the current pieces: the single or
    // compound surname, then one given-name character (B) or two (A, B).
    GeneratedName Candidate(NameKind kind, bool compound, bool twoChars) const;

    // 1..25 single/one, 26..50 single/two, 51..75 compound/one, anything
    // else compound/two.
    GeneratedName PickByNumber(NameKind kind, std::int16_t n) const;

    // Rolls 1..100 into the last roll: 1..50 single surname, else compound;
    // then a one- or a two-character given name.
    GeneratedName PickOneCharGiven(NameKind kind);
    GeneratedName PickTwoCharGiven(NameKind kind);

    // A drawn surname (single when n is odd, compound when even) followed by
    // the typed given name.
    GeneratedName ComposeWithGivenName(NameKind kind, std::int16_t n, std::u16string_view typedGivenName) const;

    // The typed surname followed by drawn given-name characters (B alone
    // when n is odd, A then B when even).
    GeneratedName ComposeWithSurname(NameKind kind, std::int16_t n, std::u16string_view typedSurname) const;

    // The three place names: two drawn characters and a drawn level (male B,
    // female B, suffix); the typed name and a drawn level; two drawn
    // characters (female B, male B) and the typed level.
    GeneratedName DrawnPlaceName() const;
    GeneratedName NamedPlace(std::u16string_view typedPlaceName) const;
    GeneratedName LeveledPlace(std::u16string_view typedLevel) const;

private:
    GeneratedName PickWithSurnameRoll(NameKind kind, bool twoChars);

    RandomSource *m_random;
    Pools m_pools;
    DrawnPieces m_pieces;
    std::int16_t m_lastRoll = 0;
};

}  // namespace velmora
