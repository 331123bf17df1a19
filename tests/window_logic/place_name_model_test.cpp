// The place-name window as a user meets it, without a toolkit.
#include "model_fixture.h"
#include "window_logic/place_name_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Every control of the place window that a user could find disabled.
const std::vector<std::string_view> kControls{"Option1", "Option2", "Option3", "Option4", "Text1",
                                              "Text2",   "Text3",   "Command1", "Command3"};

// One row of the enabling table: clicks on a freshly opened window, then the controls that must be
// disabled. All others in kControls must be enabled.
struct EnablingCase {
    const char *tag;
    std::vector<std::string_view> clicks;
    std::set<std::string_view> disabled;
};

// Names the row in test lists and failures.
void PrintTo(const EnablingCase &c, std::ostream *os)
{
    *os << c.tag;
}

class PlaceEnabling : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(PlaceEnabling, LeavesInPlayAllButTheRuledOut)
{
    // Nothing is generated here, so a one-value script only serves to build the model.
    PooledGenerator<ScriptedRandom> g(std::vector<float>{0.5f});
    PlaceNameModel model(g.generator);
    for (std::string_view option : GetParam().clicks)
        model.select(option);
    for (std::string_view control : kControls)
        EXPECT_EQ(model.isEnabled(control), !GetParam().disabled.contains(control)) << control;
}

// A typed place name and a typed level cannot be chosen together.
INSTANTIATE_TEST_SUITE_P(Clicks, PlaceEnabling,
                         ::testing::Values(EnablingCase{"start", {}, {}},
                                           EnablingCase{"typedPlace", {"Option2"}, {"Option4", "Text2"}},
                                           EnablingCase{"typedPlaceThenRandom", {"Option2", "Option1"}, {}},
                                           EnablingCase{"typedLevel", {"Option4"}, {"Option2", "Text1"}},
                                           EnablingCase{"typedLevelThenRandom", {"Option4", "Option3"}, {}}),
                         [](const auto &info) { return std::string(info.param.tag); });

// Option1 and Option2 share the place-name group and Option3 and Option4 the level group, as the
// ThenRandom rows show. The window opens with the drawn option of each group chosen.
TEST(PlaceNameModel, OpensWithBothPartsDrawn)
{
    PooledGenerator<ScriptedRandom> g(std::vector<float>{0.5f});
    PlaceNameModel model(g.generator);
    EXPECT_TRUE(model.isSelected("Option1"));
    EXPECT_FALSE(model.isSelected("Option2"));
    EXPECT_TRUE(model.isSelected("Option3"));
    EXPECT_FALSE(model.isSelected("Option4"));
}

// Draws: male B 伟, female B 安, place type 楼.
const std::vector<float> kScript{0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f};

// One cell of the list table. The part length is the level's length in characters, and 0 when the
// names have no level.
struct ListCase {
    const char *tag;
    std::vector<std::string_view> clicks;
    std::u16string_view placeName;  // in Text1
    std::u16string_view level;      // in Text2
    std::u16string_view name;       // every name of the list
    int partLength;
};

// Names the row in test lists and failures.
void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.tag;
}

class PlaceList : public ::testing::TestWithParam<ListCase> {};

TEST_P(PlaceList, EveryNameOfTheClick)
{
    const ListCase &c = GetParam();
    PooledGenerator<ScriptedRandom> g(kScript);
    PlaceNameModel model(g.generator);
    // A box whose typed option is not chosen is ignored: the drawn cell keeps 长安 and 县 out of its
    // name.
    model.setText("Text1", c.placeName);
    model.setText("Text2", c.level);
    for (std::string_view option : c.clicks)
        model.select(option);
    const std::optional<NameList> list = model.generate();
    ASSERT_TRUE(list);
    // A place list holds 101 names, each expected to be c.name with part length c.partLength.
    EXPECT_EQ(list->text, Repeated(c.name, 101));
    EXPECT_EQ(list->partLengths, std::vector<int>(101, c.partLength));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PlaceList,
    ::testing::Values(ListCase{"drawn", {}, u"长安", u"县", u"伟安楼", 1},
                      ListCase{"typedLevel", {"Option4"}, u"长安", u"县", u"安伟县", 1},
                      ListCase{"typedPlaceName", {"Option2"}, u"长安", u"县", u"长安楼", 1},
                      ListCase{"typedLongLevel", {"Option4"}, u"", u"自治县", u"安伟自治县", 3},
                      // Characters, not UTF-16 units: 𪚥 is one character in two units.
                      ListCase{"typedLevelOutsideBmp", {"Option4"}, u"", u"𪚥县", u"安伟𪚥县", 2},
                      ListCase{"emptyPlaceName", {"Option2"}, u"", u"", u"楼", 1},
                      ListCase{"emptyLevel", {"Option4"}, u"", u"", u"安伟", 0}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(PlaceNameModel, BothTypedNeitherDrawNorYield)
{
    PooledGenerator<ScriptedRandom> g(kScript);
    PlaceNameModel model(g.generator);
    model.setText("Text1", u"长安");
    model.setText("Text2", u"县");
    model.select("Option2");
    model.select("Option4");
    const std::optional<NameList> list = model.generate();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->text, u"");
    // Unlike the person window, which still reseeds once per name when both parts are typed,
    // nothing is drawn here: the list is empty and there are no reseeds.
    EXPECT_EQ(g.random.reseeds(), 0);
}

// 101 names of 166,106 typed characters, with room for five more units
// each, fit in the 16 Mi units of a list (101 x 166,111 = 16,777,211); one
// more typed character is refused.
TEST(PlaceNameModel, TheLongestTypedTextThatFits)
{
    PooledGenerator<ScriptedRandom> g(kScript);
    PlaceNameModel model(g.generator);
    model.select("Option2");
    // One character over the bound is refused, with no reseed.
    model.setText("Text1", Text(166'107, u'桃'));
    EXPECT_FALSE(model.generate());
    EXPECT_EQ(g.random.reseeds(), 0);

    model.setText("Text1", Text(166'106, u'桃'));
    const std::optional<NameList> list = model.generate();
    ASSERT_TRUE(list);
    // Each name is the 166,106 typed characters, the drawn level 楼 and a newline, so 166,108
    // units, 101 times over.
    EXPECT_EQ(list->text.size(), 101u * (166'106 + 2));
    // The first name ends right after the typed text, with the level and then the newline before
    // the next name.
    EXPECT_EQ(list->text.substr(166'106, 2), u"楼\n");
}

TEST(PlaceNameModel, AnEmptyChosenBoxIsSaidBesideIt)
{
    PooledGenerator<ScriptedRandom> g(kScript);
    PlaceNameModel model(g.generator);
    EXPECT_FALSE(model.emptyTypedBox());
    model.select("Option2");
    auto note = model.emptyTypedBox();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->box, "Text1");
    EXPECT_EQ(note->text, u"指定的地名是空的，所以只列出级别");
    // Option1 undoes the typed place name, and Option4 then chooses the typed level while Text2
    // has never been set.
    model.select("Option1");
    model.select("Option4");
    note = model.emptyTypedBox();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->box, "Text2");
    EXPECT_EQ(note->text, u"指定的级别是空的，地名里就没有级别");
    model.setText("Text2", u"县");
    // Once Text2 holds a level, no box is reported.
    EXPECT_FALSE(model.emptyTypedBox());
}

}  // namespace
}  // namespace velmora::testing
