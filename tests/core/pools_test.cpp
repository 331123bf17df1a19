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
    const Pools &p = generator.pools;
};

// The checksums were taken from the designed text of each pool, not from
// the program's, so they pin every character of every pool, and the order of
// the two characters of every compound surname. The single surnames are the
// designed text with its two slips mended as the 百家姓 has them ("游竺权逯，
// 盖益桓公": 逯 for 逮, 盖 for 盍).
TEST_F(PoolsTest, EachPoolIsAsDesignedWhole)
{
    EXPECT_EQ(p.placeSuffixes.size(), 46u);
    EXPECT_EQ(p.singleSurnames.size(), 404u);
    EXPECT_EQ(p.compoundSurnames.size(), 80u);
    EXPECT_EQ(p.maleChars.size(), 151u);
    EXPECT_EQ(p.femaleChars.size(), 329u);

    EXPECT_EQ(Checksum(p.placeSuffixes), 0x47efe2300e1173fcULL);
    EXPECT_EQ(Checksum(p.singleSurnames), 0x98254dd66241f70eULL);
    EXPECT_EQ(Checksum(p.compoundSurnames), 0x70296cbe4836e02aULL);
    EXPECT_EQ(Checksum(p.maleChars), 0x08cd21669fe4d884ULL);
    EXPECT_EQ(Checksum(p.femaleChars), 0x0634d8ce893a8e63ULL);
}

TEST_F(PoolsTest, KnownPositions)
{
    EXPECT_EQ(p.placeSuffixes.substr(2, 1), u"府");
    EXPECT_EQ(p.placeSuffixes.substr(10, 1), u"府");
    EXPECT_EQ(p.singleSurnames.substr(0, 1), u"赵");
    EXPECT_EQ(p.singleSurnames.substr(399, 1), u"逯");  // 百家姓 "游竺权逯，盖益桓公"
    EXPECT_EQ(p.singleSurnames.substr(400, 1), u"盖");
    EXPECT_EQ(p.singleSurnames.substr(403, 1), u"公");
    EXPECT_EQ(p.compoundSurnames.substr(0, 2), u"万俟");
    EXPECT_EQ(p.compoundSurnames.substr(78, 2), u"乐正");
}

TEST_F(PoolsTest, EveryCharacterIsOneElement)
{
    for (const Text *pool : {&p.placeSuffixes, &p.singleSurnames, &p.compoundSurnames, &p.maleChars,
                             &p.femaleChars}) {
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
    EXPECT_EQ(counts(p.singleSurnames).size(), 404u);
    EXPECT_EQ(counts(p.maleChars).size(), 151u);

    const auto places = counts(p.placeSuffixes);
    EXPECT_EQ(places.size(), 45u);
    EXPECT_EQ(places.at(u'府'), 2);

    const auto girls = counts(p.femaleChars);
    EXPECT_EQ(girls.size(), 278u);
    EXPECT_EQ(girls.at(u'翠'), 3);
    int twice = 0;
    for (const auto &[c, n] : girls)
        twice += n == 2;
    EXPECT_EQ(twice, 49);

    std::set<Text> compounds;
    for (std::size_t i = 0; i < p.compoundSurnames.size(); i += 2)
        compounds.insert(p.compoundSurnames.substr(i, 2));
    EXPECT_EQ(compounds.size(), 40u);
}

// Nothing is filled before it is asked for: the pools wait for InitPools,
// the pieces for the first DrawPieces, the last roll for the first roll.
TEST(NameGeneratorTest, StartsEmpty)
{
    testing::ScriptedRandom random{{0.5f}};
    NameGenerator generator(random);
    const Pools &p = generator.pools();
    const DrawnPieces &d = generator.pieces();
    for (const Text *pool : {&p.placeSuffixes, &p.singleSurnames, &p.compoundSurnames, &p.maleChars,
                             &p.femaleChars})
        EXPECT_TRUE(pool->empty());
    const Text *pieces[] = {&d.singleSurname, &d.compoundSurname, &d.maleA, &d.maleB,
                            &d.femaleA, &d.femaleB, &d.placeSuffix};
    for (const Text *piece : pieces)
        EXPECT_TRUE(piece->empty());
    EXPECT_EQ(generator.lastRoll(), 0);

    // Filling the pools draws nothing.
    generator.InitPools();
    EXPECT_EQ(p.maleChars.size(), 151u);
    for (const Text *piece : pieces)
        EXPECT_TRUE(piece->empty());
    EXPECT_EQ(generator.lastRoll(), 0);
    EXPECT_EQ(random.calls(), "");
}

}  // namespace
}  // namespace velmora
