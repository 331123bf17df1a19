// NameSpace: how many different names a set of choices can give, and a
// number for each, for --unique.
#include "core/name_space.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace velmora;

const velmora::Pools &ThePools()
{
    static ClockSeededRandom random(1);
    static NameGenerator generator = [] {
        NameGenerator g(random);
        g.InitPools();
        return g;
    }();
    return generator.pools();
}

struct PersonCase {
    const char *tag;
    PersonChoices choices;
    std::uint64_t size;
};

// Tests are listed by their tag, not as bytes.
void PrintTo(const PersonCase &c, std::ostream *os)
{
    *os << c.tag;
}

class PersonSizes : public testing::TestWithParam<PersonCase> {};

// Counted by hand from the pools' different characters: 404 single surnames,
// 40 compound ones, 151 male and 278 female characters. A compound surname
// made of a single surname and a given-name character (宗政 for men; 欧阳,
// 濮阳, 慕容 for women) gives the same names as that single surname with two
// characters, and counts once.
TEST_P(PersonSizes, CountEveryDifferentName)
{
    EXPECT_EQ(NameSpace(ThePools(), GetParam().choices).Size(), GetParam().size);
}

constexpr auto R = SurnameMode::Random, S = SurnameMode::Single, C = SurnameMode::Compound,
               T = SurnameMode::Specified;
constexpr auto GR = GivenMode::Random, G1 = GivenMode::OneChar, G2 = GivenMode::TwoChars,
               GT = GivenMode::Specified;
constexpr auto M = NameKind::Male, F = NameKind::Female;

INSTANTIATE_TEST_SUITE_P(
    NameSpaceChoices, PersonSizes,
    testing::Values(
        PersonCase{"male_random", {M, R, GR, u"", u""}, 404 * 151 + 404 * 151 * 151 + 40 * 151 +
                                                          40 * 151 * 151 - 151},
        PersonCase{"female_random", {F, R, GR, u"", u""}, 404 * 278 + 404 * 278 * 278 + 40 * 278 +
                                                            40 * 278 * 278 - 3 * 278},
        PersonCase{"male_random_one", {M, R, G1, u"", u""}, 67044},
        PersonCase{"female_random_two", {F, R, G2, u"", u""}, 34314096},
        PersonCase{"male_single_random", {M, S, GR, u"", u""}, 9272608},
        PersonCase{"female_single_one", {F, S, G1, u"", u""}, 112312},
        PersonCase{"male_compound_random", {M, C, GR, u"", u""}, 918080},
        PersonCase{"female_compound_two", {F, C, G2, u"", u""}, 3091360},
        PersonCase{"male_typed_surname_one", {M, T, G1, u"林", u""}, 151},
        PersonCase{"female_typed_surname_one", {F, T, G1, u"林", u""}, 278},
        PersonCase{"male_typed_surname_random", {M, T, GR, u"欧", u""}, 151 + 151 * 151},
        PersonCase{"female_empty_surname_two", {F, T, G2, u"", u""}, 278 * 278},
        PersonCase{"random_typed_given", {M, R, GT, u"", u"修"}, 444},
        PersonCase{"single_typed_given", {F, S, GT, u"", u"阳"}, 404},
        PersonCase{"compound_typed_given", {M, C, GT, u"", u""}, 40},
        PersonCase{"typed_both_gives_nothing", {M, T, GT, u"林", u"修"}, 0}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(PlaceSizes, CountEveryDifferentName)
{
    EXPECT_EQ(NameSpace(ThePools(), PlaceChoices{}).Size(), 151u * 278 * 45);
    EXPECT_EQ(NameSpace(ThePools(), PlaceChoices{PlaceNameMode::Specified, LevelMode::Random,
                                              u"桃花", u""})
                  .Size(),
              45u);  // 府 is in the pool twice
    EXPECT_EQ(NameSpace(ThePools(), PlaceChoices{PlaceNameMode::Random, LevelMode::Specified, u"",
                                              u"县"})
                  .Size(),
              278u * 151);
    EXPECT_EQ(NameSpace(ThePools(), PlaceChoices{PlaceNameMode::Specified, LevelMode::Specified,
                                              u"桃花", u"县"})
                  .Size(),
              0u);
}

// The shared names of two shapes count once when written: 欧阳 + 修 is both
// 欧 with two characters and the compound surname 欧阳 with one.
TEST(SeenNamesTest, RemembersEachNameOnceAcrossShapes)
{
    const PersonChoices choices{F, R, GR, u"", u""};
    const NameSpace space(ThePools(), choices);
    SeenNames seen(space);
    EXPECT_TRUE(seen.Insert(u"欧阳云"));
    EXPECT_FALSE(seen.Insert(u"欧阳云"));
    EXPECT_TRUE(seen.Insert(u"欧云"));
    EXPECT_TRUE(seen.Insert(u"赵云阳"));
    EXPECT_TRUE(seen.Insert(u"欧阳云阳"));
    EXPECT_FALSE(seen.Insert(u"欧云"));
    EXPECT_EQ(space.Index(u"上官"), std::nullopt);     // no given name
    EXPECT_EQ(space.Index(u"欧阳伟"), std::nullopt);   // a male character
    EXPECT_EQ(space.Index(u"欧阳云阳x"), std::nullopt);
}

// Every name of a small space has a number of its own below Bits().
TEST(SeenNamesTest, NumbersEveryNameOfASpaceApart)
{
    const NameSpace space(ThePools(), PersonChoices{M, T, GR, u"林", u""});
    std::set<std::uint64_t> numbers;
    const std::u16string_view boy = ThePools().maleChars;
    for (const char16_t a : boy) {
        numbers.insert(space.Index(std::u16string(u"林") + a).value());
        for (const char16_t b : boy)
            numbers.insert(space.Index(std::u16string(u"林") + a + b).value());
    }
    EXPECT_EQ(numbers.size(), space.Size());
    EXPECT_LT(*numbers.rbegin(), space.Bits());
}

}  // namespace
