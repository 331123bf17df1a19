#pragma once

#include "core/random_source.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora::testing {

// Hands out the scripted values of u in turn, starting over at the end, so
// {0.5f} means "u = 0.5 for every draw". Re-seeding only counts.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values)
        : m_values(std::move(values))
    {
    }

    float NextUniform() override
    {
        const float u = m_values[m_drawn % m_values.size()];
        ++m_drawn;
        return u;
    }

    void ReseedFromClock() override { ++m_reseeds; }

    void Script(std::vector<float> values)
    {
        m_values = std::move(values);
        m_drawn = 0;
    }

    std::size_t drawn() const { return m_drawn; }
    int reseeds() const { return m_reseeds; }

private:
    std::vector<float> m_values;
    std::size_t m_drawn = 0;
    int m_reseeds = 0;
};

// The real generator with a clock that never moves: every re-seed folds in
// the same reading, as when a whole click falls into one clock tick. With a
// fixed seed the draws are repeatable, so probability checks never flake.
class FrozenClockRandom final : public RandomSource {
public:
    explicit FrozenClockRandom(std::uint64_t seed)
        : m_random(seed)
    {
    }

    float NextUniform() override { return m_random.NextUniform(); }
    void ReseedFromClock() override { m_random.Reseed(0x5EED); }

private:
    ClockSeededRandom m_random;
};

// The largest single-precision value below 1.
inline constexpr float kJustBelowOne = 1.0f - 0x1.0p-24f;

}  // namespace velmora::testing
