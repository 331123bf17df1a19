// The person-name rule procedures and the table that applies them: which
// name each cell yields, where its surname ends, and how many draws it takes.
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

// Draws: singleSurname "赵", compoundSurname "万俟", maleA "壮", maleB "伟",
// femaleA "云", femaleB "安", placeSuffix "阴"; then the roll's u.
std::vector<float> PassScript(float rollU)
{
    // The order must match the order in which the generator consumes its draws. The eighth value
    // is used only by a pass that rolls; PersonCell counts it through PassCalls(lastRoll >= 0).
    return {0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f, rollU};
}

// These short aliases keep the case tables below on one line per row.
constexpr NameKind M = NameKind::Male, F = NameKind::Female;

class RuleProcedures : public ::testing::Test {
protected:
    // The seven pieces are drawn once, in the constructor, so every case in these tests sees the
    // same surnames and characters. Each test then scripts its own u before it calls a procedure
    // that rolls.
    RuleProcedures() { generator.DrawPieces(); }

    ScriptedGenerator g{PassScript(0.0f)};
    NameGenerator &generator = g.generator;
};

// Roll(k, b) returns the integer part of k * u + b, which lies in b..b+k-1. For example, u = 0.25,
// k = 100, b = 51 gives 25 + 51 = 76, and kJustBelowOne with 100, 51 gives 150 rather than 151.
TEST_F(RuleProcedures, RollIsTheExactIntegerPartAndIsKept)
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
        EXPECT_EQ(generator.Roll(c.k, c.b), c.expected) << "u=" << c.u << " k=" << c.k << " b=" << c.b;
        // The roll is kept as lastRoll, which the table test below reads back to see whether a
        // cell rolled.
        EXPECT_EQ(generator.lastRoll(), c.expected);
        // "u" means exactly one draw was made for the roll, and nothing else.
        EXPECT_EQ(g.random.calls(), "u");
    }
}

TEST_F(RuleProcedures, PickByNumberBoundaries)
{
    struct Case {
        int n;
        const char16_t *male, *female;
        std::size_t partLength;
    };
    const Case cases[] = {
        {1, u"赵伟", u"赵安", 1},       {25, u"赵伟", u"赵安", 1},
        {26, u"赵壮伟", u"赵云安", 1},  {50, u"赵壮伟", u"赵云安", 1},
        {51, u"万俟伟", u"万俟安", 2},  {75, u"万俟伟", u"万俟安", 2},
        {76, u"万俟壮伟", u"万俟云安", 2}, {100, u"万俟壮伟", u"万俟云安", 2},
        {150, u"万俟壮伟", u"万俟云安", 2}, {0, u"万俟壮伟", u"万俟云安", 2},
        {-1, u"万俟壮伟", u"万俟云安", 2},  {32767, u"万俟壮伟", u"万俟云安", 2},
    };
    for (const Case &c : cases) {
        // 32767 is the largest value an int16_t holds, so every case converts unchanged.
        const auto n = static_cast<std::int16_t>(c.n);
        EXPECT_EQ(generator.PickByNumber(M, n), (GeneratedName{c.male, M, c.partLength})) << "n=" << c.n;
        EXPECT_EQ(generator.PickByNumber(F, n), (GeneratedName{c.female, F, c.partLength})) << "n=" << c.n;
    }
    // PassCalls(false) is the constructor's seven draws with no roll after them.
    EXPECT_EQ(g.random.calls(), testing::PassCalls(false)) << "the number is given, not rolled";
}

