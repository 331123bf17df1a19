#include "core/random_source.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace velmora {
namespace {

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

TEST(ClockSeededRandomTest, SameSeedRepeats)
{
    ClockSeededRandom a(5), b(5);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.NextUniform(), b.NextUniform());
}

TEST(ClockSeededRandomTest, ClockReseedsOfOneStateDiverge)
{
    ClockSeededRandom a(5), b(5);
    a.ReseedFromClock();
    b.ReseedFromClock();
    b.ReseedFromClock();
    std::vector<float> drawsA, drawsB;
    for (int i = 0; i < 4; ++i) {
        drawsA.push_back(a.NextUniform());
        drawsB.push_back(b.NextUniform());
    }
    EXPECT_NE(drawsA, drawsB);
}

}  // namespace
}  // namespace velmora
