// The person-name windows as a user meets them, without a toolkit: which
// controls the choices leave in play, and the list a click gives.
#include "model_fixture.h"
#include "window_logic/person_name_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Every control of the window a user could find disabled.
const std::vector<std::string_view> kControls{
    "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8", "Option9",
    "Option10", "Option11", "Option12", "Text1", "Text2", "Text3", "Command1", "Command3",
};

// Controls ruled out once the typed surname, Option4, is chosen: the typed given name, Option8,
// and its box, Text2.
const std::set<std::string_view> kGivenTyping{"Option8", "Text2"};
// Controls ruled out once the typed given name, Option8, is chosen: the typed surname and its box,
// and every option of the third group, Option9 to Option12.
const std::set<std::string_view> kSurnameTypingAndRange{"Option4", "Text1", "Option9", "Option10", "Option11",
                                                        "Option12"};

// One row of the enabling table: the options clicked, in order, on a freshly opened window, and
// the controls that must then be disabled. Every other control in kControls must be enabled.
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

class PersonEnabling : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(PersonEnabling, LeavesInPlayAllButTheRuledOut)
{
    // Each row must give the same enabling for both person kinds, so it runs once for each kind on
    // a fresh model.
    for (NameKind kind : {NameKind::Male, NameKind::Female}) {
        // Nothing is generated in this test, so a one-value script is enough to build the model.
        PooledGenerator<ScriptedRandom> g(std::vector<float>{0.5f});
        PersonNameModel model(kind, g.generator);
        // select is called for every click, even when the control it names is disabled; the
        // bothTyped row relies on this to end with Option4 and Option8 both chosen.
        for (std::string_view option : GetParam().clicks)
            model.select(option);
        for (std::string_view control : kControls)
            EXPECT_EQ(model.isEnabled(control), !GetParam().disabled.contains(control)) << control;
    }
}

// The union of the two ruled-out sets, for the row where both typed options end up chosen.
std::set<std::string_view> Both()
{
    std::set<std::string_view> both = kGivenTyping;
    both.insert(kSurnameTypingAndRange.begin(), kSurnameTypingAndRange.end());
    return both;
}

// Option1 to Option4 form the surname group, Option5 to Option8 the given-name group and Option9
// to Option12 the third group. Another option of the same group undoes a typed option, as in
// typedSurnameThenRandom, while an option of another group leaves it in force, as in
// typedSurnameThenOneChar.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PersonEnabling,
    ::testing::Values(EnablingCase{"start", {}, {}},
                      EnablingCase{"typedSurname", {"Option4"}, kGivenTyping},
                      EnablingCase{"typedSurnameThenRandom", {"Option4", "Option1"}, {}},
                      EnablingCase{"typedSurnameThenSingle", {"Option4", "Option2"}, {}},
                      EnablingCase{"typedSurnameThenCompound", {"Option4", "Option3"}, {}},
                      EnablingCase{"typedSurnameThenOneChar", {"Option4", "Option6"}, kGivenTyping},
                      EnablingCase{"typedGiven", {"Option8"}, kSurnameTypingAndRange},
                      EnablingCase{"typedGivenThenRandom", {"Option8", "Option5"}, {}},
                      EnablingCase{"typedGivenThenOneChar", {"Option8", "Option6"}, {}},
                      EnablingCase{"typedGivenThenTwoChars", {"Option8", "Option7"}, {}},
                      EnablingCase{"typedGivenThenAll", {"Option8", "Option12"}, kSurnameTypingAndRange},
                      EnablingCase{"bothTyped", {"Option4", "Option8"}, Both()},
                      EnablingCase{"rangeAll", {"Option12"}, {}}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(PersonNameModel, OpensOnTheFirstOptionOfEachGroup)
{
    PooledGenerator<ScriptedRandom> g(std::vector<float>{0.5f});
    PersonNameModel model(NameKind::Female, g.generator);
    for (std::string_view option : kControls) {
        // One option per group opens selected; every other control, boxes and buttons included,
        // reports not selected.
        const bool first = option == "Option1" || option == "Option5" || option == "Option9";
        EXPECT_EQ(model.isSelected(option), first) << option;
    }
}

TEST(PersonNameModel, ASelectionStaysInItsGroup)
{
    PooledGenerator<ScriptedRandom> g(std::vector<float>{0.5f});
    PersonNameModel model(NameKind::Male, g.generator);
    // Option2 follows Option3 in the same group and replaces it; Option7 and Option10 are each
    // alone in their own group.
    for (std::string_view option : {"Option3", "Option7", "Option10", "Option2"})
        model.select(option);
    std::vector<std::string_view> selected;
    for (std::string_view control : kControls) {
        if (model.isSelected(control))
            selected.push_back(control);
    }
    // Expected in kControls order, the order the loop above collects them in.
    EXPECT_EQ(selected, (std::vector<std::string_view>{"Option2", "Option7", "Option10"}));
}

// Draws: single surname 赵, compound 万俟, male A 壮 and B 伟, female A 云
// and B 安; then, for the cells that roll, u = 0: Roll(100, 1) = 1, odd and
// single.
std::vector<float> Script(bool rolls)
{
    std::vector<float> script{0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f};
    // Only the two default cells set rolls. They leave Option1 chosen, and only that choice takes
    // the extra draw that picks a single or a compound surname.
    if (rolls)
        script.push_back(0.0f);
    return script;
}

// One cell of the list table. The part length is the surname's length in characters, and 0 when
// the names have no surname.
struct ListCase {
    const char *tag;
    NameKind kind;
    std::vector<std::string_view> clicks;
    std::u16string_view surname;  // in Text1
    std::u16string_view given;    // in Text2
    bool rolls;
    std::u16string_view name;  // every name of the list
    int partLength;
};

// Names the row in test lists and failures.
void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.tag;
}