// Both procedures roll 1..100. Up to 50 gives a single surname and from 51 a compound one: u =
// 0.49 rolls 50, and u = 0.5 rolls 51.
TEST_F(RuleProcedures, PickOneAndTwoCharGivenSplitAtFifty)
{
    struct Case {
        float u;
        int roll;
        bool twoChars;
        const char16_t *male, *female;
        std::size_t partLength;
    };
    const Case cases[] = {
        {0.0f, 1, false, u"赵伟", u"赵安", 1},
        {0.49f, 50, false, u"赵伟", u"赵安", 1},
        {0.49f, 50, true, u"赵壮伟", u"赵云安", 1},
        {0.5f, 51, false, u"万俟伟", u"万俟安", 2},
        {0.5f, 51, true, u"万俟壮伟", u"万俟云安", 2},
        {kJustBelowOne, 100, true, u"万俟壮伟", u"万俟云安", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "u=" << c.u << " twoChars=" << c.twoChars);
        for (NameKind kind : {M, F}) {
            // The script is reset inside the kind loop because each pick consumes its one u.
            g.random.Script({c.u});
            const GeneratedName name = c.twoChars ? generator.PickTwoCharGiven(kind) : generator.PickOneCharGiven(kind);
            EXPECT_EQ(name, (GeneratedName{kind == M ? c.male : c.female, kind, c.partLength}));
            EXPECT_EQ(generator.lastRoll(), c.roll);
            EXPECT_EQ(g.random.calls(), "u") << "one roll each";
        }
    }
}

// With the given name typed, an odd n picks the single surname and an even n, including 0, the
// compound one; -1 is odd. With the surname typed, odd n gives one given character and even n two,
// and partLength is the typed surname's length.
TEST_F(RuleProcedures, ComposeJoinsTheTypedTextToTheDrawnPart)
{
    struct Case {
        NameKind kind;
        int n;
        GeneratedName expected;
    };
    // The surname is the part: the drawn one's 1 or 2, the typed one's length.
    const Case withGiven[] = {
        {M, 1, {u"赵明", M, 1}},   {M, 2, {u"万俟明", M, 2}},  {F, 3, {u"赵明", F, 1}},
        {F, 0, {u"万俟明", F, 2}}, {F, -1, {u"赵明", F, 1}},
    };
    for (const Case &c : withGiven)
        EXPECT_EQ(generator.ComposeWithGivenName(c.kind, static_cast<std::int16_t>(c.n), u"明"), c.expected);

    const Case withSurname[] = {
        {M, 1, {u"林伟", M, 1}},    {M, 2, {u"林壮伟", M, 1}},  {F, 1, {u"林安", F, 1}},
        {F, 2, {u"林云安", F, 1}},  {F, -1, {u"林安", F, 1}},   {M, 0, {u"林壮伟", M, 1}},
    };
    for (const Case &c : withSurname)
        EXPECT_EQ(generator.ComposeWithSurname(c.kind, static_cast<std::int16_t>(c.n), u"林"), c.expected);
    EXPECT_EQ(generator.ComposeWithSurname(F, 2, u"欧阳"), (GeneratedName{u"欧阳云安", F, 2}));
    // An empty typed surname leaves only the given character and a partLength of 0.
    EXPECT_EQ(generator.ComposeWithSurname(M, 1, u""), (GeneratedName{u"伟", M, 0}));

    EXPECT_EQ(g.random.calls(), testing::PassCalls(false)) << "the number is given, not rolled";
}

// Every cell of the person table, for both kinds, with typed surname "林"
// and typed given name "明".
struct CellCase {
    // Used by TagName() as the instantiation's name.
    const char *tag;
    SurnameMode surname;
    GivenMode given;
    // The roll is u times the cell's range plus its base.
    float rollU;  // the u after the seven draws, for the cells that roll
    const char16_t *male;  // nullptr: the pass yields nothing
    const char16_t *female;
    std::size_t partLength;  // of the surname
    int lastRoll;  // -1: the cell rolls nothing, the last roll keeps its old value
};

