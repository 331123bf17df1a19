#pragma once

#include "core/random_source.h"

#include <cstdint>

namespace velmora::cli {

// The generator of a --seed run. Every pass re-seeds from the clock; here the
// "clock" reads 0, 1, 2, ... so that the same seed gives the same names on
// every machine, while each pass still folds in a reading of its own.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed)
        : m_random(seed)
    {
    }

    float NextUniform() override { return m_random.NextUniform(); }
    void ReseedFromClock() override { m_random.Reseed(m_reading++); }

private:
    ClockSeededRandom m_random;
    std::uint64_t m_reading = 0;
};

}  // namespace velmora::cli
