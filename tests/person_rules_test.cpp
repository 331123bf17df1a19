// The person-name rule procedures and the table that applies them: which
// name each cell yields, what it writes, and how many draws it takes.
#include "core/name_rules.h"
#include "generator_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::kJustBelowOne;
using testing::ScriptedGenerator;
using testing::SeededGenerator;
using testing::TagName;

// Draws: Surname1 "赵", Surname2 "万俟", BoyCharA "壮", BoyCharB "伟",
// GirlCharA "云", GirlCharB "安", PlaceSuffix "阴"; then the roll's u.
std::vector<float> PassScript(float rollU)
{
    return {0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f, rollU};
}

class RuleProcedures : public ::testing::Test {
protected:
    RuleProcedures() { g.module.DrawPieces(); }

    ScriptedGenerator g{PassScript(0.0f)};
    Module1 &module = g.module;
    GeneratorState &s = g.s;
};

TEST_F(RuleProcedures, RollIsTheExactIntegerPart)
{
    struct Case {
        float u;
        int k, b, expected;
    };
    const Case cases[] = {
        // 0.01f and 0.02f lie just below 0.01 and 0.02: k * u + b stays just
        // below the next integer, where single precision would round up to it.
        {0.01f, 100, 1, 1},   {0.01f, 100, 51, 51}, {0.02f, 50, 1, 1},
        {0.0f, 100, 1, 1},    {0.0f, 100, 51, 51},  {0.0f, 50, 1, 1},
        {kJustBelowOne, 100, 1, 100}, {kJustBelowOne, 100, 51, 150}, {kJustBelowOne, 50, 1, 50},
        {0.49f, 100, 1, 50},  {0.5f, 100, 1, 51},   {0.25f, 100, 51, 76},
    };
    for (const Case &c : cases) {
        g.random.Script({c.u});
        EXPECT_EQ(module.Roll(c.k, c.b), c.expected) << "u=" << c.u << " k=" << c.k << " b=" << c.b;
        EXPECT_EQ(g.random.calls(), "u");
    }
}

TEST_F(RuleProcedures, PickByNumberBoundaries)
{
    struct Case {
        int n;
        const char16_t *boy, *girl;
    };
    const Case cases[] = {
        {1, u"赵伟", u"赵安"},       {25, u"赵伟", u"赵安"},
        {26, u"赵壮伟", u"赵云安"},  {50, u"赵壮伟", u"赵云安"},
        {51, u"万俟伟", u"万俟安"},  {75, u"万俟伟", u"万俟安"},
        {76, u"万俟壮伟", u"万俟云安"}, {100, u"万俟壮伟", u"万俟云安"},
        {150, u"万俟壮伟", u"万俟云安"}, {0, u"万俟壮伟", u"万俟云安"},
        {-1, u"万俟壮伟", u"万俟云安"},  {32767, u"万俟壮伟", u"万俟云安"},
    };
    for (const Case &c : cases) {
        module.PickByNumber(static_cast<std::int16_t>(c.n));
        EXPECT_EQ(s.BoyResult, c.boy) << "n=" << c.n;
        EXPECT_EQ(s.GirlResult, c.girl) << "n=" << c.n;
    }
}

TEST_F(RuleProcedures, PickOneAndTwoCharGivenSplitAtFifty)
{
    g.random.Script({0.49f});  // rolls 50: single surname
    module.PickOneCharGiven();
    EXPECT_EQ(s.LastRoll, 50);
    EXPECT_EQ(s.BoyResult, u"赵伟");
    EXPECT_EQ(s.GirlResult, u"赵安");
    module.PickTwoCharGiven();
    EXPECT_EQ(s.BoyResult, u"赵壮伟");
    EXPECT_EQ(s.GirlResult, u"赵云安");

    g.random.Script({0.5f});  // rolls 51: compound surname
    module.PickOneCharGiven();
    EXPECT_EQ(s.LastRoll, 51);
    EXPECT_EQ(s.BoyResult, u"万俟伟");
    EXPECT_EQ(s.GirlResult, u"万俟安");
    module.PickTwoCharGiven();
    EXPECT_EQ(s.BoyResult, u"万俟壮伟");
    EXPECT_EQ(s.GirlResult, u"万俟云安");
    EXPECT_EQ(g.random.calls(), "uu") << "one roll each";
}

