#pragma once

#include "core/generator_state.h"
#include "core/random_source.h"

#include <cstdint>
#include <string_view>

namespace velmora {

// The window names that select which person result a rule sets.
inline constexpr std::u16string_view kBoyWindow = u"frmBoyName";
inline constexpr std::u16string_view kGirlWindow = u"frmGirlName";

// Which person window asks; it selects the Boy or the Girl result.
enum class Sex { Male, Female };

// The name-generation procedures over one shared GeneratorState. Like the
// procedures they model, they return nothing: each leaves its results in the
// state, which the caller reads next. Typed text is handed in by the caller
// and joined exactly as given; it may even view a field of the state.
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
    // the typed given name. Sets the result of that sex only.
    void ComposeWithGivenName(Sex sex, std::int16_t n, std::u16string_view typedGivenName);

    // The typed surname followed by drawn given-name characters of that sex
    // (B alone when n is odd, A then B when even). Sets that sex's result only.
    void ComposeWithSurname(Sex sex, std::int16_t n, std::u16string_view typedSurname);

    // The same, for the window named: "frmBoyName" or "frmGirlName", compared
    // exactly. Any other window name changes nothing.
    void ComposeWithGivenName(std::u16string_view window, std::int16_t n,
                              std::u16string_view typedGivenName);
    void ComposeWithSurname(std::u16string_view window, std::int16_t n,
                            std::u16string_view typedSurname);

    // Sets all three place names from the current pieces and the typed texts.
    void ComposePlaceNames(std::u16string_view typedPlaceName, std::u16string_view typedLevel);

    // The person candidate of one shape, as the last DrawPieces composed it.
    const Text &Candidate(Sex sex, bool compound, bool twoChars) const;

    // BoyResult or GirlResult.
    const Text &Result(Sex sex) const;

private:
    // PickOneCharGiven and PickTwoCharGiven, which differ only in the
    // length of the given name.
    void PickWithSurnameRoll(bool twoChars);

    RandomSource *m_random;
    GeneratorState m_state;
};

}  // namespace velmora
