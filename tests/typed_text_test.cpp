// Whatever the user types is joined exactly as given: nothing lost, split or
// altered, whatever its length or its characters.
#include "core/name_rules.h"
#include "generator_fixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

Text LongText()
{
    Text text;
    for (int i = 0; i < 100'000; ++i)
        text.push_back(static_cast<char16_t>(u'一' + i % 20'000));
    return text;
}

struct TypedCase {
    const char *tag;
    Text text;
};

std::vector<TypedCase> TypedTexts()
{
    return {
        {"empty", u""},
        {"outsideBmp", u"𠀀𝒜😀"},          // surrogate pairs
        {"unpairedSurrogates", Text(u"\xD800" u"林\xDC00", 3)},
        {"controlAndNewline", Text(u"a\0\r\n\tb", 6)},
        {"rightToLeft", u"\u05E9\u05DC\u05D5\u05DD"},
        {"combining", u"e\u0301\u0308"},
        {"long", LongText()},
    };
}

class TypedText : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, StandsWholeInEveryTypedCell)
{
    const Text &typed = GetParam().text;
    testing::ScriptedGenerator g({0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f});
    Module1 &module = g.module;

    for (Sex sex : {Sex::Male, Sex::Female}) {
        const Text b = sex == Sex::Male ? u"伟" : u"安";
        const Text ab = sex == Sex::Male ? u"壮伟" : u"云安";
        EXPECT_EQ(*PersonNamePass(module, {sex, SurnameMode::Single, GivenMode::Specified, u"", typed}),
                  u"赵" + typed);
        EXPECT_EQ(*PersonNamePass(module, {sex, SurnameMode::Compound, GivenMode::Specified, u"", typed}),
                  u"万俟" + typed);
        EXPECT_EQ(*PersonNamePass(module, {sex, SurnameMode::Specified, GivenMode::OneChar, typed, u""}),
                  typed + b);
        EXPECT_EQ(*PersonNamePass(module, {sex, SurnameMode::Specified, GivenMode::TwoChars, typed, u""}),
                  typed + ab);
    }
    EXPECT_EQ(*PlaceNamePass(module, {PlaceNameMode::Specified, LevelMode::Random, typed, u""}),
              typed + u"阴");
    EXPECT_EQ(*PlaceNamePass(module, {PlaceNameMode::Random, LevelMode::Specified, u"", typed}),
              u"安伟" + typed);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedText, ::testing::ValuesIn(TypedTexts()),
                         testing::TagName());

// Typed text may view the very field the name is written into, as when a
// caller hands back the last result: it is read whole before it is replaced.
TEST(TypedTextTest, TextViewingTheResultItselfIsReadBeforeItIsOverwritten)
{
    testing::ScriptedGenerator g({0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f});
    g.module.DrawPieces();
    GeneratorState &s = g.s;

    s.BoyResult = Text(u"林");  // a move: GCC 12 misreports assigning a literal (-Wrestrict)
    g.module.ComposeWithSurname(kBoyWindow, 2, s.BoyResult);
    EXPECT_EQ(s.BoyResult, u"林壮伟");
    g.module.ComposeWithGivenName(kBoyWindow, 2, s.BoyResult);
    EXPECT_EQ(s.BoyResult, u"万俟林壮伟");

    // Long enough to live outside the text's own small buffer.
    const Text longName(1000, u'长');
    s.GirlResult = longName;
    g.module.ComposeWithSurname(Sex::Female, 1, s.GirlResult);
    EXPECT_EQ(s.GirlResult, longName + u"安");

    s.PlaceNamed = longName;
    s.PlaceLeveled = Text(u"县");  // a move, as above
    g.module.ComposePlaceNames(s.PlaceNamed, s.PlaceLeveled);
    EXPECT_EQ(s.PlaceNamed, longName + u"阴");
    EXPECT_EQ(s.PlaceLeveled, u"安伟县");
}

}  // namespace
}  // namespace velmora