TEST_F(RuleProcedures, ComposeSetsOnlyTheNamedWindowsResult)
{
    struct Case {
        const char16_t *window;
        int n;
        const char16_t *boy, *girl;  // expected results; both start as "旧"
    };
    const Case withGiven[] = {
        {u"frmBoyName", 1, u"赵明", u"旧"},   {u"frmBoyName", 2, u"万俟明", u"旧"},
        {u"frmGirlName", 3, u"旧", u"赵明"},  {u"frmGirlName", 0, u"旧", u"万俟明"},
        {u"frmGirlName", -1, u"旧", u"赵明"}, {u"frmMain", 1, u"旧", u"旧"},
        {u"frmboyname", 1, u"旧", u"旧"},     {u"", 2, u"旧", u"旧"},
    };
    for (const Case &c : withGiven) {
        s.BoyResult = s.GirlResult = u"旧";
        module.ComposeWithGivenName(c.window, static_cast<std::int16_t>(c.n), u"明");
        EXPECT_EQ(s.BoyResult, c.boy);
        EXPECT_EQ(s.GirlResult, c.girl);
    }
    const Case withSurname[] = {
        {u"frmBoyName", 1, u"林伟", u"旧"},   {u"frmBoyName", 2, u"林壮伟", u"旧"},
        {u"frmGirlName", 1, u"旧", u"林安"},  {u"frmGirlName", 2, u"旧", u"林云安"},
        {u"frmMain", 1, u"旧", u"旧"},        {u"frmGirlName ", 2, u"旧", u"旧"},
        {u"frmgirlname", 2, u"旧", u"旧"},
    };
    for (const Case &c : withSurname) {
        s.BoyResult = s.GirlResult = u"旧";
        module.ComposeWithSurname(c.window, static_cast<std::int16_t>(c.n), u"林");
        EXPECT_EQ(s.BoyResult, c.boy);
        EXPECT_EQ(s.GirlResult, c.girl);
    }
}

// What a cell writes besides the name it yields.
enum class Writes {
    Nothing,    // yields a candidate directly, or nothing at all
    OwnResult,  // the asking window's result only
    Both,       // both results, whichever window asks
};

// Every cell of the person table, for both windows, with typed surname "林"
// and typed given name "明".
struct CellCase {
    const char *tag;
    SurnameMode surname;
    GivenMode given;
    float rollU;  // the u after the seven draws, for the cells that roll
    const char16_t *boy;  // nullptr: the pass yields nothing
    const char16_t *girl;
    int lastRoll;  // -1: the cell rolls nothing, LastRoll keeps its old value
    Writes writes;
};

class PersonCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(PersonCell, YieldsTheCellsNameAndWritesOnlyItsResults)
{
    const CellCase &c = GetParam();
    for (Sex sex : {Sex::Male, Sex::Female}) {
        const bool male = sex == Sex::Male;
        SCOPED_TRACE(male ? "male" : "female");
        ScriptedGenerator g(PassScript(c.rollU));
        g.s.BoyResult = g.s.GirlResult = u"旧";
        g.s.LastRoll = 999;

        const auto name = PersonNamePass(g.module, {sex, c.surname, c.given, u"林", u"明"});

        // Every person pass draws, even one that yields nothing.
        EXPECT_EQ(g.random.calls(), testing::PassCalls(c.lastRoll >= 0));
        EXPECT_EQ(g.s.LastRoll, c.lastRoll < 0 ? 999 : c.lastRoll);

        const char16_t *own = male ? c.boy : c.girl;
        const char16_t *other = male ? c.girl : c.boy;
        if (!own) {
            EXPECT_FALSE(name.has_value());
        } else {
            ASSERT_TRUE(name.has_value());
            EXPECT_EQ(*name, std::u16string_view(own));
        }
        const Text &ownResult = male ? g.s.BoyResult : g.s.GirlResult;
        const Text &otherResult = male ? g.s.GirlResult : g.s.BoyResult;
        EXPECT_EQ(ownResult, c.writes == Writes::Nothing ? u"旧" : own);
        EXPECT_EQ(otherResult, c.writes == Writes::Both ? other : u"旧");
    }
}

