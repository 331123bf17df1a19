#include "core/name_rules.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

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
    testing::ScriptedRandom random(PlaceScript());
    Module1 module(random);
    module.InitPools();

    const auto name = PlaceNamePass(module, {c.placeName, c.level, u"长安", u"县"});
    if (!c.expected) {
        EXPECT_FALSE(name.has_value());
        EXPECT_EQ(random.reseeds(), 0);
        EXPECT_EQ(random.drawn(), 0u);
        return;
    }
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, std::u16string_view(c.expected));
    EXPECT_EQ(random.reseeds(), 1);

    // All three place names are set on every drawing pass.
    const GeneratorState &s = module.State();
    EXPECT_EQ(s.PlaceRandom, u"伟安楼");
    EXPECT_EQ(s.PlaceNamed, u"长安楼");
    EXPECT_EQ(s.PlaceLeveled, u"安伟县");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceCell,
    ::testing::Values(
        PlaceCase{"RandomRandom", PlaceNameMode::Random, LevelMode::Random, u"伟安楼"},
        PlaceCase{"RandomTyped", PlaceNameMode::Random, LevelMode::Specified, u"安伟县"},
        PlaceCase{"TypedRandom", PlaceNameMode::Specified, LevelMode::Random, u"长安楼"},
        PlaceCase{"TypedTyped", PlaceNameMode::Specified, LevelMode::Specified, nullptr}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(PlaceNamesTest, EmptyTypedTextLeavesTheDrawnPartAlone)
{
    testing::ScriptedRandom random(PlaceScript());
    Module1 module(random);
    module.InitPools();
    module.DrawPieces();
    module.ComposePlaceNames(u"", u"");
    EXPECT_EQ(module.State().PlaceNamed, u"楼");
    EXPECT_EQ(module.State().PlaceLeveled, u"安伟");
}

TEST(PlaceNamesTest, SeededNamesHaveTheirShapes)
{
    testing::FrozenClockRandom random(31337);
    Module1 module(random);
    module.InitPools();
    const GeneratorState &s = module.State();
    for (int i = 0; i < 20'000; ++i) {
        auto name = *PlaceNamePass(module, {PlaceNameMode::Random, LevelMode::Random, u"", u""});
        ASSERT_EQ(name.size(), 3u);
        ASSERT_NE(s.BoyChars.find(name[0]), Text::npos);
        ASSERT_NE(s.GirlChars.find(name[1]), Text::npos);
        ASSERT_NE(s.PlaceSuffixes.find(name[2]), Text::npos);

        name = *PlaceNamePass(module, {PlaceNameMode::Random, LevelMode::Specified, u"", u"府"});
        ASSERT_EQ(name.size(), 3u);
        ASSERT_NE(s.GirlChars.find(name[0]), Text::npos);
        ASSERT_NE(s.BoyChars.find(name[1]), Text::npos);
        ASSERT_EQ(name[2], u'府');

        name = *PlaceNamePass(module, {PlaceNameMode::Specified, LevelMode::Random, u"桃源", u""});
        ASSERT_EQ(name.size(), 3u);
        ASSERT_EQ(name.substr(0, 2), u"桃源");
        ASSERT_NE(s.PlaceSuffixes.find(name[2]), Text::npos);
    }
}

}  // namespace
}  // namespace velmora
