#pragma once

#include "core/name_kind.h"
#include "core/random_source.h"

#include <cstdint>

namespace velmora::cli {

// The generator of a --seed run. Every pass re-seeds from the clock; here the
// "clock" reads 0, 1, 2, ... so that the same seed gives the same names on
// every machine, while each pass still folds in a reading of its own.
//
// The generator's number is folded in first. Without it one seed would give
// the male and the female generator the same draws, and so the same surname
// on every line, and a place name the characters drawn for the given names.
// A re-seed changes two of the state's four words and the seed alone sets
// the other two, so no two pairs of seed and generator share a state.
class SeededRandom final : public RandomSource {
public:
    SeededRandom(std::uint64_t seed, NameKind generator)
        : m_random(seed)
    {
        m_random.Reseed(static_cast<std::uint64_t>(generator));
    }

    float NextUniform() override { return m_random.NextUniform(); }
    void ReseedFromClock() override { m_random.Reseed(m_reading++); }

private:
    ClockSeededRandom m_random;
    std::uint64_t m_reading = 0;
};

}  // namespace velmora::cli