constexpr SurnameMode SR = SurnameMode::Random, SS = SurnameMode::Single,
                      SC = SurnameMode::Compound, SX = SurnameMode::Specified;
constexpr GivenMode GR = GivenMode::Random, G1 = GivenMode::OneChar, G2 = GivenMode::TwoChars,
                    GX = GivenMode::Specified;
constexpr Writes WN = Writes::Nothing, WO = Writes::OwnResult, WB = Writes::Both;

INSTANTIATE_TEST_SUITE_P(
    Table, PersonCell,
    ::testing::Values(
        CellCase{"RandomRandom_1", SR, GR, 0.0f, u"赵伟", u"赵安", 1, WB},
        CellCase{"RandomRandom_26", SR, GR, 0.25f, u"赵壮伟", u"赵云安", 26, WB},
        CellCase{"RandomRandom_51", SR, GR, 0.5f, u"万俟伟", u"万俟安", 51, WB},
        CellCase{"RandomRandom_76", SR, GR, 0.75f, u"万俟壮伟", u"万俟云安", 76, WB},
        CellCase{"RandomOne_50", SR, G1, 0.49f, u"赵伟", u"赵安", 50, WB},
        CellCase{"RandomOne_51", SR, G1, 0.5f, u"万俟伟", u"万俟安", 51, WB},
        CellCase{"RandomTwo_1", SR, G2, 0.0f, u"赵壮伟", u"赵云安", 1, WB},
        CellCase{"RandomTwo_100", SR, G2, kJustBelowOne, u"万俟壮伟", u"万俟云安", 100, WB},
        CellCase{"RandomTyped_odd", SR, GX, 0.0f, u"赵明", u"赵明", 1, WO},
        CellCase{"RandomTyped_even", SR, GX, 0.015f, u"万俟明", u"万俟明", 2, WO},
        CellCase{"SingleRandom_1", SS, GR, 0.0f, u"赵伟", u"赵安", 1, WB},
        CellCase{"SingleRandom_26", SS, GR, 0.5f, u"赵壮伟", u"赵云安", 26, WB},
        CellCase{"SingleRandom_50", SS, GR, kJustBelowOne, u"赵壮伟", u"赵云安", 50, WB},
        CellCase{"SingleOne", SS, G1, 0.0f, u"赵伟", u"赵安", -1, WN},
        CellCase{"SingleTwo", SS, G2, 0.0f, u"赵壮伟", u"赵云安", -1, WN},
        CellCase{"SingleTyped", SS, GX, 0.0f, u"赵明", u"赵明", -1, WO},
        CellCase{"CompoundRandom_51", SC, GR, 0.0f, u"万俟伟", u"万俟安", 51, WB},
        CellCase{"CompoundRandom_75", SC, GR, 0.245f, u"万俟伟", u"万俟安", 75, WB},
        CellCase{"CompoundRandom_76", SC, GR, 0.25f, u"万俟壮伟", u"万俟云安", 76, WB},
        CellCase{"CompoundRandom_150", SC, GR, kJustBelowOne, u"万俟壮伟", u"万俟云安", 150, WB},
        CellCase{"CompoundOne", SC, G1, 0.0f, u"万俟伟", u"万俟安", -1, WN},
        CellCase{"CompoundTwo", SC, G2, 0.0f, u"万俟壮伟", u"万俟云安", -1, WN},
        CellCase{"CompoundTyped", SC, GX, 0.0f, u"万俟明", u"万俟明", -1, WO},
        CellCase{"TypedRandom_odd", SX, GR, 0.0f, u"林伟", u"林安", 1, WO},
        CellCase{"TypedRandom_even", SX, GR, 0.015f, u"林壮伟", u"林云安", 2, WO},
        CellCase{"TypedOne", SX, G1, 0.0f, u"林伟", u"林安", -1, WO},
        CellCase{"TypedTwo", SX, G2, 0.0f, u"林壮伟", u"林云安", -1, WO},
        CellCase{"TypedTyped", SX, GX, 0.0f, nullptr, nullptr, -1, WN}),
    TagName());

