// NameSpace: how many different names a set of choices can give, and a
// number for each, for --unique.
#include "core/name_space.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The shared names of two shapes have one number: 欧阳 + 云 is both 欧 with
// two characters and the compound surname 欧阳 with one.
TEST(NameSpaceIndex, GivesSharedNamesOneNumber)
{
    const NameSpace space(ThePools(), PersonChoices{F, R, GR, u"", u""});
    EXPECT_EQ(space.Index(u"欧阳云"), space.Index(u"欧阳云"));
    EXPECT_NE(space.Index(u"欧阳云"), space.Index(u"欧云"));
    EXPECT_NE(space.Index(u"欧阳云"), space.Index(u"欧阳云阳"));
    EXPECT_TRUE(space.Index(u"赵云阳"));
    EXPECT_EQ(space.Index(u"上官"), std::nullopt);     // no given name
    EXPECT_EQ(space.Index(u"欧阳伟"), std::nullopt);   // a male character
    EXPECT_EQ(space.Index(u"欧阳云阳x"), std::nullopt);
}

// Every name of a small space has a number of its own below Bits().
TEST(NameSpaceIndex, NumbersEveryNameOfASpaceApart)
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

// Small pools whose odds can be worked out by hand: 欧 and 林, the compound
// surname 欧阳, and female characters 阳 once and 云 twice. Female names,
// random surname and given name, take each shape a quarter of the time:
//   欧阳 欧云 林阳 林云         (single, one character)
//   欧阳阳 欧阳云 欧云阳 ... 林云云 (single, two: 8)
//   欧阳阳 欧阳云              (compound, one: the same two names again)
//   欧阳阳阳 ... 欧阳云云        (compound, two: 4)
// so 16 different names. In a pass 林云 comes 1/4 * 1/2 * 2/3 = 1/12 of the
// time, 林阳云 1/4 * 1/2 * 1/3 * 2/3 = 1/36, and 欧阳云 1/36 as 欧 with 阳云
// plus 1/4 * 2/3 = 1/6 as 欧阳 with 云: 7/36.
Pools SmallPools()
{
    Pools pools;
    pools.singleSurnames = u"欧林";
    pools.compoundSurnames = u"欧阳";
    pools.femaleChars = u"阳云云";
    pools.maleChars = u"阳明";
    pools.placeSuffixes = u"县";
    return pools;
}

std::vector<std::u16string> DrawAll(const NameSpace &space, std::uint64_t seed)
{
    ClockSeededRandom random(seed);
    UniqueNames names(space, random);
    std::vector<std::u16string> drawn;
    while (const std::optional<GeneratedName> name = names.Next())
        drawn.push_back(name->text);
    return drawn;
}

struct DrawCase {
    const char *tag;
    std::optional<PersonChoices> person;  // a place name without one
    PlaceChoices place;
    std::uint64_t size;
};

void PrintTo(const DrawCase &c, std::ostream *os)
{
    *os << c.tag;
}

class UniqueDraws : public testing::TestWithParam<DrawCase> {};

// Every name of the space comes once, and then no more.
TEST_P(UniqueDraws, GiveEveryNameOnceThenStop)
{
    const DrawCase &c = GetParam();
    const NameSpace space = c.person ? NameSpace(ThePools(), *c.person) : NameSpace(ThePools(), c.place);
    ASSERT_EQ(space.Size(), c.size);
    const std::vector<std::u16string> drawn = DrawAll(space, 7);
    EXPECT_EQ(drawn.size(), c.size);
    EXPECT_EQ(std::set<std::u16string>(drawn.begin(), drawn.end()).size(), c.size);
    for (const std::u16string &name : drawn)
        ASSERT_TRUE(space.Index(name));
}

