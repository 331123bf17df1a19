// DrawPieces: one re-seed, seven draws in their order, pieces cut at the exact
// positions; and the eight candidates composed from them.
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
    const char16_t *singleSurname, *compoundSurname, *maleChar, *femaleChar, *placeSuffix;
};

class DrawPiecesEveryU : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(DrawPiecesEveryU, CutsThePiecesAtTheExactPositions)
{
    const PiecesCase &c = GetParam();
    ScriptedGenerator g({c.u});
    g.generator.DrawPieces();

    const DrawnPieces &d = g.pieces;
    EXPECT_EQ(d.singleSurname, c.singleSurname);
    EXPECT_EQ(d.compoundSurname, c.compoundSurname);
    EXPECT_EQ(d.maleA, c.maleChar);
    EXPECT_EQ(d.maleB, c.maleChar);
    EXPECT_EQ(d.femaleA, c.femaleChar);
    EXPECT_EQ(d.femaleB, c.femaleChar);
    EXPECT_EQ(d.placeSuffix, c.placeSuffix);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DrawPiecesEveryU,
    ::testing::Values(
        // u = 0: every position is 1.
        PiecesCase{"zero", 0.0f, u"赵", u"万俟", u"伟", u"安", u"阴"},
        // u just below 1: the last position of every pool, never one past it.
        PiecesCase{"justBelowOne", kJustBelowOne, u"公", u"乐正", u"弘", u"烟", u"洞"},
        // p1 = 203, p2 = 41, pMale = 76, pFemale = 165, pPlace = 24.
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
    Text DrawnPieces::*piece;
    const char16_t *expected;
};

class DrawPiecesAtABoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(DrawPiecesAtABoundary, KeepsThePositionExact)
{
    const BoundaryCase &c = GetParam();
    std::vector<float> script(7, 0.0f);
    script[static_cast<std::size_t>(c.draw)] = c.u;
    ScriptedGenerator g(script);
    g.generator.DrawPieces();
    EXPECT_EQ(g.pieces.*c.piece, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    SinglePrecisionU, DrawPiecesAtABoundary,
    ::testing::Values(
        BoundaryCase{"singleSurname", 0, 205.0f / 404, &DrawnPieces::singleSurname, u"家"},  // not 封
        // 0.35f lies just below 0.35: 80u is just below 28, so m = 27, p2 = 27.
        BoundaryCase{"compoundSurname", 1, 0.35f, &DrawnPieces::compoundSurname, u"公冶"},  // not 宗政
        BoundaryCase{"maleA", 2, 71.0f / 151, &DrawnPieces::maleA, u"诚"},  // not 先
        BoundaryCase{"maleB", 3, 71.0f / 151, &DrawnPieces::maleB, u"诚"},
        BoundaryCase{"femaleA", 4, 163.0f / 329, &DrawnPieces::femaleA, u"琳"},  // not 素
        BoundaryCase{"femaleB", 5, 163.0f / 329, &DrawnPieces::femaleB, u"琳"},
        BoundaryCase{"placeSuffix", 6, 19.0f / 46, &DrawnPieces::placeSuffix, u"河"}),  // not 湖
    TagName());

TEST(DrawPiecesTest, ReseedsThenDrawsEachPoolInTurnAndComposesTheCandidates)
{
    // Seven different values of u: any two draws fed to the wrong pools, or
    // the A and B pieces exchanged, change a piece.
    ScriptedGenerator g({0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f});
    g.generator.DrawPieces();
    EXPECT_EQ(g.random.calls(), testing::PassCalls(false));

    const DrawnPieces &d = g.pieces;
    EXPECT_EQ(d.singleSurname, u"何");
    EXPECT_EQ(d.compoundSurname, u"闻人");
    EXPECT_EQ(d.maleA, u"彬");
    EXPECT_EQ(d.maleB, u"和");
    EXPECT_EQ(d.femaleA, u"秋");
    EXPECT_EQ(d.femaleB, u"冰");
    EXPECT_EQ(d.placeSuffix, u"寨");

    struct Case {
        NameKind kind;
        bool compound, twoChars;
        GeneratedName expected;
    };
    constexpr NameKind M = NameKind::Male, F = NameKind::Female;
    const Case candidates[] = {
        {M, false, false, {u"何和", M, 1}},   {M, false, true, {u"何彬和", M, 1}},
        {M, true, false, {u"闻人和", M, 2}},  {M, true, true, {u"闻人彬和", M, 2}},
        {F, false, false, {u"何冰", F, 1}},   {F, false, true, {u"何秋冰", F, 1}},
        {F, true, false, {u"闻人冰", F, 2}},  {F, true, true, {u"闻人秋冰", F, 2}},
    };
    for (const Case &c : candidates) {
        EXPECT_EQ(g.generator.Candidate(c.kind, c.compound, c.twoChars), c.expected)
            << "compound " << c.compound << " twoChars " << c.twoChars;
    }
    EXPECT_EQ(g.random.calls(), testing::PassCalls(false)) << "candidates draw nothing";
}

TEST(DrawPiecesTest, OverwritesThePiecesButNotTheLastRoll)
{
    ScriptedGenerator g({0.5f});
    EXPECT_EQ(g.generator.Roll(100, 1), 51);
    g.generator.DrawPieces();
    EXPECT_EQ(g.generator.Candidate(NameKind::Male, false, true).text, u"甄壮壮");

    // A second pass replaces every piece rather than adding to it.
    g.random.Script({0.0f});
    g.generator.DrawPieces();
    EXPECT_EQ(g.generator.Candidate(NameKind::Male, false, true).text, u"赵伟伟");
    EXPECT_EQ(g.generator.Candidate(NameKind::Female, true, true).text, u"万俟安安");
    EXPECT_EQ(g.pieces.placeSuffix, u"阴");
    EXPECT_EQ(g.generator.lastRoll(), 51);
}

// The shipped generator gives the seven draws of a pass seven different
// values, pass after pass, within one clock tick.
TEST(DrawPiecesTest, TheSevenDrawsOfAPassDiffer)
{
    SeededGenerator g(20261213);
    for (int pass = 0; pass < 100; ++pass) {
        g.generator.DrawPieces();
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
    const Pools &p = g.pools;
    const DrawnPieces &d = g.pieces;

    std::map<Text, int> compounds;
    std::map<char16_t, int> places;
    constexpr int kPasses = 460'000;
    for (int i = 0; i < kPasses; ++i) {
        g.generator.DrawPieces();
        ASSERT_TRUE(IsPieceOf(p.singleSurnames, d.singleSurname));
        ASSERT_TRUE(IsCompoundSurnameOf(p.compoundSurnames, d.compoundSurname));
        ASSERT_TRUE(IsPieceOf(p.maleChars, d.maleA));
        ASSERT_TRUE(IsPieceOf(p.maleChars, d.maleB));
        ASSERT_TRUE(IsPieceOf(p.femaleChars, d.femaleA));
        ASSERT_TRUE(IsPieceOf(p.femaleChars, d.femaleB));
        ASSERT_TRUE(IsPieceOf(p.placeSuffixes, d.placeSuffix));
        ++compounds[d.compoundSurname];
        ++places[d.placeSuffix[0]];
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
        g.generator.DrawPieces();
        names.insert(g.generator.Candidate(NameKind::Male, false, true).text);
    }
    EXPECT_GT(names.size(), 95u);
}

}  // namespace
}  // namespace velmora
