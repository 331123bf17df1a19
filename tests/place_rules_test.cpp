// The place-name rules: ComposePlaceNames and the table that applies it.
#include "core/name_rules.h"
#include "generator_fixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ScriptedGenerator;
using testing::SeededGenerator;
using testing::TagName;

// Draws: BoyCharB "伟", GirlCharB "安", PlaceSuffix "楼" (the A pieces and
// surnames are drawn but unused by place names).
std::vector<float> PlaceScript()
{
    return {0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f};
}

struct PlaceCase {
    const char *tag;
    PlaceNameMode placeName;
    LevelMode level;
    const char16_t *expected;  // nullptr: no draw, no name
};

class PlaceCell : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceCell, YieldsTheCellsName)
{
    const PlaceCase &c = GetParam();
    ScriptedGenerator g(PlaceScript());

    const auto name = PlaceNamePass(g.module, {c.placeName, c.level, u"长安", u"县"});
    if (!c.expected) {
        EXPECT_FALSE(name.has_value());
        EXPECT_EQ(g.random.calls(), "");
        EXPECT_TRUE(g.s.PlaceRandom.empty());
        return;
    }
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, std::u16string_view(c.expected));
    EXPECT_EQ(g.random.calls(), testing::PassCalls(false));

    // All three place names are set on every drawing pass.
    EXPECT_EQ(g.s.PlaceRandom, u"伟安楼");
    EXPECT_EQ(g.s.PlaceNamed, u"长安楼");
    EXPECT_EQ(g.s.PlaceLeveled, u"安伟县");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceCell,
    ::testing::Values(
        PlaceCase{"RandomRandom", PlaceNameMode::Random, LevelMode::Random, u"伟安楼"},
        PlaceCase{"RandomTyped", PlaceNameMode::Random, LevelMode::Specified, u"安伟县"},
        PlaceCase{"TypedRandom", PlaceNameMode::Specified, LevelMode::Random, u"长安楼"},
        PlaceCase{"TypedTyped", PlaceNameMode::Specified, LevelMode::Specified, nullptr}),
    TagName());

TEST(PlaceNamesTest, EmptyTypedTextLeavesTheDrawnPartAlone)
{
    ScriptedGenerator g(PlaceScript());
    g.module.DrawPieces();
    g.module.ComposePlaceNames(u"", u"");
    EXPECT_EQ(g.s.PlaceNamed, u"楼");
    EXPECT_EQ(g.s.PlaceLeveled, u"安伟");
}

TEST(PlaceNamesTest, SeededNamesHaveTheirShapes)
{
    SeededGenerator g(31337);
    const GeneratorState &s = g.s;
    for (int i = 0; i < 20'000; ++i) {
        auto name = *PlaceNamePass(g.module, {PlaceNameMode::Random, LevelMode::Random, u"", u""});
        ASSERT_EQ(name.size(), 3u);
        ASSERT_NE(s.BoyChars.find(name[0]), Text::npos);
        ASSERT_NE(s.GirlChars.find(name[1]), Text::npos);
        ASSERT_NE(s.PlaceSuffixes.find(name[2]), Text::npos);

        name = *PlaceNamePass(g.module, {PlaceNameMode::Random, LevelMode::Specified, u"", u"府"});
        ASSERT_EQ(name.size(), 3u);
        ASSERT_NE(s.GirlChars.find(name[0]), Text::npos);
        ASSERT_NE(s.BoyChars.find(name[1]), Text::npos);
        ASSERT_EQ(name[2], u'府');

        name = *PlaceNamePass(g.module, {PlaceNameMode::Specified, LevelMode::Random, u"桃源", u""});
        ASSERT_EQ(name.size(), 3u);
        ASSERT_EQ(name.substr(0, 2), u"桃源");
        ASSERT_NE(s.PlaceSuffixes.find(name[2]), Text::npos);
    }
}

}  // namespace
}  // namespace velmora
