#pragma once

#include "core/generator_state.h"
#include "core/random_source.h"

#include <cstdint>
#include <string_view>

namespace velmora {

// The window names that select which person result a rule sets.
inline constexpr std::u16string_view kBoyWindow = u"frmBoyName";
inline constexpr std::u16string_view kGirlWindow = u"frmGirlName";

// The name-generation procedures over one shared GeneratorState. Like the
// procedures they model, they return nothing: each leaves its results in the
// state, which the caller reads next. Typed text is handed in by the caller
// and joined exactly as given.
class Module1 {
public:
    // The random source must outlive this object.
    explicit Module1(RandomSource &random);

    const GeneratorState &State() const { return m_state; }
    GeneratorState &State() { return m_state; }

    // Assigns the five pools. Called once, at start-up.
    void InitPools();

    // One re-seed and seven draws: a piece from each pool, then the eight
    // person candidates. Needs the pools.
    void DrawPieces();

    // The integer part of k * u + b for a fresh u, computed in double
    // precision so that it is exact (u = 0.01f gives Roll(100, 1) == 1).
    std::int16_t Roll(int k, int b);

    // 1..25 single/one, 26..50 single/two, 51..75 compound/one, anything
    // else compound/two. Sets both results.
    void PickByNumber(std::int16_t n);

    // Rolls 1..100 into LastRoll: 1..50 single surname, else compound.
    // Set both results.
    void PickOneCharGiven();
    void PickTwoCharGiven();

    // A drawn surname (single when n is odd, compound when even) followed by
    // the typed given name. Sets the named window's result; any window name
    // other than the two person windows changes nothing.
    void ComposeWithGivenName(std::u16string_view window, std::int16_t n,
                              std::u16string_view typedGivenName);

    // The typed surname followed by drawn given-name characters (B alone when
    // n is odd, A then B when even). Sets the named window's result only.
    void ComposeWithSurname(std::u16string_view window, std::int16_t n,
                            std::u16string_view typedSurname);

    // Sets all three place names from the current pieces and the typed texts.
    void ComposePlaceNames(std::u16string_view typedPlaceName, std::u16string_view typedLevel);

private:
    // The result a rule sets for the named window, or nullptr for any other
    // name.
    Text *ResultOf(std::u16string_view window);

    RandomSource *m_random;
    GeneratorState m_state;
};

}  // namespace velmora
