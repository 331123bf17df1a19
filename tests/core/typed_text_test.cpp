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

// The part a typed text forms is all of it: partLength is its length in
// UTF-16 units, surrogates and all.
TEST_P(TypedText, StandsWholeInEveryTypedCell)
{
    const Text &typed = GetParam().text;
    testing::ScriptedGenerator g({0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f});
    NameGenerator &generator = g.generator;

    for (NameKind kind : {NameKind::Male, NameKind::Female}) {
        const Text b = kind == NameKind::Male ? u"伟" : u"安";
        const Text ab = kind == NameKind::Male ? u"壮伟" : u"云安";
        EXPECT_EQ(PersonNamePass(generator, {kind, SurnameMode::Single, GivenMode::Specified, u"", typed}),
                  (GeneratedName{u"赵" + typed, kind, 1}));
        EXPECT_EQ(PersonNamePass(generator, {kind, SurnameMode::Compound, GivenMode::Specified, u"", typed}),
                  (GeneratedName{u"万俟" + typed, kind, 2}));
        EXPECT_EQ(PersonNamePass(generator, {kind, SurnameMode::Specified, GivenMode::OneChar, typed, u""}),
                  (GeneratedName{typed + b, kind, typed.size()}));
        EXPECT_EQ(PersonNamePass(generator, {kind, SurnameMode::Specified, GivenMode::TwoChars, typed, u""}),
                  (GeneratedName{typed + ab, kind, typed.size()}));
    }
    EXPECT_EQ(PlaceNamePass(generator, {PlaceNameMode::Specified, LevelMode::Random, typed, u""}),
              (GeneratedName{typed + u"阴", NameKind::Place, 1}));
    EXPECT_EQ(PlaceNamePass(generator, {PlaceNameMode::Random, LevelMode::Specified, u"", typed}),
              (GeneratedName{u"安伟" + typed, NameKind::Place, typed.size()}));
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedText, ::testing::ValuesIn(TypedTexts()),
                         testing::TagName());

// Typed text may view the very text the name is then assigned to, as when a
// caller hands back the last name, or one of the generator's own pieces: it
// is read whole before it is replaced.
TEST(TypedTextTest, TextViewingTheResultItselfIsReadBeforeItIsOverwritten)
{
    testing::ScriptedGenerator g({0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f});
    NameGenerator &generator = g.generator;
    generator.DrawPieces();

    GeneratedName name{Text(u"林"), NameKind::Male, 1};
    name = generator.ComposeWithSurname(NameKind::Male, 2, name.text);
    EXPECT_EQ(name, (GeneratedName{u"林壮伟", NameKind::Male, 1}));
    name = generator.ComposeWithGivenName(NameKind::Male, 2, name.text);
    EXPECT_EQ(name, (GeneratedName{u"万俟林壮伟", NameKind::Male, 2}));

    // Long enough to live outside the text's own small buffer.
    const Text longName(1000, u'长');
    name = {longName, NameKind::Female, 0};
    name = generator.ComposeWithSurname(NameKind::Female, 1, name.text);
    EXPECT_EQ(name, (GeneratedName{longName + u"安", NameKind::Female, 1000}));

    GeneratedName place{longName, NameKind::Place, 0};
    place = generator.NamedPlace(place.text);
    EXPECT_EQ(place, (GeneratedName{longName + u"阴", NameKind::Place, 1}));
    place = {Text(u"县"), NameKind::Place, 0};
    place = generator.LeveledPlace(place.text);
    EXPECT_EQ(place, (GeneratedName{u"安伟县", NameKind::Place, 1}));

    // The drawn surname given back as the typed given name.
    EXPECT_EQ(generator.ComposeWithGivenName(NameKind::Female, 2, g.pieces.compoundSurname),
              (GeneratedName{u"万俟万俟", NameKind::Female, 2}));
    EXPECT_EQ(generator.ComposeWithSurname(NameKind::Female, 2, g.pieces.femaleB),
              (GeneratedName{u"安云安", NameKind::Female, 1}));
}

}  // namespace
}  // namespace velmora
