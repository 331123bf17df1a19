#include "core/random_source.h"

#include <chrono>

namespace velmora {

namespace {

std::uint64_t SplitMix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// The first seed takes both clocks, so that two processes started in the same
// boot-relative tick still differ; a re-seed reads only the steady clock, the
// cheaper of the two, since the state it folds into already differs.
std::uint64_t StartReading()
{
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(steady) ^ RotateLeft(static_cast<std::uint64_t>(wall), 32);
}

std::uint64_t ClockReading()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

ClockSeededRandom::ClockSeededRandom()
    : ClockSeededRandom(StartReading())
{
}

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed)
{
    for (auto &word : m_state)
        word = SplitMix64(seed);
}

std::uint64_t ClockSeededRandom::Next()
{
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

float ClockSeededRandom::NextUniform()
{
    // The top 24 bits, scaled by 2^-24: every value is exact in a float and
    // the largest is 1 - 2^-24, so u never reaches 1.
    return static_cast<float>(Next() >> 40) * 0x1.0p-24f;
}

void ClockSeededRandom::ReseedFromClock()
{
    Reseed(ClockReading());
}

void ClockSeededRandom::Reseed(std::uint64_t reading)
{
    const std::uint64_t mixed = SplitMix64(reading);
    m_state[0] ^= mixed;
    m_state[2] ^= RotateLeft(mixed, 32);
    // xoshiro's one fixed point is the all-zero state; XORing could land there.
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
        m_state[0] = 0x9E3779B97F4A7C15ULL;
    Next();
}

}  // namespace velmora
