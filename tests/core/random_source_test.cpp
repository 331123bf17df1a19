// The shipped generator: u in [0, 1), evenly spread, repeatable from a seed,
// and moved on by every re-seed, by the reading it is given.
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

namespace velmora {
namespace {

std::vector<float> Draws(RandomSource &random, int count)
{
    std::vector<float> u;
    for (int i = 0; i < count; ++i)
        u.push_back(random.NextUniform());
    return u;
}

TEST(ClockSeededRandomTest, UniformStaysInRangeAndIsEven)
{
    ClockSeededRandom random(2026);
    constexpr int kDraws = 1'000'000;
    int buckets[10] = {};
    for (int i = 0; i < kDraws; ++i) {
        const float u = random.NextUniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ++buckets[static_cast<int>(u * 10)];
    }
    for (int n : buckets)
        EXPECT_NEAR(n, kDraws / 10, 2'000);  // about 6.7 standard deviations
}

TEST(ClockSeededRandomTest, SameSeedRepeats)
{
    ClockSeededRandom a(5), b(5);
    EXPECT_EQ(Draws(a, 100), Draws(b, 100));
}

// A re-seed folds the reading into the state: the same reading twice still
// moves on, and another reading from the same state draws otherwise.
TEST(ClockSeededRandomTest, SameReadingTwiceStillDrawsDifferently)
{
    ClockSeededRandom random(1);
    std::set<float> first;
    for (int pass = 0; pass < 100; ++pass) {
        random.Reseed(42);
        first.insert(random.NextUniform());
    }
    EXPECT_GT(first.size(), 95u);
}

TEST(ClockSeededRandomTest, TheReadingChangesTheDraws)
{
    ClockSeededRandom a(5), b(5);
    a.Reseed(1000);
    b.Reseed(1001);
    EXPECT_NE(Draws(a, 7), Draws(b, 7));
}

TEST(ClockSeededRandomTest, ReseedFromClockReadsTheClock)
{
    // Two generators in the same state, re-seeded once each at readings
    // that must differ: the second waits until the clock has moved on.
    ClockSeededRandom a(5), b(5);
    a.ReseedFromClock();
    const auto after = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() == after) {
    }
    b.ReseedFromClock();
    EXPECT_NE(Draws(a, 7), Draws(b, 7));
}

}  // namespace
}  // namespace velmora