class PersonList : public ::testing::TestWithParam<ListCase> {};

TEST_P(PersonList, EveryNameOfTheClick)
{
    const ListCase &c = GetParam();
    PooledGenerator<ScriptedRandom> g(Script(c.rolls));
    PersonNameModel model(c.kind, g.generator);
    // Both boxes are filled before the clicks. A box whose typed option is not chosen stays out of
    // the name, as with 林 and 明 in the default cells.
    model.setText("Text1", c.surname);
    model.setText("Text2", c.given);
    for (std::string_view option : c.clicks)
        model.select(option);
    // generate returns no list only for typed text too long for a list, which no cell has.
    const std::optional<NameList> list = model.generate();
    ASSERT_TRUE(list);
    // A male list holds 101 names and a female list 100, each expected to be c.name with part
    // length c.partLength.
    const int count = c.kind == NameKind::Male ? 101 : 100;
    EXPECT_EQ(list->text, Repeated(c.name, count));
    EXPECT_EQ(list->partLengths, std::vector<int>(static_cast<std::size_t>(count), c.partLength));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PersonList,
    ::testing::Values(
        // A drawn surname of one character or two: the list says which was drawn.
        ListCase{"maleDefaults", NameKind::Male, {}, u"林", u"明", true, u"赵伟", 1},
        ListCase{"femaleDefaults", NameKind::Female, {}, u"林", u"明", true, u"赵安", 1},
        ListCase{"singleTwoChars", NameKind::Male, {"Option2", "Option7"}, u"", u"", false, u"赵壮伟", 1},
        ListCase{"compoundOneChar", NameKind::Female, {"Option3", "Option6"}, u"", u"", false, u"万俟安", 2},
        ListCase{"compoundTypedGiven", NameKind::Male, {"Option3", "Option8"}, u"", u"明", false, u"万俟明", 2},
        ListCase{"typedSurnameTwoChars", NameKind::Female, {"Option4", "Option7"}, u"林", u"", false, u"林云安",
                 1},
        ListCase{"typedCompoundSurname", NameKind::Male, {"Option4", "Option6"}, u"欧阳", u"", false, u"欧阳伟",
                 2},
        // Characters, not UTF-16 units: 𠀀 is one character in two units.
        ListCase{"typedSurnameOutsideBmp", NameKind::Female, {"Option4", "Option6"}, u"𠀀林", u"", false,
                 u"𠀀林安", 2},
        ListCase{"typedEmptySurname", NameKind::Male, {"Option4", "Option6"}, u"", u"", false, u"伟", 0},
        ListCase{"rangeChangesNothing", NameKind::Male, {"Option2", "Option6", "Option11"}, u"", u"", false,
                 u"赵伟", 1}),
    [](const auto &info) { return std::string(info.param.tag); });

