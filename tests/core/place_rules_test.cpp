// The place-name rules: the three place names and the table that applies them.
#include "core/name_rules.h"
#include "generator_fixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ScriptedGenerator;
using testing::SeededGenerator;
using testing::TagName;

// Draws: maleB "伟", femaleB "安", placeSuffix "楼" (the A pieces and
// surnames are drawn but unused by place names).
std::vector<float> PlaceScript()
{
    return {0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f};
}

constexpr NameKind P = NameKind::Place;

struct PlaceCase {
    const char *tag;
    PlaceNameMode placeName;
    LevelMode level;
    const char16_t *expected;  // nullptr: no draw, no name
    std::size_t partLength;    // of the level
};

class PlaceCell : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceCell, YieldsTheCellsName)
{
    const PlaceCase &c = GetParam();
    ScriptedGenerator g(PlaceScript());

    const auto name = PlaceNamePass(g.generator, {c.placeName, c.level, u"长安", u"县"});
    if (!c.expected) {
        EXPECT_FALSE(name.has_value());
        EXPECT_EQ(g.random.calls(), "");
        EXPECT_TRUE(g.pieces.placeSuffix.empty());
        return;
    }
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, (GeneratedName{c.expected, P, c.partLength}));
    EXPECT_EQ(g.random.calls(), testing::PassCalls(false));

    // Whichever the cell, the pass draws the pieces of all three place names.
    EXPECT_EQ(g.generator.DrawnPlaceName(), (GeneratedName{u"伟安楼", P, 1}));
    EXPECT_EQ(g.generator.NamedPlace(u"长安"), (GeneratedName{u"长安楼", P, 1}));
    EXPECT_EQ(g.generator.LeveledPlace(u"县"), (GeneratedName{u"安伟县", P, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceCell,
    ::testing::Values(
        PlaceCase{"RandomRandom", PlaceNameMode::Random, LevelMode::Random, u"伟安楼", 1},
        PlaceCase{"RandomTyped", PlaceNameMode::Random, LevelMode::Specified, u"安伟县", 1},
        PlaceCase{"TypedRandom", PlaceNameMode::Specified, LevelMode::Random, u"长安楼", 1},
        PlaceCase{"TypedTyped", PlaceNameMode::Specified, LevelMode::Specified, nullptr, 0}),
    TagName());

// The level is the name's last partLength units: the drawn suffix's one, or
// all of the typed level, however long, and none of the typed place name.
TEST(PlaceNamesTest, TheLevelIsTheDrawnSuffixOrAllOfTheTypedLevel)
{
    ScriptedGenerator g(PlaceScript());
    g.generator.DrawPieces();
    struct Case {
        GeneratedName name, expected;
    };
    const Case cases[] = {
        {g.generator.LeveledPlace(u"自治州"), {u"安伟自治州", P, 3}},
        {g.generator.LeveledPlace(u"𠀀"), {u"安伟𠀀", P, 2}},  // a surrogate pair
        {g.generator.NamedPlace(u"桃花源"), {u"桃花源楼", P, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.name, c.expected);

    g.random.Script(PlaceScript());
    EXPECT_EQ(PlaceNamePass(g.generator, {PlaceNameMode::Random, LevelMode::Specified, u"", u"自治州"}),
              (GeneratedName{u"安伟自治州", P, 3}));
}

TEST(PlaceNamesTest, EmptyTypedTextLeavesTheDrawnPartAlone)
{
    ScriptedGenerator g(PlaceScript());
    g.generator.DrawPieces();
    EXPECT_EQ(g.generator.NamedPlace(u""), (GeneratedName{u"楼", P, 1}));
    EXPECT_EQ(g.generator.LeveledPlace(u""), (GeneratedName{u"安伟", P, 0}));
}

TEST(PlaceNamesTest, SeededNamesHaveTheirShapes)
{
    SeededGenerator g(31337);
    const Pools &p = g.pools;
    for (int i = 0; i < 20'000; ++i) {
        auto name = *PlaceNamePass(g.generator, {PlaceNameMode::Random, LevelMode::Random, u"", u""});
        ASSERT_EQ(name.text.size(), 3u);
        ASSERT_NE(p.maleChars.find(name.text[0]), Text::npos);
        ASSERT_NE(p.femaleChars.find(name.text[1]), Text::npos);
        ASSERT_NE(p.placeSuffixes.find(name.text[2]), Text::npos);

        name = *PlaceNamePass(g.generator, {PlaceNameMode::Random, LevelMode::Specified, u"", u"府"});
        ASSERT_EQ(name.text.size(), 3u);
        ASSERT_NE(p.femaleChars.find(name.text[0]), Text::npos);
        ASSERT_NE(p.maleChars.find(name.text[1]), Text::npos);
        ASSERT_EQ(name.text[2], u'府');

        name = *PlaceNamePass(g.generator, {PlaceNameMode::Specified, LevelMode::Random, u"桃源", u""});
        ASSERT_EQ(name.text.size(), 3u);
        ASSERT_EQ(name.text.substr(0, 2), u"桃源");
        ASSERT_NE(p.placeSuffixes.find(name.text[2]), Text::npos);
    }
}

}  // namespace
}  // namespace velmora
