// DrawPieces: one re-seed, seven draws in their order, pieces cut at the exact
// positions, the eight candidates composed from them.
#include "generator_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace velmora {
namespace {

using testing::kJustBelowOne;
using testing::ScriptedGenerator;
using testing::SeededGenerator;
using testing::TagName;

// A piece is exactly one character of its pool; a compound surname is one of
// the pool's pairs, never two halves of neighbours.
::testing::AssertionResult IsPieceOf(const Text &pool, const Text &piece)
{
    if (piece.size() != 1 || pool.find(piece[0]) == Text::npos)
        return ::testing::AssertionFailure() << "not one character of its pool";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsCompoundSurnameOf(const Text &pool, const Text &piece)
{
    for (std::size_t at = 0; at + 1 < pool.size(); at += 2) {
        if (piece.size() == 2 && pool.compare(at, 2, piece) == 0)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "not a compound surname of the pool";
}

struct PiecesCase {
    const char *tag;
    float u;  // the same u for all seven draws
    const char16_t *surname1, *surname2, *boyChar, *girlChar, *placeSuffix;
};

class DrawPiecesEveryU : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(DrawPiecesEveryU, CutsThePiecesAtTheExactPositions)
{
    const PiecesCase &c = GetParam();
    ScriptedGenerator g({c.u});
    g.module.DrawPieces();

    EXPECT_EQ(g.s.Surname1, c.surname1);
    EXPECT_EQ(g.s.Surname2, c.surname2);
    EXPECT_EQ(g.s.BoyCharA, c.boyChar);
    EXPECT_EQ(g.s.BoyCharB, c.boyChar);
    EXPECT_EQ(g.s.GirlCharA, c.girlChar);
    EXPECT_EQ(g.s.GirlCharB, c.girlChar);
    EXPECT_EQ(g.s.PlaceSuffix, c.placeSuffix);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DrawPiecesEveryU,
    ::testing::Values(
        // u = 0: every position is 1.
        PiecesCase{"zero", 0.0f, u"赵", u"万俟", u"伟", u"安", u"阴"},
        // u just below 1: the last position of every pool, never one past it.
        PiecesCase{"justBelowOne", kJustBelowOne, u"公", u"乐正", u"弘", u"烟", u"洞"},
        // p1 = 203, p2 = 41, pBoy = 76, pGirl = 165, pPlace = 24.
        PiecesCase{"half", 0.5f, u"甄", u"公孙", u"壮", u"云", u"楼"}),
    TagName());

// For each of the seven draws, a u just below a boundary N / len: in double
// precision len * u + 1 stays below N + 1, so the piece is the one at N;
// rounded to single precision anywhere on the way it would reach N + 1 and
// give the next piece (named in the comment).
struct BoundaryCase {
    const char *tag;
    int draw;  // 0..6, the one draw that gets u; the others get 0
    float u;
    Text GeneratorState::*piece;
    const char16_t *expected;
};

class DrawPiecesAtABoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(DrawPiecesAtABoundary, KeepsThePositionExact)
{
    const BoundaryCase &c = GetParam();
    std::vector<float> script(7, 0.0f);
    script[static_cast<std::size_t>(c.draw)] = c.u;
    ScriptedGenerator g(script);
    g.module.DrawPieces();
    EXPECT_EQ(g.s.*c.piece, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    SinglePrecisionU, DrawPiecesAtABoundary,
    ::testing::Values(
        BoundaryCase{"surname1", 0, 205.0f / 404, &GeneratorState::Surname1, u"家"},  // not 封
        // 0.35f lies just below 0.35: 80u is just below 28, so m = 27, p2 = 27.
        BoundaryCase{"surname2", 1, 0.35f, &GeneratorState::Surname2, u"公冶"},  // not 宗政
        BoundaryCase{"boyCharA", 2, 71.0f / 151, &GeneratorState::BoyCharA, u"诚"},   // not 先
        BoundaryCase{"boyCharB", 3, 71.0f / 151, &GeneratorState::BoyCharB, u"诚"},
        BoundaryCase{"girlCharA", 4, 163.0f / 329, &GeneratorState::GirlCharA, u"琳"},  // not 素
        BoundaryCase{"girlCharB", 5, 163.0f / 329, &GeneratorState::GirlCharB, u"琳"},
        BoundaryCase{"placeSuffix", 6, 19.0f / 46, &GeneratorState::PlaceSuffix, u"河"}),  // not 湖
    TagName());

TEST(DrawPiecesTest, ReseedsThenDrawsEachPoolInTurnAndComposesTheCandidates)
{
    // Seven different values of u: any two draws fed to the wrong pools, or
    // the A and B pieces exchanged, change a piece.
    ScriptedGenerator g({0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f});
    g.module.DrawPieces();
    EXPECT_EQ(g.random.calls(), testing::PassCalls(false));

    const GeneratorState &s = g.s;
    EXPECT_EQ(s.Surname1, u"何");
    EXPECT_EQ(s.Surname2, u"闻人");
    EXPECT_EQ(s.BoyCharA, u"彬");
    EXPECT_EQ(s.BoyCharB, u"和");
    EXPECT_EQ(s.GirlCharA, u"秋");
    EXPECT_EQ(s.GirlCharB, u"冰");
    EXPECT_EQ(s.PlaceSuffix, u"寨");

    EXPECT_EQ(s.BoySingle1, u"何和");
    EXPECT_EQ(s.BoySingle2, u"何彬和");
    EXPECT_EQ(s.BoyCompound1, u"闻人和");
    EXPECT_EQ(s.BoyCompound2, u"闻人彬和");
    EXPECT_EQ(s.GirlSingle1, u"何冰");
    EXPECT_EQ(s.GirlSingle2, u"何秋冰");
    EXPECT_EQ(s.GirlCompound1, u"闻人冰");
    EXPECT_EQ(s.GirlCompound2, u"闻人秋冰");
}

TEST(DrawPiecesTest, OverwritesPiecesButNotResults)
{
    ScriptedGenerator g({0.5f});
    g.s.BoyResult = u"旧名";
    g.s.LastRoll = 42;
    g.s.BoySingle2 = u"很长的旧候选名字";
    g.module.DrawPieces();
    EXPECT_EQ(g.s.BoySingle2, u"甄壮壮");
    EXPECT_EQ(g.s.BoyResult, u"旧名");
    EXPECT_EQ(g.s.LastRoll, 42);
}

// The shipped generator gives the seven draws of a pass seven different
// values, pass after pass, within one clock tick.
TEST(DrawPiecesTest, TheSevenDrawsOfAPassDiffer)
{
    SeededGenerator g(20261213);
    for (int pass = 0; pass < 100; ++pass) {
        g.module.DrawPieces();
        const auto &u = g.random.sinceReseed();
        ASSERT_EQ(u.size(), 7u);
        ASSERT_EQ(std::set<float>(u.begin(), u.end()).size(), 7u) << "pass " << pass;
    }
}

// Many seeded passes in one frozen clock tick: pieces always come from their
// pools, compound surnames are whole, and a repeated pool character is drawn
// as often as it stands in the pool.
TEST(DrawPiecesTest, SeededDrawsStayInTheirPoolsWithPoolFrequencies)
{
    SeededGenerator g(20261212);
    const GeneratorState &s = g.s;

    std::map<Text, int> compounds;
    std::map<char16_t, int> places;
    constexpr int kPasses = 460'000;
    for (int i = 0; i < kPasses; ++i) {
        g.module.DrawPieces();
        ASSERT_TRUE(IsPieceOf(s.SingleSurnames, s.Surname1));
        ASSERT_TRUE(IsCompoundSurnameOf(s.CompoundSurnames, s.Surname2));
        ASSERT_TRUE(IsPieceOf(s.BoyChars, s.BoyCharA));
        ASSERT_TRUE(IsPieceOf(s.BoyChars, s.BoyCharB));
        ASSERT_TRUE(IsPieceOf(s.GirlChars, s.GirlCharA));
        ASSERT_TRUE(IsPieceOf(s.GirlChars, s.GirlCharB));
        ASSERT_TRUE(IsPieceOf(s.PlaceSuffixes, s.PlaceSuffix));
        ++compounds[s.Surname2];
        ++places[s.PlaceSuffix[0]];
    }

    ASSERT_EQ(compounds.size(), 40u);
    for (const auto &[pair, n] : compounds)
        EXPECT_NEAR(n, kPasses / 40, kPasses / 40 * 0.04);  // about 6 standard deviations

    // 46 places, 45 characters: each expects 10,000 draws, "府" 20,000.
    ASSERT_EQ(places.size(), 45u);
    for (const auto &[c, n] : places) {
        const double expected = c == u'府' ? 20'000 : 10'000;
        EXPECT_NEAR(n, expected, expected * 0.06) << "character " << static_cast<int>(c);
    }
}

TEST(DrawPiecesTest, PieceChecksRejectEmptyAndForeignPieces)
{
    const Text pool = u"万俟司马";
    EXPECT_FALSE(IsPieceOf(pool, u""));
    EXPECT_FALSE(IsPieceOf(pool, u"赵"));
    EXPECT_FALSE(IsPieceOf(pool, u"万俟"));
    EXPECT_FALSE(IsCompoundSurnameOf(pool, u""));
    EXPECT_FALSE(IsCompoundSurnameOf(pool, u"俟司"));
    EXPECT_TRUE(IsCompoundSurnameOf(pool, u"司马"));
}

TEST(DrawPiecesTest, PassesInTheSameClockTickDrawDifferently)
{
    SeededGenerator g(7);
    std::set<Text> names;
    for (int pass = 0; pass < 101; ++pass) {
        g.module.DrawPieces();
        names.insert(g.s.BoySingle2);
    }
    EXPECT_GT(names.size(), 95u);
}

}  // namespace
}  // namespace velmora