INSTANTIATE_TEST_SUITE_P(
    NameSpaceChoices, UniqueDraws,
    testing::Values(
        DrawCase{"typed_surname_random", PersonChoices{M, T, GR, u"林", u""}, {}, 151 + 151 * 151},
        DrawCase{"female_typed_surname_one", PersonChoices{F, T, G1, u"林", u""}, {}, 278},
        DrawCase{"compound_typed_given_empty", PersonChoices{F, C, GT, u"", u""}, {}, 40},
        DrawCase{"random_typed_given", PersonChoices{M, R, GT, u"", u"修"}, {}, 444},
        DrawCase{"male_compound_one", PersonChoices{M, C, G1, u"", u""}, {}, 40 * 151},
        DrawCase{"named_place", std::nullopt, {PlaceNameMode::Specified, LevelMode::Random, u"桃花", u""}, 45},
        DrawCase{"typed_level", std::nullopt, {PlaceNameMode::Random, LevelMode::Specified, u"", u"县"},
                 278 * 151},
        DrawCase{"typed_both", PersonChoices{M, T, GT, u"林", u"修"}, {}, 0}),
    [](const auto &info) { return std::string(info.param.tag); });

// A name that two shapes share comes once, and so does every other.
TEST(UniqueNamesTest, DrawSharedNamesOnce)
{
    const Pools pools = SmallPools();
    const NameSpace space(pools, PersonChoices{F, R, GR, u"", u""});
    ASSERT_EQ(space.Size(), 16u);
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const std::vector<std::u16string> drawn = DrawAll(space, seed);
        ASSERT_EQ(drawn.size(), 16u);
        EXPECT_EQ(std::set<std::u16string>(drawn.begin(), drawn.end()).size(), 16u);
    }
}

// The first name comes with the odds of a pass, and of any two names the
// likelier comes first as often as its odds say: 林云 (1/12) before 林阳云
// (1/36) three times in four, where names taken each as likely would come
// first half the time each. 20,000 seeded runs, so the counts are the same
// on every run; the bounds are five standard deviations wide.
TEST(UniqueNamesTest, KeepTheOddsOfAPassAmongTheNamesLeft)
{
    const Pools pools = SmallPools();
    const NameSpace space(pools, PersonChoices{F, R, GR, u"", u""});
    constexpr int kRuns = 20000;
    int linYunFirst = 0;
    int ouyangYunFirst = 0;
    int linYunBeforeLinYangYun = 0;
    for (int run = 0; run < kRuns; ++run) {
        const std::vector<std::u16string> drawn = DrawAll(space, 1000 + run);
        linYunFirst += drawn.front() == u"林云";
        ouyangYunFirst += drawn.front() == u"欧阳云";
        const auto at = [&drawn](std::u16string_view name) {
            return std::find(drawn.begin(), drawn.end(), name) - drawn.begin();
        };
        linYunBeforeLinYangYun += at(u"林云") < at(u"林阳云");
    }
    EXPECT_NEAR(linYunFirst, kRuns / 12, 200);           // 1667, deviation 39
    EXPECT_NEAR(ouyangYunFirst, kRuns * 7 / 36, 280);    // 3889, deviation 56
    EXPECT_NEAR(linYunBeforeLinYangYun, kRuns * 3 / 4, 310);  // 15000, deviation 61
}

// Where the surname or the level ends, for the readings.
TEST(UniqueNamesTest, SayWhereTheSurnameOrLevelEnds)
{
    const struct {
        std::optional<PersonChoices> person;
        PlaceChoices place;
        NameKind kind;
        std::size_t partLength;
    } rows[] = {
        {PersonChoices{M, C, G1, u"", u""}, {}, NameKind::Male, 2},
        {PersonChoices{F, S, G2, u"", u""}, {}, NameKind::Female, 1},
        {PersonChoices{F, T, G1, u"司马", u""}, {}, NameKind::Female, 2},
        {std::nullopt, {PlaceNameMode::Random, LevelMode::Specified, u"", u"自治县"}, NameKind::Place, 3},
        {std::nullopt, {}, NameKind::Place, 1},
    };
    for (const auto &row : rows) {
        const NameSpace space =
            row.person ? NameSpace(ThePools(), *row.person) : NameSpace(ThePools(), row.place);
        ClockSeededRandom random(3);
        UniqueNames names(space, random);
        for (int i = 0; i < 20; ++i) {
            const std::optional<GeneratedName> name = names.Next();
            ASSERT_TRUE(name);
            EXPECT_EQ(name->kind, row.kind);
            EXPECT_EQ(name->partLength, row.partLength);
        }
    }
}

}  // namespace
