#pragma once

#include <cstdint>

namespace velmora {

// The generator behind every draw. The core takes it by reference so that
// tests can hand in a source that scripts exact values of u.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A single-precision value u with 0 <= u < 1.
    virtual float NextUniform() = 0;

    // Folds the current clock reading into the state. Two calls within the
    // same clock tick must still leave the source in different states.
    virtual void ReseedFromClock() = 0;
};

// xoshiro256** (Blackman and Vigna, 2018) for the draws, with SplitMix64
// (Steele, Lea and Flood, 2014) to spread a seed or a clock reading over the
// 256-bit state. Re-seeding XORs the mixed clock reading into the state and
// then steps it, so the state that came before still counts: passes that
// re-seed in the same tick draw on from different states. A re-seed costs a
// clock read and a dozen arithmetic operations.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();                       // seeded from the clock
    explicit ClockSeededRandom(std::uint64_t seed);  // repeatable, for tests and benchmarks

    float NextUniform() override;
    void ReseedFromClock() override;

    // Folds an arbitrary reading into the state; ReseedFromClock uses it
    // with the clock's, tests with a fixed one.
    void Reseed(std::uint64_t reading);

private:
    std::uint64_t Next();

    std::uint64_t m_state[4];
};

}  // namespace velmora
