#include "classics/classic_names.h"

#include "core/random_source.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Whether given stands in line in order, its characters not necessarily
// next to each other.
bool InOrder(std::u16string_view given, std::u16string_view line)
{
    std::size_t at = 0;
    for (char16_t c : given) {
        at = line.find(c, at);
        if (at == std::u16string_view::npos)
            return false;
        ++at;
    }
    return true;
}

// A source whose "clock" counts 0, 1, 2 ...: the same seed, the same draws.
class CountingClockRandom final : public RandomSource {
public:
    explicit CountingClockRandom(std::uint64_t seed)
        : m_random(seed)
    {
    }
    float NextUniform() override { return m_random.NextUniform(); }
    void ReseedFromClock() override { m_random.Reseed(m_reading++); }

private:
    ClockSeededRandom m_random;
    std::uint64_t m_reading = 0;
};

class ClassicNamesTest : public ::testing::Test {
protected:
    ClassicNamesTest()
        : generator(random)
    {
        generator.InitPools();
    }

    // The same draws on every run and system: the clock of a re-seed counts.
    CountingClockRandom random{20261214};
    NameGenerator generator;
};

TEST(ClassicNameRules, LeftOutCharactersNeverStandInAName)
{
    // Function words and words of ill sense; then characters names use.
    for (char16_t c : std::u16string_view(u"之兮其而死病哀乎者也矣焉哉于不我尔所杀泪坟"))
        EXPECT_FALSE(IsNameCharacter(c)) << std::hex << int(c);
    for (char16_t c : std::u16string_view(u"明月清风兰芷思远若云言维"))
        EXPECT_TRUE(IsNameCharacter(c)) << std::hex << int(c);
    // Not a Chinese character, or one without a reading.
    EXPECT_FALSE(IsNameCharacter(u'A'));
    EXPECT_FALSE(IsNameCharacter(u'，'));
    EXPECT_FALSE(IsNameCharacter(0xD840));
}

TEST(ClassicNameRules, AwkwardSounds)
{
    struct Case {
        std::u16string_view surname;
        std::u16string_view given;
        bool doubled;
        bool awkward;
    };
    const Case cases[] = {
        {u"王", u"清青", false, true},   // qīng qīng: the same syllable
        {u"王", u"依依", true, false},   // the line doubles it: 杨柳依依
        {u"王", u"依依", false, true},   // 依 twice from two places of the line
        {u"王", u"思丝", false, true},   // sī sī, tones aside
        {u"张", u"青山", false, true},   // zhāng qīng shān: three first tones
        {u"王", u"明月", false, false},  // wáng míng yuè
        {u"单", u"树叶", false, true},   // shàn shù yè: 单 read as a surname
        {u"丹", u"树叶", false, false},  // dān shù yè
        {u"欧阳", u"明", false, false},  // ōu yáng míng
        {u"欧阳", u"鸣", false, false},
        {u"公孙", u"青", false, true},   // gōng sūn qīng: three first tones
        {u"司马", u"宇", false, false},  // sī mǎ yǔ
        {u"李", u"白", false, false},
        {u"", u"清青", false, true},
        {u"王", u"", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SoundsAwkward(c.surname, c.given, c.doubled), c.awkward)
            << int(c.surname.size()) << " " << int(c.given.size()) << " " << c.doubled;
    }
}