// A chosen 指定为 with an empty box makes names without that part, as
// designed; the window then says so beside that box, and only then.
TEST(PersonNameModel, AnEmptyChosenBoxIsSaidBesideIt)
{
    PooledGenerator<ScriptedRandom> g(Script(false));
    PersonNameModel model(NameKind::Male, g.generator);
    // Just after opening, no typed option is chosen, so no box is reported.
    EXPECT_FALSE(model.emptyTypedBox());
    model.select("Option4");
    auto note = model.emptyTypedBox();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->box, "Text1");
    EXPECT_EQ(note->text, u"指定的姓是空的，名字里就没有姓");
    model.setText("Text1", u"林");
    EXPECT_FALSE(model.emptyTypedBox());
    // An empty box that is not chosen says nothing.
    model.select("Option1");
    model.setText("Text1", u"");
    EXPECT_FALSE(model.emptyTypedBox());
    // Text2 has never been set, so choosing the typed given name reports that box.
    model.select("Option8");
    note = model.emptyTypedBox();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->box, "Text2");
    EXPECT_EQ(note->text, u"指定的名是空的，所以只列出姓");
}

TEST(PersonNameModel, BothTypedGiveAnEmptyListAndStillDraw)
{
    PooledGenerator<ScriptedRandom> g(Script(false));
    PersonNameModel model(NameKind::Female, g.generator);
    model.setText("Text1", u"林");
    model.setText("Text2", u"明");
    model.select("Option4");
    model.select("Option8");
    const std::optional<NameList> list = model.generate();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->text, u"");
    EXPECT_TRUE(list->partLengths.empty());
    // No part is drawn into the names, yet the generator is reseeded 100 times, once for each name
    // of a female list.
    EXPECT_EQ(g.random.reseeds(), 100);
}

TEST(PersonNameModel, TypedTextTooLongForAListIsRefusedBeforeAnyDraw)
{
    PooledGenerator<ScriptedRandom> g(Script(false));
    PersonNameModel model(NameKind::Female, g.generator);
    // A million characters in each of 100 names is far past the 16 Mi units a list may hold.
    model.setText("Text2", Text(1'000'000, u'名'));
    model.select("Option8");
    EXPECT_FALSE(model.generate());
    // No reseed at all: the length is checked before the first name is made.
    EXPECT_EQ(g.random.reseeds(), 0);
}

// Text left in a box whose option is not chosen is in no name.
TEST(PersonNameModel, OnlyChosenTypedTextCounts)
{
    PooledGenerator<ScriptedRandom> g(Script(false));
    PersonNameModel model(NameKind::Female, g.generator);
    // Either box alone would be refused. With Option2 and Option6 chosen, neither box is read and
    // the list is made.
    model.setText("Text1", Text(1'000'000, u'姓'));
    model.setText("Text2", Text(1'000'000, u'名'));
    model.select("Option2");
    model.select("Option6");
    const std::optional<NameList> list = model.generate();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->text, Repeated(u"赵安", 100));
}

TEST(PersonNameModel, ASecondClickGivesAFreshList)
{
    // Two generate calls on one model, with nothing changed between them, must not give the same
    // text.
    PooledGenerator<FrozenClockRandom> g(5);
    PersonNameModel model(NameKind::Male, g.generator);
    const std::optional<NameList> first = model.generate();
    const std::optional<NameList> second = model.generate();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->text, second->text);
}

}  // namespace
}  // namespace velmora::testing
