// The five pools as designed, whole: every character in its place.
#include "generator_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace velmora {
namespace {

using testing::ScriptedGenerator;

// FNV-1a (64 bits) over the UTF-16 elements of a text; one changed, lost,
// added or moved character changes it.
std::uint64_t Checksum(const Text &text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char16_t c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

class PoolsTest : public ::testing::Test {
protected:
    ScriptedGenerator generator{{0.0f}};
    const GeneratorState &s = generator.s;
};

// The checksums were taken from the designed text of each pool, not from
// the program's, so they pin every character of every pool, and the order of
// the two characters of every compound surname.
TEST_F(PoolsTest, EachPoolIsAsDesignedWhole)
{
    EXPECT_EQ(s.PlaceSuffixes.size(), 46u);
    EXPECT_EQ(s.SingleSurnames.size(), 404u);
    EXPECT_EQ(s.CompoundSurnames.size(), 80u);
    EXPECT_EQ(s.BoyChars.size(), 151u);
    EXPECT_EQ(s.GirlChars.size(), 329u);

    EXPECT_EQ(Checksum(s.PlaceSuffixes), 0x47efe2300e1173fcULL);
    EXPECT_EQ(Checksum(s.SingleSurnames), 0x115397663a563532ULL);
    EXPECT_EQ(Checksum(s.CompoundSurnames), 0x70296cbe4836e02aULL);
    EXPECT_EQ(Checksum(s.BoyChars), 0x08cd21669fe4d884ULL);
    EXPECT_EQ(Checksum(s.GirlChars), 0x0634d8ce893a8e63ULL);
}

TEST_F(PoolsTest, KnownPositions)
{
    EXPECT_EQ(s.PlaceSuffixes.substr(2, 1), u"府");
    EXPECT_EQ(s.PlaceSuffixes.substr(10, 1), u"府");
    EXPECT_EQ(s.SingleSurnames.substr(0, 1), u"赵");
    EXPECT_EQ(s.SingleSurnames.substr(403, 1), u"公");
    EXPECT_EQ(s.CompoundSurnames.substr(0, 2), u"万俟");
    EXPECT_EQ(s.CompoundSurnames.substr(78, 2), u"乐正");
}

TEST_F(PoolsTest, EveryCharacterIsOneElement)
{
    for (const Text *pool : {&s.PlaceSuffixes, &s.SingleSurnames, &s.CompoundSurnames, &s.BoyChars,
                             &s.GirlChars}) {
        for (char16_t c : *pool)
            EXPECT_FALSE(c >= 0xD800 && c <= 0xDFFF) << "surrogate in a pool";
    }
}

TEST_F(PoolsTest, RepeatsAreAsDesigned)
{
    auto counts = [](const Text &pool) {
        std::map<char16_t, int> n;
        for (char16_t c : pool)
            ++n[c];
        return n;
    };
    EXPECT_EQ(counts(s.SingleSurnames).size(), 404u);
    EXPECT_EQ(counts(s.BoyChars).size(), 151u);

    const auto places = counts(s.PlaceSuffixes);
    EXPECT_EQ(places.size(), 45u);
    EXPECT_EQ(places.at(u'府'), 2);

    const auto girls = counts(s.GirlChars);
    EXPECT_EQ(girls.size(), 278u);
    EXPECT_EQ(girls.at(u'翠'), 3);
    int twice = 0;
    for (const auto &[c, n] : girls)
        twice += n == 2;
    EXPECT_EQ(twice, 49);

    std::set<Text> compounds;
    for (std::size_t i = 0; i < s.CompoundSurnames.size(); i += 2)
        compounds.insert(s.CompoundSurnames.substr(i, 2));
    EXPECT_EQ(compounds.size(), 40u);
}

TEST(GeneratorStateTest, StartsEmpty)
{
    testing::ScriptedRandom random{{0.0f}};
    Module1 module(random);
    const GeneratorState &s = module.State();
    for (const Text *field : {&s.PlaceSuffixes, &s.BoyResult, &s.GirlResult, &s.PlaceRandom,
                              &s.PlaceNamed, &s.PlaceLeveled, &s.Surname1, &s.BoySingle1})
        EXPECT_TRUE(field->empty());
    EXPECT_EQ(s.LastRoll, 0);
}

}  // namespace
}  // namespace velmora
