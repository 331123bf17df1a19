#include "core/module1.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora {
namespace {

using testing::kJustBelowOne;

struct PiecesCase {
    const char *tag;
    float u;  // the same u for all seven draws
    const char16_t *surname1, *surname2, *boyChar, *girlChar, *placeSuffix;
};

class DrawPiecesEveryU : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(DrawPiecesEveryU, CutsThePiecesAtTheExactPositions)
{
    const PiecesCase &c = GetParam();
    testing::ScriptedRandom random({c.u});
    Module1 module(random);
    module.InitPools();
    module.DrawPieces();

    const GeneratorState &s = module.State();
    EXPECT_EQ(s.Surname1, c.surname1);
    EXPECT_EQ(s.Surname2, c.surname2);
    EXPECT_EQ(s.BoyCharA, c.boyChar);
    EXPECT_EQ(s.BoyCharB, c.boyChar);
    EXPECT_EQ(s.GirlCharA, c.girlChar);
    EXPECT_EQ(s.GirlCharB, c.girlChar);
    EXPECT_EQ(s.PlaceSuffix, c.placeSuffix);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DrawPiecesEveryU,
    ::testing::Values(
        // u = 0: every position is 1.
        PiecesCase{"zero", 0.0f, u"赵", u"万俟", u"伟", u"安", u"阴"},
        // u just below 1: the last position of every pool, never one past it.
        PiecesCase{"justBelowOne", kJustBelowOne, u"公", u"乐正", u"弘", u"烟", u"洞"},
        // p1 = 203, p2 = 41, pBoy = 76, pGirl = 165, pPlace = 24.
        PiecesCase{"half", 0.5f, u"甄", u"公孙", u"壮", u"云", u"楼"},
        // 0.35f lies just below 0.35: 80u is just below 28, so p2 = 27. Rounding
        // the product to single precision would give 28 and "宗政".
        PiecesCase{"compoundJustBelowBoundary", 0.35f, u"童", u"公冶", u"昌", u"风", u"国"}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(DrawPiecesTest, DrawsInOrderAndComposesTheEightCandidates)
{
    // A distinct u per draw pins which draw feeds which piece, and A != B
    // pins which given-name piece goes where.
    testing::ScriptedRandom random({0.0f, kJustBelowOne, 0.5f, 0.0f, 0.5f, kJustBelowOne, 0.5f});
    Module1 module(random);
    module.InitPools();
    module.DrawPieces();

    EXPECT_EQ(random.reseeds(), 1);
    EXPECT_EQ(random.drawn(), 7u);

    const GeneratorState &s = module.State();
    EXPECT_EQ(s.Surname1, u"赵");
    EXPECT_EQ(s.Surname2, u"乐正");
    EXPECT_EQ(s.BoyCharA, u"壮");
    EXPECT_EQ(s.BoyCharB, u"伟");
    EXPECT_EQ(s.GirlCharA, u"云");
    EXPECT_EQ(s.GirlCharB, u"烟");
    EXPECT_EQ(s.PlaceSuffix, u"楼");

    EXPECT_EQ(s.BoySingle1, u"赵伟");
    EXPECT_EQ(s.BoySingle2, u"赵壮伟");
    EXPECT_EQ(s.BoyCompound1, u"乐正伟");
    EXPECT_EQ(s.BoyCompound2, u"乐正壮伟");
    EXPECT_EQ(s.GirlSingle1, u"赵烟");
    EXPECT_EQ(s.GirlSingle2, u"赵云烟");
    EXPECT_EQ(s.GirlCompound1, u"乐正烟");
    EXPECT_EQ(s.GirlCompound2, u"乐正云烟");
}

TEST(DrawPiecesTest, OverwritesPiecesButNotResults)
{
    testing::ScriptedRandom random({0.5f});
    Module1 module(random);
    module.InitPools();
    GeneratorState &s = module.State();
    s.BoyResult = u"旧名";
    s.LastRoll = 42;
    s.BoySingle2 = u"很长的旧候选名字";
    module.DrawPieces();
    EXPECT_EQ(s.BoySingle2, u"甄壮壮");
    EXPECT_EQ(s.BoyResult, u"旧名");
    EXPECT_EQ(s.LastRoll, 42);
}

// Many seeded passes in one frozen clock tick: pieces always come from their
// pools, compound surnames are whole, and a repeated pool character is drawn
// as often as it stands in the pool.
TEST(DrawPiecesTest, SeededDrawsStayInTheirPoolsWithPoolFrequencies)
{
    testing::FrozenClockRandom random(20261212);
    Module1 module(random);
    module.InitPools();
    const GeneratorState &s = module.State();

    std::map<Text, int> compounds;
    std::map<char16_t, int> places;
    constexpr int kPasses = 460'000;
    for (int i = 0; i < kPasses; ++i) {
        module.DrawPieces();
        ASSERT_NE(s.SingleSurnames.find(s.Surname1), Text::npos);
        ASSERT_NE(s.BoyChars.find(s.BoyCharA), Text::npos);
        ASSERT_NE(s.BoyChars.find(s.BoyCharB), Text::npos);
        ASSERT_NE(s.GirlChars.find(s.GirlCharA), Text::npos);
        ASSERT_NE(s.GirlChars.find(s.GirlCharB), Text::npos);
        ++compounds[s.Surname2];
        ++places[s.PlaceSuffix[0]];
    }

    ASSERT_EQ(compounds.size(), 40u);
    for (const auto &[pair, n] : compounds) {
        const auto at = s.CompoundSurnames.find(pair);
        ASSERT_NE(at, Text::npos);
        EXPECT_EQ(at % 2, 0u) << "a pair straddling two compound surnames";
        EXPECT_NEAR(n, kPasses / 40, kPasses / 40 * 0.04);  // about 6 standard deviations
    }

    // 46 places, 45 characters: each expects 10,000 draws, "府" 20,000.
    ASSERT_EQ(places.size(), 45u);
    for (const auto &[c, n] : places) {
        const double expected = c == u'府' ? 20'000 : 10'000;
        EXPECT_NEAR(n, expected, expected * 0.06) << "character " << static_cast<int>(c);
    }
}

TEST(DrawPiecesTest, PassesInTheSameClockTickDrawDifferently)
{
    testing::FrozenClockRandom random(7);
    Module1 module(random);
    module.InitPools();
    std::map<Text, int> names;
    for (int pass = 0; pass < 101; ++pass) {
        module.DrawPieces();
        ++names[module.State().BoySingle2];
    }
    EXPECT_GT(names.size(), 95u);
}

}  // namespace
}  // namespace velmora