// Shapes and their probabilities, from many seeded passes.
enum class Shape { Single1, Single2, Compound1, Compound2 };

Shape ShapeOf(const GeneratorState &s, std::u16string_view name)
{
    if (name == s.BoySingle1)
        return Shape::Single1;
    if (name == s.BoySingle2)
        return Shape::Single2;
    if (name == s.BoyCompound1)
        return Shape::Compound1;
    return Shape::Compound2;
}

struct ShapeOdds {
    const char *tag;
    SurnameMode surname;
    GivenMode given;
    double single1, single2, compound1, compound2;
};

class PersonShapeOdds : public ::testing::TestWithParam<ShapeOdds> {};

TEST_P(PersonShapeOdds, MatchTheTable)
{
    const ShapeOdds &c = GetParam();
    SeededGenerator g(12345);
    constexpr int kPasses = 200'000;
    int counts[4] = {};
    for (int i = 0; i < kPasses; ++i) {
        const auto name = PersonNamePass(g.module, {Sex::Male, c.surname, c.given, u"", u""});
        ASSERT_TRUE(name.has_value());
        ++counts[static_cast<int>(ShapeOf(g.s, *name))];
    }
    // With 200,000 passes one standard deviation is at most 0.0011.
    const double expected[4] = {c.single1, c.single2, c.compound1, c.compound2};
    for (int shape = 0; shape < 4; ++shape)
        EXPECT_NEAR(counts[shape] / double(kPasses), expected[shape], 0.0075) << "shape " << shape;
}

INSTANTIATE_TEST_SUITE_P(
    Odds, PersonShapeOdds,
    ::testing::Values(ShapeOdds{"RandomRandom", SR, GR, 0.25, 0.25, 0.25, 0.25},
                      ShapeOdds{"RandomOne", SR, G1, 0.5, 0, 0.5, 0},
                      ShapeOdds{"RandomTwo", SR, G2, 0, 0.5, 0, 0.5},
                      ShapeOdds{"SingleRandom", SS, GR, 0.5, 0.5, 0, 0},
                      // The roll covers 51..150: one character only for 51..75.
                      ShapeOdds{"CompoundRandom", SC, GR, 0, 0, 0.25, 0.75}),
    TagName());

TEST(PersonShapeOddsTest, TypedPartsSplitEvenly)
{
    SeededGenerator g(99);
    constexpr int kPasses = 200'000;
    int compoundSurname = 0;
    int twoGiven = 0;
    for (int i = 0; i < kPasses; ++i) {
        auto name = PersonNamePass(g.module, {Sex::Female, SR, GX, u"", u""});
        compoundSurname += *name == g.s.Surname2;
        name = PersonNamePass(g.module, {Sex::Female, SX, GR, u"", u""});
        twoGiven += name->size() == 2;
    }
    EXPECT_NEAR(compoundSurname / double(kPasses), 0.5, 0.0075);
    EXPECT_NEAR(twoGiven / double(kPasses), 0.5, 0.0075);
}

}  // namespace
}  // namespace velmora