TEST_F(ClassicNamesTest, EveryNameStandsInOrderInItsLineAndKeepsTheChoices)
{
    ClassicNameDrawer drawer(generator, random);
    const Book books[] = {Book::Shijing, Book::Chuci, Book::Tangshi, Book::Songci, Book::All};
    const GivenMode lengths[] = {GivenMode::Random, GivenMode::OneChar, GivenMode::TwoChars};
    const SurnameMode surnames[] = {SurnameMode::Random, SurnameMode::Single, SurnameMode::Compound,
                                    SurnameMode::Specified};
    std::map<Book, std::set<std::u16string_view>> citedBooks;
    std::map<std::size_t, int> lengthsSeen;
    for (Book book : books) {
        for (GivenMode given : lengths) {
            for (SurnameMode surname : surnames) {
                for (NameKind kind : {NameKind::Male, NameKind::Female}) {
                    ClassicChoices choices;
                    choices.kind = kind;
                    choices.book = book;
                    choices.given = given;
                    choices.surname = surname;
                    choices.typedSurname = u"诸葛";
                    for (int i = 0; i < 150; ++i) {
                        const ClassicName name = drawer.Next(choices);
                        const std::u16string_view surnamePart =
                            std::u16string_view(name.name.text).substr(0, name.name.partLength);
                        const std::u16string_view givenName = name.givenName();
                        ASSERT_TRUE(InOrder(givenName, name.source.line));
                        for (char16_t c : givenName)
                            ASSERT_TRUE(IsNameCharacter(c));
                        ASSERT_EQ(name.name.kind, kind);
                        if (given == GivenMode::OneChar) {
                            ASSERT_EQ(givenName.size(), 1u);
                        }
                        if (given == GivenMode::TwoChars) {
                            ASSERT_EQ(givenName.size(), 2u);
                        }
                        if (given == GivenMode::Random)
                            ++lengthsSeen[givenName.size()];
                        if (surname == SurnameMode::Specified) {
                            ASSERT_EQ(surnamePart, u"诸葛");
                        }
                        if (surname == SurnameMode::Single) {
                            ASSERT_EQ(surnamePart.size(), 1u);
                        }
                        if (surname == SurnameMode::Compound) {
                            ASSERT_EQ(surnamePart.size(), 2u);
                        }
                        if (book != Book::All) {
                            ASSERT_EQ(name.source.book, book);
                        }
                        citedBooks[book].insert(BookTitle(name.source.book));
                        const bool doubled = givenName.size() == 2 && givenName[0] == givenName[1] &&
                                             name.source.line.find(givenName) != std::u16string_view::npos;
                        // kTries may give way on a line with nothing better; so rare
                        // that none of these draws should meet it.
                        ASSERT_FALSE(SoundsAwkward(surnamePart, givenName, doubled));
                    }
                }
            }
        }
    }
    EXPECT_EQ(citedBooks[Book::All].size(), 4u);  // all four books are drawn from
    // Random lengths: about as many of one character as of two.
    EXPECT_GT(lengthsSeen[1], 2000);
    EXPECT_GT(lengthsSeen[2], 2000);
    EXPECT_EQ(lengthsSeen.size(), 2u);
}

TEST_F(ClassicNamesTest, MaleAndFemaleNamesLeanOnTheirPools)
{
    ClassicNameDrawer drawer(generator, random);
    const Pools &pools = generator.pools();
    // Of the characters drawn, how many come from the male pool only and
    // how many from the female pool only.
    const auto shares = [&](NameKind kind) {
        ClassicChoices choices;
        choices.kind = kind;
        choices.given = GivenMode::TwoChars;
        int male = 0;
        int female = 0;
        for (int i = 0; i < 6000; ++i) {
            const ClassicName name = drawer.Next(choices);
            for (char16_t c : name.givenName()) {
                const bool inMale = pools.maleChars.find(c) != Text::npos;
                const bool inFemale = pools.femaleChars.find(c) != Text::npos;
                male += inMale && !inFemale;
                female += inFemale && !inMale;
            }
        }
        return std::pair{male, female};
    };
    const auto [maleInMale, femaleInMale] = shares(NameKind::Male);
    const auto [maleInFemale, femaleInFemale] = shares(NameKind::Female);
    // The line is drawn alike for either sex and most of its characters
    // are in neither pool, so the lean shows as about a quarter more (here
    // 2027 against 1638, and 3045 against 2318), not as a multiple; drawn
    // without it, the two come out even.
    EXPECT_GT(maleInMale, maleInFemale * 11 / 10);
    EXPECT_GT(femaleInFemale, femaleInMale * 11 / 10);
}

TEST(ClassicNameSeeds, TheSameSeedGivesTheSameNames)
{
    const auto draw = [](std::uint64_t seed) {
        CountingClockRandom random(seed);
        NameGenerator generator(random);
        generator.InitPools();
        ClassicNameDrawer drawer(generator, random);
        std::vector<Text> names;
        for (int i = 0; i < 300; ++i) {
            const ClassicName name = drawer.Next(ClassicChoices{});
            names.push_back(name.name.text + u"|" + Text(name.source.line));
        }
        return names;
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

}  // namespace
}  // namespace velmora
