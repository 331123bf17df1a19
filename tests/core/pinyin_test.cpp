#include "core/pinyin.h"
#include "core/pinyin_surnames.h"
#include "core/pools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// --- The character table -------------------------------------------------

TEST(CharacterReading, EveryPoolCharacterHasOne)
{
    for (const std::u16string_view pool : {pools::kPlaceSuffixes, pools::kSingleSurnames,
                                           pools::kCompoundSurnames, pools::kBoyChars,
                                           pools::kGirlChars}) {
        for (const char16_t c : pool)
            EXPECT_FALSE(CharacterReading(c).empty()) << Utf8(std::u16string(1, c));
    }
}

struct CharacterCase {
    char16_t character;
    std::u16string_view reading;
};

class CharacterReadingCases : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterReadingCases, IsTheCommonReading)
{
    EXPECT_EQ(Utf8(CharacterReading(GetParam().character)), Utf8(GetParam().reading));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharacterReadingCases,
    ::testing::Values(
        CharacterCase{u'一', u"yī"},      // the first of the block
        CharacterCase{u'\u9FA5', u"yù"},  // 龥, the last of the original block
        CharacterCase{u'单', u"dān"},     // common reading; the surname reads otherwise
        CharacterCase{u'吕', u"lǚ"},
        CharacterCase{u'略', u"lüè"},
        CharacterCase{u'子', u"zǐ"},      // Unihan's only Mandarin value is toneless
        CharacterCase{u'\u9FFF', u""},    // unassigned
        CharacterCase{u'\u4DFF', u""},    // just below the block
        CharacterCase{u'\uA000', u""},    // just above it
        CharacterCase{u'A', u""},
        CharacterCase{u'\u3007', u""}));  // 〇 lies outside the block

TEST(CharacterReading, TableIsCompact)
{
    EXPECT_LT(PinyinTableBytes(), 100u * 1024u);
    EXPECT_GT(PinyinTableBytes(), 2u * (0x9FFF - 0x4E00));  // a real entry for every code point
}

// --- Surnames -----------------------------------------------------------

struct SurnameCase {
    std::u16string_view surname;
    std::u16string_view marks;
};

// Every pool surname read otherwise as a surname than as its characters.
const std::vector<SurnameCase> kDifferentSurnames = {
    {u"华", u"Huà"},  {u"任", u"Rén"},   {u"罗", u"Luó"},   {u"乐", u"Yuè"},   {u"卜", u"Bǔ"},
    {u"纪", u"Jǐ"},   {u"缪", u"Miào"},  {u"干", u"Gān"},   {u"解", u"Xiè"},   {u"单", u"Shàn"},
    {u"隗", u"Wěi"},  {u"宓", u"Fú"},    {u"宁", u"Nìng"},  {u"仇", u"Qiú"},   {u"卓", u"Zhuó"},
    {u"翟", u"Zhái"}, {u"燕", u"Yān"},   {u"都", u"Dū"},    {u"蔚", u"Yù"},    {u"阚", u"Kàn"},
    {u"那", u"Nā"},   {u"曾", u"Zēng"},  {u"乜", u"Niè"},   {u"葛", u"Gě"},    {u"查", u"Zhā"},
    {u"万俟", u"Mòqí"}, {u"诸葛", u"Zhūgě"}, {u"尉迟", u"Yùchí"}, {u"澹台", u"Tántái"},
    {u"单于", u"Chányú"}, {u"令狐", u"Línghú"}, {u"乐正", u"Yuèzhèng"},
};

class SurnameReadingCases : public ::testing::TestWithParam<SurnameCase> {};

TEST_P(SurnameReadingCases, SurnameAloneReadsAsSurname)
{
    const SurnameCase &c = GetParam();
    EXPECT_EQ(Utf8(PersonNameReading(c.surname, 0, PinyinStyle::Marks)), Utf8(c.marks));
    EXPECT_EQ(Utf8(PersonNameReading(c.surname, c.surname.size(), PinyinStyle::Marks)),
              Utf8(c.marks));
}

INSTANTIATE_TEST_SUITE_P(Pools, SurnameReadingCases, ::testing::ValuesIn(kDifferentSurnames));

std::u16string CommonReading(std::u16string_view text)
{
    std::u16string out;
    for (const char16_t c : text)
        out += CharacterReading(c);
    return out;
}