// Each cell is checked for both kinds inside the test, so the table holds one row per cell.
class PersonCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(PersonCell, YieldsTheCellsNameAndRollsOnlyWhenItShould)
{
    const CellCase &c = GetParam();
    for (NameKind kind : {M, F}) {
        SCOPED_TRACE(kind == M ? "male" : "female");
        // An earlier roll of 999, for the cells that roll nothing to keep.
        ScriptedGenerator g({kJustBelowOne});
        // kJustBelowOne with k = 1000, b = 0 yields 999, a value no cell's roll can produce. This
        // makes a kept roll distinguishable from a new one.
        ASSERT_EQ(g.generator.Roll(1000, 0), 999);
        g.random.Script(PassScript(c.rollU));

        // The last two arguments are the typed surname and the typed given name. Each cell uses
        // only the parts its modes call for.
        const auto name = PersonNamePass(g.generator, {kind, c.surname, c.given, u"林", u"明"});

        // Every person pass draws, even one that yields nothing.
        EXPECT_EQ(g.random.calls(), testing::PassCalls(c.lastRoll >= 0));
        EXPECT_EQ(g.generator.lastRoll(), c.lastRoll < 0 ? 999 : c.lastRoll);

        const char16_t *expected = kind == M ? c.male : c.female;
        // Only the cell with both parts typed has nullptr.
        if (!expected) {
            EXPECT_FALSE(name.has_value());
        } else {
            ASSERT_TRUE(name.has_value());
            EXPECT_EQ(*name, (GeneratedName{expected, kind, c.partLength}));
        }
    }
}

constexpr SurnameMode SR = SurnameMode::Random, SS = SurnameMode::Single,
                      SC = SurnameMode::Compound, SX = SurnameMode::Specified;
constexpr GivenMode GR = GivenMode::Random, G1 = GivenMode::OneChar, G2 = GivenMode::TwoChars,
                    GX = GivenMode::Specified;

// Cells that roll use these ranges: Random/Random 1..100 read as PickByNumber, Single/Random
// 1..50, and Compound/Random 51..150. For example, u = 0.245 gives 24.5 + 51 = 75.5, hence 75.
// Cells with one part typed roll 1..100 and use its parity: u = 0.015 gives 2.5, hence 2, which is
// even.
INSTANTIATE_TEST_SUITE_P(
    Table, PersonCell,
    ::testing::Values(
        CellCase{"RandomRandom_1", SR, GR, 0.0f, u"赵伟", u"赵安", 1, 1},
        CellCase{"RandomRandom_26", SR, GR, 0.25f, u"赵壮伟", u"赵云安", 1, 26},
        CellCase{"RandomRandom_51", SR, GR, 0.5f, u"万俟伟", u"万俟安", 2, 51},
        CellCase{"RandomRandom_76", SR, GR, 0.75f, u"万俟壮伟", u"万俟云安", 2, 76},
        CellCase{"RandomOne_50", SR, G1, 0.49f, u"赵伟", u"赵安", 1, 50},
        CellCase{"RandomOne_51", SR, G1, 0.5f, u"万俟伟", u"万俟安", 2, 51},
        CellCase{"RandomTwo_1", SR, G2, 0.0f, u"赵壮伟", u"赵云安", 1, 1},
        CellCase{"RandomTwo_100", SR, G2, kJustBelowOne, u"万俟壮伟", u"万俟云安", 2, 100},
        CellCase{"RandomTyped_odd", SR, GX, 0.0f, u"赵明", u"赵明", 1, 1},
        CellCase{"RandomTyped_even", SR, GX, 0.015f, u"万俟明", u"万俟明", 2, 2},
        CellCase{"SingleRandom_1", SS, GR, 0.0f, u"赵伟", u"赵安", 1, 1},
        CellCase{"SingleRandom_26", SS, GR, 0.5f, u"赵壮伟", u"赵云安", 1, 26},
        CellCase{"SingleRandom_50", SS, GR, kJustBelowOne, u"赵壮伟", u"赵云安", 1, 50},
        CellCase{"SingleOne", SS, G1, 0.0f, u"赵伟", u"赵安", 1, -1},
        CellCase{"SingleTwo", SS, G2, 0.0f, u"赵壮伟", u"赵云安", 1, -1},
        CellCase{"SingleTyped", SS, GX, 0.0f, u"赵明", u"赵明", 1, -1},
        CellCase{"CompoundRandom_51", SC, GR, 0.0f, u"万俟伟", u"万俟安", 2, 51},
        CellCase{"CompoundRandom_75", SC, GR, 0.245f, u"万俟伟", u"万俟安", 2, 75},
        CellCase{"CompoundRandom_76", SC, GR, 0.25f, u"万俟壮伟", u"万俟云安", 2, 76},
        CellCase{"CompoundRandom_150", SC, GR, kJustBelowOne, u"万俟壮伟", u"万俟云安", 2, 150},
        CellCase{"CompoundOne", SC, G1, 0.0f, u"万俟伟", u"万俟安", 2, -1},
        CellCase{"CompoundTwo", SC, G2, 0.0f, u"万俟壮伟", u"万俟云安", 2, -1},
        CellCase{"CompoundTyped", SC, GX, 0.0f, u"万俟明", u"万俟明", 2, -1},
        CellCase{"TypedRandom_odd", SX, GR, 0.0f, u"林伟", u"林安", 1, 1},
        CellCase{"TypedRandom_even", SX, GR, 0.015f, u"林壮伟", u"林云安", 1, 2},
        CellCase{"TypedOne", SX, G1, 0.0f, u"林伟", u"林安", 1, -1},
        CellCase{"TypedTwo", SX, G2, 0.0f, u"林壮伟", u"林云安", 1, -1},
        CellCase{"TypedTyped", SX, GX, 0.0f, nullptr, nullptr, 0, -1}),
    TagName());

