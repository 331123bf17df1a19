#pragma once

#include "core/random_source.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// Hands out the scripted values of u in turn, starting over at the end, so
// {0.5f} means "u = 0.5 for every draw". Re-seeding only counts. calls()
// logs every call in order: 'R' a re-seed, 'u' a draw.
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
        m_calls += 'u';
        return u;
    }

    void ReseedFromClock() override
    {
        ++m_reseeds;
        m_calls += 'R';
    }

    // New values from the start of the script; the counts and the log begin again.
    void Script(std::vector<float> values)
    {
        m_values = std::move(values);
        m_drawn = 0;
        m_reseeds = 0;
        m_calls.clear();
    }

    std::size_t drawn() const { return m_drawn; }
    int reseeds() const { return m_reseeds; }
    const std::string &calls() const { return m_calls; }

private:
    std::vector<float> m_values;
    std::size_t m_drawn = 0;
    int m_reseeds = 0;
    std::string m_calls;
};

// The real generator with a clock that never moves: every re-seed folds in
// the same reading, as when a whole click falls into one clock tick. With a
// fixed seed the draws are repeatable, so probability checks never flake.
// A test may set the reading, and read back the values drawn since the last
// re-seed.
class FrozenClockRandom final : public RandomSource {
public:
    explicit FrozenClockRandom(std::uint64_t seed)
        : m_random(seed)
    {
    }

    float NextUniform() override
    {
        const float u = m_random.NextUniform();
        m_sinceReseed.push_back(u);
        return u;
    }

    void ReseedFromClock() override
    {
        m_random.Reseed(m_reading);
        m_sinceReseed.clear();
    }

    void SetReading(std::uint64_t reading) { m_reading = reading; }
    const std::vector<float> &sinceReseed() const { return m_sinceReseed; }

private:
    ClockSeededRandom m_random;
    std::uint64_t m_reading = 0x5EED;
    std::vector<float> m_sinceReseed;
};

// The largest single-precision value below 1.
inline constexpr float kJustBelowOne = 1.0f - 0x1.0p-24f;

}  // namespace velmora::testing