TEST(SurnameReadings, HoldExactlyThePoolSurnamesThatReadOtherwise)
{
    std::set<std::u16string> expected;
    for (const SurnameCase &c : kDifferentSurnames)
        expected.insert(std::u16string(c.surname));

    std::set<std::u16string> pool;
    for (const char16_t c : pools::kSingleSurnames)
        pool.insert(std::u16string(1, c));
    for (std::size_t i = 0; i + 1 < pools::kCompoundSurnames.size(); i += 2)
        pool.insert(std::u16string(pools::kCompoundSurnames.substr(i, 2)));

    std::set<std::u16string> table;
    for (const SurnameSyllables &entry : SurnameReadings()) {
        const std::u16string surname(entry.surname);
        table.insert(surname);
        EXPECT_TRUE(pool.count(surname)) << Utf8(surname) << " is no pool surname";
        EXPECT_NE(Utf8(std::u16string(entry.first) + std::u16string(entry.second)),
                  Utf8(CommonReading(surname)))
            << Utf8(surname) << " reads as its characters do";
        EXPECT_EQ(entry.second.empty(), surname.size() == 1) << Utf8(surname);
    }
    EXPECT_EQ(table, expected);
}

// --- Romanisation -------------------------------------------------------

struct ReadingCase {
    const char *tag;
    std::u16string_view name;
    std::size_t partLength;
    std::u16string_view marks;
    std::u16string_view ascii;
};

std::ostream &operator<<(std::ostream &os, const ReadingCase &c)
{
    return os << c.tag;
}

std::string Tag(const ::testing::TestParamInfo<ReadingCase> &info)
{
    return info.param.tag;
}

class PersonNameCases : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(PersonNameCases, ReadsInBothStyles)
{
    const ReadingCase &c = GetParam();
    EXPECT_EQ(Utf8(PersonNameReading(c.name, c.partLength, PinyinStyle::Marks)), Utf8(c.marks));
    EXPECT_EQ(Utf8(PersonNameReading(c.name, c.partLength, PinyinStyle::Ascii)), Utf8(c.ascii));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PersonNameCases,
    ::testing::Values(
        ReadingCase{"CompoundFound", u"欧阳修", 0, u"Ōuyáng Xiū", u"Ouyang Xiu"},
        ReadingCase{"SingleSurnameReading", u"单明月", 0, u"Shàn Míngyuè", u"Shan Mingyue"},
        ReadingCase{"CompoundWithOwnReading", u"单于明", 0, u"Chányú Míng", u"Chanyu Ming"},
        ReadingCase{"CompoundFromTable", u"万俟嘉欣", 0, u"Mòqí Jiāxīn", u"Moqi Jiaxin"},
        ReadingCase{"CompoundOfCommonReadings", u"长孙无忌", 0, u"Zhǎngsūn Wújì",
                    u"Zhangsun Wuji"},
        ReadingCase{"TypedCompound", u"诸葛亮", 2, u"Zhūgě Liàng", u"Zhuge Liang"},
        ReadingCase{"TypedSingleBeforeCompound", u"欧阳修", 1, u"Ōu Yángxiū", u"Ou Yangxiu"},
        ReadingCase{"SurnameOnlyInSurnamePlace", u"王乐", 0, u"Wáng Lè", u"Wang Le"},
        ReadingCase{"SurnameReadingFirst", u"乐乐", 0, u"Yuè Lè", u"Yue Le"},
        ReadingCase{"TypedDoubleSurname", u"刘王淑英", 2, u"Liú-Wáng Shūyīng",
                    u"Liu-Wang Shuying"},
        ReadingCase{"TypedDoubleWithCompound", u"欧阳陈明", 3, u"Ōuyáng-Chén Míng",
                    u"Ouyang-Chen Ming"},
        ReadingCase{"UmlautAfterL", u"吕女", 0, u"Lǚ Nǚ", u"Lyu Nyu"},
        ReadingCase{"UmlautWithE", u"解略", 0, u"Xiè Lüè", u"Xie Lyue"},
        ReadingCase{"ApostropheInGivenName", u"张嘉安", 0, u"Zhāng Jiā'ān", u"Zhang Jia'an"},
        ReadingCase{"ApostropheBeforeO", u"李西欧", 0, u"Lǐ Xī'ōu", u"Li Xi'ou"},
        ReadingCase{"ApostropheBeforeE", u"王天峨", 0, u"Wáng Tiān'é", u"Wang Tian'e"},
        ReadingCase{"NoApostropheAtWordStart", u"王安", 0, u"Wáng Ān", u"Wang An"},
        ReadingCase{"CapitalMarkedVowels", u"鄂尔", 0, u"È Ěr", u"E Er"},
        ReadingCase{"CapitalThirdTone", u"王矮", 0, u"Wáng Ǎi", u"Wang Ai"},
        ReadingCase{"SyllabicNasals", u"王呣嗯", 0, u"Wáng Ḿń", u"Wang Mn"},
        ReadingCase{"ToneFromFallback", u"曾子", 0, u"Zēng Zǐ", u"Zeng Zi"},
        ReadingCase{"SurnameOnly", u"单", 0, u"Shàn", u"Shan"},
        ReadingCase{"LengthBeyondName", u"单", 5, u"Shàn", u"Shan"},
        ReadingCase{"LatinGivenName", u"张Tom", 0, u"Zhāng Tom", u"Zhang Tom"},
        ReadingCase{"LatinSurname", u"Smith明", 5, u"Smith Míng", u"Smith Ming"},
        ReadingCase{"AfterPunctuation", u"张“明”", 0, u"Zhāng “Míng”", u"Zhang “Ming”"},
        ReadingCase{"AfterLatinInWord", u"张A明", 0, u"Zhāng Amíng", u"Zhang Aming"},
        ReadingCase{"NoReadingAtAll", u"Tom Lee", 0, u"Tom Lee", u"Tom Lee"},
        ReadingCase{"OutsideTheBlock", u"张\U00020000", 0, u"Zhāng \U00020000",
                    u"Zhang \U00020000"},
        ReadingCase{"Empty", u"", 0, u"", u""}),
    Tag);