// Shapes and their probabilities, from many seeded passes. The shape is read
// from where the surname ends, not from the text: 宗 with 政 and another
// character reads the same as 宗政 with that one.
enum class Shape { Single1, Single2, Compound1, Compound2 };

struct ShapeOfName {
    Shape shape;
    bool compound, twoChars;
};

// partLength 2 marks a compound surname. The characters left after it count the given characters,
// in code units of the text.
ShapeOfName ShapeOf(const GeneratedName &name)
{
    const bool compound = name.partLength == 2;
    const bool twoChars = name.text.size() - name.partLength == 2;
    const Shape shape = compound ? (twoChars ? Shape::Compound2 : Shape::Compound1)
                                 : (twoChars ? Shape::Single2 : Shape::Single1);
    return {shape, compound, twoChars};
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
    // A fixed seed makes the 200,000 passes the same on every run.
    SeededGenerator g(12345);
    constexpr int kPasses = 200'000;
    int counts[4] = {};
    for (int i = 0; i < kPasses; ++i) {
        const auto name = PersonNamePass(g.generator, {M, c.surname, c.given, u"", u""});
        ASSERT_TRUE(name.has_value());
        const ShapeOfName s = ShapeOf(*name);
        // The name must be the candidate the shape reading implies. This confirms the shape was
        // read from real pieces and not from a coincidence in the text.
        ASSERT_EQ(*name, g.generator.Candidate(M, s.compound, s.twoChars));
        // The enum order Single1, Single2, Compound1, Compound2 indexes counts and expected alike.
        ++counts[static_cast<int>(s.shape)];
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

// Typed parts are empty here, so each text holds only the drawn part.
TEST(PersonShapeOddsTest, TypedPartsSplitEvenly)
{
    SeededGenerator g(99);
    constexpr int kPasses = 200'000;
    int compoundSurname = 0;
    int twoGiven = 0;
    for (int i = 0; i < kPasses; ++i) {
        auto name = PersonNamePass(g.generator, {F, SR, GX, u"", u""});
        // With the given name typed empty, the text is the surname alone, so equality marks the
        // compound half.
        compoundSurname += name->text == g.pieces.compoundSurname;
        name = PersonNamePass(g.generator, {F, SX, GR, u"", u""});
        // With the surname typed empty, the text is the given name alone, and a size of 2 means
        // two characters.
        twoGiven += name->text.size() == 2;
    }
    EXPECT_NEAR(compoundSurname / double(kPasses), 0.5, 0.0075);
    EXPECT_NEAR(twoGiven / double(kPasses), 0.5, 0.0075);
}

}  // namespace
}  // namespace velmora