class PlaceNameCases : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(PlaceNameCases, ReadsInBothStyles)
{
    const ReadingCase &c = GetParam();
    EXPECT_EQ(Utf8(PlaceNameReading(c.name, c.partLength, PinyinStyle::Marks)), Utf8(c.marks));
    EXPECT_EQ(Utf8(PlaceNameReading(c.name, c.partLength, PinyinStyle::Ascii)), Utf8(c.ascii));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceNameCases,
    ::testing::Values(
        ReadingCase{"DrawnName", u"盛又郡", 0, u"Shèngyòu Jùn", u"Shengyou Jun"},
        ReadingCase{"ApostropheInStem", u"西安府", 0, u"Xī'ān Fǔ", u"Xi'an Fu"},
        ReadingCase{"TypedLevel", u"西安自治区", 3, u"Xī'ān Zìzhìqū", u"Xi'an Zizhiqu"},
        ReadingCase{"SingleSyllableStem", u"太湖", 0, u"Tài Hú", u"Tai Hu"},
        ReadingCase{"NoApostropheAcrossWords", u"海安", 0, u"Hǎi Ān", u"Hai An"},
        ReadingCase{"UmlautStem", u"略阳", 0, u"Lüè Yáng", u"Lyue Yang"},
        ReadingCase{"UmlautLevel", u"山女国", 2, u"Shān Nǚguó", u"Shan Nyuguo"},
        ReadingCase{"SurnameCharacterNotSurname", u"单城", 0, u"Dān Chéng", u"Dan Cheng"},
        ReadingCase{"LatinStem", u"New York市", 0, u"New York Shì", u"New York Shi"},
        ReadingCase{"LevelOnly", u"郡", 0, u"Jùn", u"Jun"},
        ReadingCase{"LevelBeyondName", u"湖", 3, u"Hú", u"Hu"},
        ReadingCase{"NoReadingAtAll", u"Paris", 0, u"Paris", u"Paris"},
        ReadingCase{"Empty", u"", 0, u"", u""}),
    Tag);

TEST(PinyinStyleNamed, TakesTheTwoNamesOnly)
{
    EXPECT_EQ(PinyinStyleNamed("marks"), PinyinStyle::Marks);
    EXPECT_EQ(PinyinStyleNamed("ascii"), PinyinStyle::Ascii);
    for (const char *other : {"", "Marks", "ASCII", "marks ", "tone", "ascii=1"})
        EXPECT_FALSE(PinyinStyleNamed(other).has_value()) << other;
}

}  // namespace
}  // namespace velmora
