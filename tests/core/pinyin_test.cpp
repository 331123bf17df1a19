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
    char32_t character;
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
        CharacterCase{u'\u3007', u""},   // 〇 lies outside the block
        // Where 《通用规范汉字字典》 (2013) gives one reading, it is the reading.
        CharacterCase{U'罗', u"luó"}, CharacterCase{U'卓', u"zhuó"}, CharacterCase{U'框', u"kuàng"},
        CharacterCase{U'帧', u"zhēn"}, CharacterCase{U'怔', u"zhèng"}, CharacterCase{U'椎', u"zhuī"},
        // Of several, the customary one (《现代汉语词典》: fú only in 仿佛, pō only in 湖泊).
        CharacterCase{U'佛', u"fó"}, CharacterCase{U'泊', u"bó"},
        // Never toneless: 裳 cháng (霓裳), 地 dì.
        CharacterCase{U'裳', u"cháng"}, CharacterCase{U'地', u"dì"},
        // Characters of 《通用规范汉字表》 outside the block (extensions A and C).
        CharacterCase{U'䶮', u"yǎn"},        // 刘䶮 (《通用规范汉字字典》: yǎn)
        CharacterCase{U'\U0002B5AF', u"fǔ"}, // 𫖯, 赵孟𫖯 (《通用规范汉字字典》: fǔ)
        CharacterCase{U'\U00020C8E', u""}));  // an extension-B character no list holds

TEST(CharacterReading, TableIsCompact)
{
    EXPECT_LT(PinyinTableBytes(), 100u * 1024u);
    EXPECT_GT(PinyinTableBytes(), 2u * (0x9FFF - 0x4E00));  // a real entry for every code point
}

// --- Surnames -----------------------------------------------------------

struct SurnameCase {
    std::u16string_view surname;
    std::u16string_view marks;
    const char *source;
};

std::ostream &operator<<(std::ostream &os, const SurnameCase &c)
{
    return os << Utf8(c.surname);
}

// Surnames as the references read them. 现汉: 《现代汉语词典》 (第7版); 规范:
// 《通用规范汉字字典》 (2013); 百家姓: the compound surnames of its text.
const std::vector<SurnameCase> kSurnameCases = {
    // The pool's single surnames that read otherwise than their characters.
    {u"华", u"Huà", "现汉 Huà 姓"},
    {u"任", u"Rén", "现汉 Rén 姓"},
    {u"罗", u"Luó", "现汉 luó 姓"},
    {u"乐", u"Yuè", "现汉 Yuè 姓"},
    {u"卜", u"Bǔ", "现汉 bǔ 姓"},
    {u"纪", u"Jǐ", "现汉 Jǐ 姓"},
    {u"缪", u"Miào", "现汉 Miào 姓"},
    {u"干", u"Gān", "现汉 gān 姓"},
    {u"解", u"Xiè", "现汉 Xiè 姓"},
    {u"单", u"Shàn", "现汉 Shàn 姓"},
    {u"隗", u"Wěi", "规范 wěi 姓"},
    {u"訾", u"Zī", "现汉 Zī 姓"},
    {u"钭", u"Tǒu", "现汉 Tǒu 姓"},
    {u"宓", u"Fú", "规范 fú 姓"},
    {u"宁", u"Nìng", "现汉 nìng 姓"},
    {u"仇", u"Qiú", "现汉 Qiú 姓"},
    {u"卓", u"Zhuó", "现汉 zhuó 姓"},
    {u"翟", u"Zhái", "现汉 Zhái 姓"},
    {u"燕", u"Yān", "现汉 Yān 姓"},
    {u"都", u"Dū", "现汉 dū 姓"},
    {u"蔚", u"Yù", "现汉 Yù 姓"},
    {u"阚", u"Kàn", "现汉 Kàn 姓"},
    {u"那", u"Nā", "现汉 Nā 姓"},
    {u"曾", u"Zēng", "现汉 Zēng 姓"},
    {u"乜", u"Niè", "现汉 Niè 姓"},
    {u"葛", u"Gě", "现汉 Gě 姓"},
    {u"查", u"Zhā", "现汉 Zhā 姓"},
    {u"相", u"Xiàng", "现汉 xiàng 姓"},
    {u"盖", u"Gě", "现汉 Gě 姓; 百家姓 盖益桓公"},
    {u"逯", u"Lù", "现汉 Lù 姓; 百家姓 游竺权逯"},
    // Typed single surnames outside the pool.
    {u"朴", u"Piáo", "现汉 Piáo 姓"},
    {u"区", u"Ōu", "现汉 Ōu 姓"},
    {u"覃", u"Qín", "现汉 Qín 姓"},
    {u"召", u"Shào", "现汉 Shào 姓"},
    {u"繁", u"Pó", "现汉 Pó 姓"},
    {u"员", u"Yùn", "现汉 Yùn 姓"},
    {u"句", u"Gōu", "现汉 Gōu 姓"},
    {u"过", u"Guō", "现汉 Guō 姓"},
    {u"折", u"Shé", "现汉 Shé 姓"},
    {u"种", u"Chóng", "现汉 Chóng 姓"},
    {u"长", u"Cháng", "现汉 cháng 姓"},
    {u"肖", u"Xiāo", "现汉 Xiāo 姓"},
    // Compound surnames of the pool that read otherwise than their characters.
    {u"万俟", u"Mòqí", "现汉 Mòqí 复姓"},
    {u"诸葛", u"Zhūgě", "现汉 Zhūgě 复姓"},
    {u"尉迟", u"Yùchí", "现汉 Yùchí 复姓"},
    {u"澹台", u"Tántái", "现汉 Tántái 复姓"},
    {u"单于", u"Chányú", "现汉 Chányú 复姓"},
    {u"令狐", u"Línghú", "现汉 Línghú 复姓"},
    {u"乐正", u"Yuèzhèng", "现汉 乐 Yuè 姓"},
    // Typed compound surnames outside the pool: one word (GB/T 28039-2011 5.1).
    {u"呼延", u"Hūyán", "百家姓 呼延归海"},
    {u"西门", u"Xīmén", "百家姓 东门西门"},
    {u"南宫", u"Nángōng", "百家姓 伯赏南宫"},
    {u"钟离", u"Zhōnglí", "百家姓 钟离宇文"},
    {u"独孤", u"Dúgū", "独孤信, 周书"},
    {u"东郭", u"Dōngguō", "百家姓 东郭南门"},
    {u"百里", u"Bǎilǐ", "百家姓 段干百里"},
    {u"左丘", u"Zuǒqiū", "百家姓 梁丘左丘"},
    {u"闾丘", u"Lǘqiū", "百家姓 闾丘司徒"},
    {u"拓跋", u"Tuòbá", "现汉 拓 tuò 拓跋 复姓"},
    {u"第五", u"Dìwǔ", "百家姓 第五言福"},
};

class SurnameReadingCases : public ::testing::TestWithParam<SurnameCase> {};

TEST_P(SurnameReadingCases, SurnameAloneReadsAsSurname)
{
    const SurnameCase &c = GetParam();
    EXPECT_EQ(Utf8(PersonNameReading(c.surname, 0, PinyinStyle::Marks)), Utf8(c.marks))
        << c.source;
    EXPECT_EQ(Utf8(PersonNameReading(c.surname, c.surname.size(), PinyinStyle::Marks)),
              Utf8(c.marks))
        << c.source;
}

INSTANTIATE_TEST_SUITE_P(References, SurnameReadingCases, ::testing::ValuesIn(kSurnameCases));

// The pool surnames that the dictionaries read otherwise than their
// characters' common readings (the cases above); every other pool surname
// reads as its characters do.
constexpr std::u16string_view kPoolSinglesReadOtherwise =
    u"华任乐纪缪干解单宓宁仇翟燕都蔚那曾乜葛查相盖訾钭";
constexpr std::u16string_view kPoolCompoundsReadOtherwise = u"万俟诸葛尉迟澹台单于令狐长孙乐正";

TEST(SurnameReadings, PoolSurnamesReadOtherwiseExactlyWhereTheDictionariesSay)
{
    for (const char16_t c : pools::kSingleSurnames) {
        const std::u16string surname(1, c);
        EXPECT_EQ(FindSurnameReading(surname) != nullptr,
                  kPoolSinglesReadOtherwise.find(c) != std::u16string_view::npos)
            << Utf8(surname);
    }
    for (std::size_t i = 0; i + 1 < pools::kCompoundSurnames.size(); i += 2) {
        const std::u16string_view surname = pools::kCompoundSurnames.substr(i, 2);
        bool listed = false;
        for (std::size_t j = 0; j + 1 < kPoolCompoundsReadOtherwise.size(); j += 2)
            listed = listed || kPoolCompoundsReadOtherwise.substr(j, 2) == surname;
        EXPECT_EQ(FindSurnameReading(surname) != nullptr, listed) << Utf8(surname);
    }
}

TEST(SurnameReadings, EachEntryIsOneSurnameWithASyllableForEachCharacter)
{
    std::set<std::u16string_view> seen;
    for (const SurnameSyllables &entry : SurnameReadings()) {
        const std::string surname = Utf8(entry.surname);
        EXPECT_TRUE(seen.insert(entry.surname).second) << surname << " stands twice";
        ASSERT_TRUE(entry.surname.size() == 1 || entry.surname.size() == 2) << surname;
        EXPECT_FALSE(entry.first.empty()) << surname;
        EXPECT_EQ(entry.second.empty(), entry.surname.size() == 1) << surname;
        EXPECT_EQ(FindSurnameReading(entry.surname), &entry) << surname;
        // A single surname is listed only for a reading of its own.
        if (entry.surname.size() == 1) {
            EXPECT_NE(Utf8(entry.first), Utf8(CharacterReading(entry.surname[0]))) << surname;
        }
    }
    EXPECT_EQ(FindSurnameReading(u"王"), nullptr);
    EXPECT_EQ(FindSurnameReading(u""), nullptr);
    EXPECT_EQ(FindSurnameReading(u"西门庆"), nullptr);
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
        // 嗯 ńg as 《通用规范汉字字典》 writes it.
        ReadingCase{"SyllabicNasals", u"王呣嗯", 0, u"Wáng Ḿńg", u"Wang Mng"},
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
        ReadingCase{"Empty", u"", 0, u"", u""},

        // Given names: 兴 reads xīng in names (现汉 xīng 兴盛, 兴旺).
        ReadingCase{"XingInGivenName", u"王兴华", 0, u"Wáng Xīnghuá", u"Wang Xinghua"},
        ReadingCase{"XingAlone", u"李兴", 1, u"Lǐ Xīng", u"Li Xing"},
        // Given names read as words (现汉: 长青 chángqīng, 重阳 Chóngyáng, 冠军 guànjūn).
        ReadingCase{"GivenNameWord", u"张长青", 0, u"Zhāng Chángqīng", u"Zhang Changqing"},
        ReadingCase{"GivenNameWordTyped", u"王重阳", 1, u"Wáng Chóngyáng", u"Wang Chongyang"},
        ReadingCase{"GivenNameWordInLonger", u"李冠军明", 1, u"Lǐ Guànjūnmíng",
                    u"Li Guanjunming"},
        // A word does not give a name's character a reading names never use:
        // 发 fā 发达 not fà 头发, 行 xíng not háng, 乐 lè not yuè (现汉); 乐清 is
        // Yuèqīng only as the place (行政区划简册 乐清市 Yueqing).
        ReadingCase{"NoHairInNames", u"段生发", 0, u"Duàn Shēngfā", u"Duan Shengfa"},
        ReadingCase{"NoTradeInNames", u"欧阳行家", 2, u"Ōuyáng Xíngjiā", u"Ouyang Xingjia"},
        ReadingCase{"PlaceWordNotInName", u"许乐清", 0, u"Xǔ Lèqīng", u"Xu Leqing"},
        // Typed single surnames outside the pool (现汉 姓 entries).
        ReadingCase{"PiaoFound", u"朴志明", 0, u"Piáo Zhìmíng", u"Piao Zhiming"},
        ReadingCase{"PiaoTyped", u"朴志明", 1, u"Piáo Zhìmíng", u"Piao Zhiming"},
        ReadingCase{"OuFound", u"区明", 0, u"Ōu Míng", u"Ou Ming"},
        ReadingCase{"QinTyped", u"覃明", 1, u"Qín Míng", u"Qin Ming"},
        ReadingCase{"ShaoFound", u"召明", 0, u"Shào Míng", u"Shao Ming"},
        ReadingCase{"GeReplacesHe", u"盖明", 0, u"Gě Míng", u"Ge Ming"},
        ReadingCase{"LuReplacesDai", u"逯明", 1, u"Lù Míng", u"Lu Ming"},
        ReadingCase{"ChangSurnameXingGiven", u"长兴", 0, u"Cháng Xīng", u"Chang Xing"},
        // Typed compound surnames outside the pool: one word (GB/T 28039-2011 5.1).
        ReadingCase{"HuyanFound", u"呼延庆", 0, u"Hūyán Qìng", u"Huyan Qing"},
        ReadingCase{"HuyanTyped", u"呼延庆", 2, u"Hūyán Qìng", u"Huyan Qing"},
        ReadingCase{"XimenFound", u"西门庆", 0, u"Xīmén Qìng", u"Ximen Qing"},
        ReadingCase{"XimenTyped", u"西门庆", 2, u"Xīmén Qìng", u"Ximen Qing"},
        ReadingCase{"NangongTyped", u"南宫明", 2, u"Nángōng Míng", u"Nangong Ming"},
        ReadingCase{"ZhongliTyped", u"钟离春", 2, u"Zhōnglí Chūn", u"Zhongli Chun"},
        ReadingCase{"DuguFound", u"独孤信", 0, u"Dúgū Xìn", u"Dugu Xin"},
        ReadingCase{"DongguoTyped", u"东郭明", 2, u"Dōngguō Míng", u"Dongguo Ming"},
        ReadingCase{"BailiFound", u"百里奚", 0, u"Bǎilǐ Xī", u"Baili Xi"},
        ReadingCase{"ZuoqiuFound", u"左丘明", 0, u"Zuǒqiū Míng", u"Zuoqiu Ming"},
        ReadingCase{"LvqiuTyped", u"闾丘明", 2, u"Lǘqiū Míng", u"Lyuqiu Ming"},
        ReadingCase{"TuobaFound", u"拓跋宏", 0, u"Tuòbá Hóng", u"Tuoba Hong"},
        ReadingCase{"DiwuTyped", u"第五伦", 2, u"Dìwǔ Lún", u"Diwu Lun"},
        ReadingCase{"CompoundThenSingle", u"呼延陈明", 3, u"Hūyán-Chén Míng",
                    u"Huyan-Chen Ming"},
        ReadingCase{"TwoSinglesStayDouble", u"陈林明", 2, u"Chén-Lín Míng", u"Chen-Lin Ming"},
        ReadingCase{"TypedSurnameOfSurnameReadings", u"区覃明", 2, u"Ōu-Qín Míng",
                    u"Ou-Qin Ming"}),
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
        ReadingCase{"UmlautStem", u"略阳县", 0, u"Lüèyáng Xiàn", u"Lyueyang Xian"},
        ReadingCase{"UmlautLevel", u"山女国", 2, u"Shān Nǚguó", u"Shan Nyuguo"},
        ReadingCase{"SurnameCharacterNotSurname", u"单城", 0, u"Dān Chéng", u"Dan Cheng"},
        ReadingCase{"LatinStem", u"New York市", 0, u"New York Shì", u"New York Shi"},
        ReadingCase{"LevelOnly", u"郡", 0, u"Jùn", u"Jun"},
        ReadingCase{"LevelBeyondName", u"湖", 3, u"Hú", u"Hu"},
        ReadingCase{"NoReadingAtAll", u"Paris", 0, u"Paris", u"Paris"},
        ReadingCase{"Empty", u"", 0, u"", u""},

        // 兴 reads xīng in place names (行政区划简册: 兴国县 Xingguo, 兴安盟 Xing'an).
        ReadingCase{"Xingguo", u"兴国县", 0, u"Xīngguó Xiàn", u"Xingguo Xian"},
        ReadingCase{"Xingan", u"兴安盟", 1, u"Xīng'ān Méng", u"Xing'an Meng"},
        ReadingCase{"Xinghua", u"兴华镇", 0, u"Xīnghuá Zhèn", u"Xinghua Zhen"},
        // Stems read as words (行政区划简册: Changsha, Chongqing, Xiamen; 长安 Cháng'ān).
        ReadingCase{"Changsha", u"长沙市", 0, u"Chángshā Shì", u"Changsha Shi"},
        ReadingCase{"Changan", u"长安县", 1, u"Cháng'ān Xiàn", u"Chang'an Xian"},
        ReadingCase{"Chongqing", u"重庆市", 0, u"Chóngqìng Shì", u"Chongqing Shi"},
        ReadingCase{"Xiamen", u"厦门市", 1, u"Xiàmén Shì", u"Xiamen Shi"},
        // 行政区划简册: 长子县 Zhangzi, 六安市 Lu'an, 民乐县 Minle, 乐清市 Yueqing.
        ReadingCase{"WordBeforeNameReading", u"长子县", 0, u"Zhǎngzǐ Xiàn", u"Zhangzi Xian"},
        ReadingCase{"PlaceWordAdded", u"六安市", 0, u"Lù'ān Shì", u"Lu'an Shi"},
        ReadingCase{"PlaceWordCorrected", u"民乐县", 0, u"Mínlè Xiàn", u"Minle Xian"},
        ReadingCase{"PlaceReadingOfNameCharacter", u"乐清市", 0, u"Yuèqīng Shì",
                    u"Yueqing Shi"},
        // Typed levels and longer stems read as words too (现汉 道观 dàoguàn;
        // 行政区划简册 都江堰市 Dujiangyan).
        ReadingCase{"WordInTypedLevel", u"白云道观", 2, u"Báiyún Dàoguàn", u"Baiyun Daoguan"},
        ReadingCase{"ThreeCharacterWord", u"都江堰市", 0, u"Dūjiāngyàn Shì", u"Dujiangyan Shi"},
        // 观 as a generic part is a Taoist temple, guàn (现汉 guàn 道教的庙宇, 白云观);
        // in the proper name it keeps guān (观山湖区 Guanshanhu, 行政区划简册).
        ReadingCase{"TempleGeneric", u"白云观", 0, u"Báiyún Guàn", u"Baiyun Guan"},
        ReadingCase{"TempleGenericTyped", u"白云观", 1, u"Báiyún Guàn", u"Baiyun Guan"},
        ReadingCase{"TempleAlone", u"观", 0, u"Guàn", u"Guan"},
        ReadingCase{"GuanInStem", u"观山湖区", 0, u"Guānshānhú Qū", u"Guanshanhu Qu"}),
    Tag);

// What a writer types, read as the references read it. 现汉: 《现代汉语词典》
// (第7版); 规范: 《通用规范汉字字典》 (2013); 简册: 《中华人民共和国行政区划简册》;
// 拼写规则: 《中国地名汉语拼音字母拼写规则（汉语地名部分）》 (1984).
INSTANTIATE_TEST_SUITE_P(
    TypedText, PersonNameCases,
    ::testing::Values(
        // 规范 gives 罗 and 卓 one reading each: luó, zhuó (华罗庚, as he signed Hua Luogeng).
        ReadingCase{"LuoInGivenName", u"华罗庚", 0, u"Huà Luógēng", u"Hua Luogeng"},
        ReadingCase{"ZhuoInGivenName", u"李卓然", 0, u"Lǐ Zhuórán", u"Li Zhuoran"},
        // Given names take the sense names are built on (现汉): 少 shào 年纪轻,
        // 重 chóng (重华, 史记·五帝本纪), 曾 zēng (范曾), 为 wéi 作为, 凹 wā (贾平凹).
        ReadingCase{"Shaoqi", u"刘少奇", 0, u"Liú Shàoqí", u"Liu Shaoqi"},
        ReadingCase{"Shaohua", u"王少华", 1, u"Wáng Shàohuá", u"Wang Shaohua"},
        ReadingCase{"Chonghua", u"姚重华", 0, u"Yáo Chónghuá", u"Yao Chonghua"},
        ReadingCase{"FanZeng", u"范曾", 0, u"Fàn Zēng", u"Fan Zeng"},
        ReadingCase{"Dawei", u"王大为", 0, u"Wáng Dàwéi", u"Wang Dawei"},
        ReadingCase{"Pingwa", u"贾平凹", 0, u"Jiǎ Píngwā", u"Jia Pingwa"},
        // Never a toneless syllable: 裳 cháng (现汉 霓裳), 地 dì.
        ReadingCase{"Yunchang", u"王云裳", 0, u"Wáng Yúncháng", u"Wang Yunchang"},
        ReadingCase{"DiAlone", u"李地", 0, u"Lǐ Dì", u"Li Di"},
        // Characters outside the basic block (规范: 䶮 yǎn, 𫖯 fǔ).
        ReadingCase{"ExtensionA", u"刘䶮", 0, u"Liú Yǎn", u"Liu Yan"},
        ReadingCase{"ExtensionC", u"赵孟\U0002B5AF", 0, u"Zhào Mèngfǔ", u"Zhao Mengfu"},
        // Clans of three and four characters are one word (GB/T 28039-2011 5.1.2,
        // 现汉 爱新觉罗 Àixīnjuéluó; 那 nà in the clan names, not the surname Nā).
        ReadingCase{"Aisin", u"爱新觉罗玄烨", 0, u"Àixīnjuéluó Xuányè", u"Aixinjueluo Xuanye"},
        ReadingCase{"AisinTyped", u"爱新觉罗玄烨", 4, u"Àixīnjuéluó Xuányè", u"Aixinjueluo Xuanye"},
        ReadingCase{"Niohuru", u"钮祜禄氏", 3, u"Niǔhùlù Shì", u"Niuhulu Shi"},
        ReadingCase{"Yehenara", u"叶赫那拉杏贞", 4, u"Yèhènàlā Xìngzhēn", u"Yehenala Xingzhen"},
        ReadingCase{"Ashina", u"阿史那社尔", 3, u"Āshǐnà Shè'ěr", u"Ashina She'er"},
        // Two characters that are one surname, not two (晋书 秃发乌孤, 周书 贺拔岳):
        // no hyphen, which only joins two surnames (GB/T 28039-2011 5.1.3: 陈林).
        ReadingCase{"Tufa", u"秃发乌孤", 2, u"Tūfà Wūgū", u"Tufa Wugu"},
        ReadingCase{"Heba", u"贺拔岳", 2, u"Hèbá Yuè", u"Heba Yue"},
        ReadingCase{"NotTwoSurnames", u"贺若弼", 2, u"Hèruò Bì", u"Heruo Bi"},
        ReadingCase{"TwoSurnames", u"陈林明", 2, u"Chén-Lín Míng", u"Chen-Lin Ming"}),
    Tag);

INSTANTIATE_TEST_SUITE_P(
    TypedText, PlaceNameCases,
    ::testing::Values(
        // 汨罗市 Miluo (简册); 罗 luó (规范).
        ReadingCase{"Miluo", u"汨罗市", 0, u"Mìluó Shì", u"Miluo Shi"},
        // 阳 and 阴 are part of the name (拼写规则; 简册 洛阳 Luoyang, 江阴 Jiangyin),
        // drawn or typed.
        ReadingCase{"DrawnYang", u"剑风阳", 0, u"Jiànfēngyáng", u"Jianfengyang"},
        ReadingCase{"DrawnYin", u"江阴", 0, u"Jiāngyīn", u"Jiangyin"},
        ReadingCase{"TypedYang", u"洛阳", 1, u"Luòyáng", u"Luoyang"},
        ReadingCase{"YangThroughWord", u"涡阳", 1, u"Guōyáng", u"Guoyang"},  // 简册 涡阳县 Guoyang
        // A typed generic part: each people's name apart (简册 延边朝鲜族自治州
        // Yanbian Chaoxianzu Zizhizhou; 香港特别行政区 Xianggang Tebie Xingzhengqu).
        ReadingCase{"Autonomous", u"延边朝鲜族自治州", 6, u"Yánbiān Cháoxiǎnzú Zìzhìzhōu",
                    u"Yanbian Chaoxianzu Zizhizhou"},
        ReadingCase{"TwoPeoples", u"长阳土家族苗族自治县", 8, u"Chángyáng Tǔjiāzú Miáozú Zìzhìxiàn",
                    u"Changyang Tujiazu Miaozu Zizhixian"},
        ReadingCase{"SpecialRegion", u"香港特别行政区", 5, u"Xiānggǎng Tèbié Xíngzhèngqū",
                    u"Xianggang Tebie Xingzhengqu"},
        // Pool stems read as words (现汉 绿林 lùlín; 寻 xún, 思 sī).
        ReadingCase{"Lulin", u"绿林县", 0, u"Lùlín Xiàn", u"Lulin Xian"},
        ReadingCase{"Xunsi", u"寻思郡", 0, u"Xúnsī Jùn", u"Xunsi Jun"}),
    Tag);

// Real places as a writer types them: the proper name and its level. Each
// row gives its source; 简册 is 《中华人民共和国行政区划简册》, whose romanised
// form is the expected plain reading, with the tones of 现汉 (《现代汉语词典》
// 第7版) or 通用规范 (《通用规范汉字字典》).
class RealPlaceCases : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(RealPlaceCases, ReadAsThePlaceIsCalled)
{
    const ReadingCase &c = GetParam();
    EXPECT_EQ(Utf8(PlaceNameReading(c.name, c.partLength, PinyinStyle::Marks)), Utf8(c.marks));
    EXPECT_EQ(Utf8(PlaceNameReading(c.name, c.partLength, PinyinStyle::Ascii)), Utf8(c.ascii));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealPlaceCases,
    ::testing::Values(
        // The first character reads as in this place only.
        ReadingCase{"Guoyang", u"涡阳县", 1, u"Guōyáng Xiàn", u"Guoyang Xian"},  // 简册 Guoyang
        ReadingCase{"Laoting", u"乐亭县", 1, u"Làotíng Xiàn", u"Laoting Xian"},  // 简册 Laoting
        ReadingCase{"Luhe", u"六合区", 1, u"Lùhé Qū", u"Luhe Qu"},  // 简册 Luhe
        ReadingCase{"Shifang", u"什邡市", 1, u"Shífāng Shì", u"Shifang Shi"},  // 简册 Shifang
        ReadingCase{"Renqiu", u"任丘市", 1, u"Rénqiū Shì", u"Renqiu Shi"},  // 现汉 任 Rén
        ReadingCase{"Renze", u"任泽区", 1, u"Rénzé Qū", u"Renze Qu"},  // 现汉 任 Rén 任县
        ReadingCase{"Panyu", u"番禺区", 1, u"Pānyú Qū", u"Panyu Qu"},  // 简册 Panyu
        ReadingCase{"Yanshan", u"铅山县", 1, u"Yánshān Xiàn", u"Yanshan Xian"},  // 简册 Yanshan
        ReadingCase{"Zongyang", u"枞阳县", 1, u"Zōngyáng Xiàn", u"Zongyang Xian"},  // 简册 Zongyang
        ReadingCase{"Qianwei", u"犍为县", 1, u"Qiánwéi Xiàn", u"Qianwei Xian"},  // 简册 Qianwei
        ReadingCase{"Huayin", u"华阴市", 1, u"Huàyīn Shì", u"Huayin Shi"},  // 通用规范 华 huà 华山
        ReadingCase{"Shaoling", u"召陵区", 1, u"Shàolíng Qū", u"Shaoling Qu"},  // 通用规范 召 shào
        ReadingCase{"Biyang", u"泌阳县", 1, u"Bìyáng Xiàn", u"Biyang Xian"},  // 简册 Biyang
        ReadingCase{"Xingyang", u"荥阳市", 1, u"Xíngyáng Shì", u"Xingyang Shi"},  // 简册 Xingyang
        ReadingCase{"Zhashui", u"柞水县", 1, u"Zhàshuǐ Xiàn", u"Zhashui Xian"},  // 简册 Zhashui
        ReadingCase{"Luohe", u"漯河市", 1, u"Luòhé Shì", u"Luohe Shi"},  // 简册 Luohe
        ReadingCase{"Mianchi", u"渑池县", 1, u"Miǎnchí Xiàn", u"Mianchi Xian"},  // 简册 Mianchi
        ReadingCase{"Botou", u"泊头市", 1, u"Bótóu Shì", u"Botou Shi"},  // 现汉 泊 bó 停泊
        ReadingCase{"Fogang", u"佛冈县", 1, u"Fógāng Xiàn", u"Fogang Xian"},  // 通用规范 佛 fó
        // The second character.
        ReadingCase{"Minhang", u"闵行区", 1, u"Mǐnháng Qū", u"Minhang Qu"},  // 通用规范 行 háng
        ReadingCase{"Muling", u"穆棱市", 1, u"Mùlíng Shì", u"Muling Shi"},  // 简册 Muling
        ReadingCase{"Huangpu", u"黄埔区", 1, u"Huángpǔ Qū", u"Huangpu Qu"},  // 通用规范 埔 pǔ
        ReadingCase{"Miluo", u"汨罗市", 1, u"Mìluó Shì", u"Miluo Shi"},  // 通用规范 罗 luó
        ReadingCase{"Wubu", u"吴堡县", 1, u"Wúbǔ Xiàn", u"Wubu Xian"},  // 现汉 堡 bǔ 吴堡
        ReadingCase{"Baoying", u"宝应县", 1, u"Bǎoyìng Xiàn", u"Baoying Xian"},  // 简册 Baoying
        ReadingCase{"Baodi", u"宝坻区", 1, u"Bǎodǐ Qū", u"Baodi Qu"},  // 简册 Baodi
        ReadingCase{"Dongguan", u"东莞市", 1, u"Dōngguǎn Shì", u"Dongguan Shi"},  // 简册 Dongguan
        ReadingCase{"Donge", u"东阿县", 1, u"Dōng'ē Xiàn", u"Dong'e Xian"},  // 简册 Dong'e
        ReadingCase{"Doumen", u"斗门区", 1, u"Dǒumén Qū", u"Doumen Qu"},  // 通用规范 斗 dǒu
        ReadingCase{"Langzhong", u"阆中市", 1, u"Làngzhōng Shì", u"Langzhong Shi"},  // 通用规范 阆 làng
        ReadingCase{"Duyun", u"都匀市", 1, u"Dūyún Shì", u"Duyun Shi"},  // 现汉 都 dū
        ReadingCase{"Ningdu", u"宁都县", 1, u"Níngdū Xiàn", u"Ningdu Xian"},  // 现汉 都 dū
        ReadingCase{"Duan", u"都安县", 1, u"Dū'ān Xiàn", u"Du'an Xian"},  // 现汉 都 dū
        // The dictionary's word is another word, wrong for the place.
        ReadingCase{"Ledu", u"乐都区", 1, u"Lèdū Qū", u"Ledu Qu"},  // 现汉 都 dū
        ReadingCase{"Dacheng", u"大城县", 1, u"Dàchéng Xiàn", u"Dacheng Xian"},  // 简册 Dacheng
        ReadingCase{"Minle", u"民乐县", 1, u"Mínlè Xiàn", u"Minle Xian"},  // 通用规范 乐 lè
        // Three characters, a town each.
        ReadingCase{"Xushuguan", u"浒墅关镇", 1, u"Xǔshùguān Zhèn", u"Xushuguan Zhen"},  // 通用规范 浒 xǔ
        ReadingCase{"Chaigoubu", u"柴沟堡镇", 1, u"Cháigōubǔ Zhèn", u"Chaigoubu Zhen"},  // 通用规范 堡 bǔ
        ReadingCase{"Shilipu", u"十里堡镇", 1, u"Shílǐpù Zhèn", u"Shilipu Zhen"},  // 通用规范 堡 pù
        ReadingCase{"Benchai", u"栟茶镇", 1, u"Bēnchá Zhèn", u"Bencha Zhen"},  // 通用规范 栟 bēn
        ReadingCase{"Luzhi", u"甪直镇", 1, u"Lùzhí Zhèn", u"Luzhi Zhen"},  // 通用规范 甪 lù
        ReadingCase{"Xinzhuang", u"莘庄镇", 1, u"Xīnzhuāng Zhèn", u"Xinzhuang Zhen"},  // 通用规范 莘 xīn
        // Outside those words the characters keep their common reading.
        ReadingCase{"Huarong", u"华容县", 1, u"Huáróng Xiàn", u"Huarong Xian"},  // 简册 Huarong
        ReadingCase{"Liupanshui", u"六盘水市", 1, u"Liùpánshuǐ Shì", u"Liupanshui Shi"}),  // 简册
    Tag);

// A one-character county reads as its county does (单县 Shàn Xiàn), the
// character being typed alone before its 县. 简册 gives the plain form of
// each (任县 and 华县 in the editions before they became 任泽区 and 华州区),
// 现汉 the tone.
TEST(PlaceNameReading, OneCharacterCountiesReadAsTheirCounty)
{
    struct County {
        std::u16string_view name;
        std::u16string_view marks;
        std::u16string_view ascii;
    };
    for (const County &c : {County{u"单县", u"Shàn Xiàn", u"Shan Xian"},  // 山东
                            County{u"任县", u"Rén Xiàn", u"Ren Xian"},  // 河北
                            County{u"蔚县", u"Yù Xiàn", u"Yu Xian"},  // 河北
                            County{u"蠡县", u"Lǐ Xiàn", u"Li Xian"},  // 河北
                            County{u"应县", u"Yìng Xiàn", u"Ying Xian"},  // 山西
                            County{u"盂县", u"Yú Xiàn", u"Yu Xian"},  // 山西
                            County{u"歙县", u"Shè Xiàn", u"She Xian"},  // 安徽
                            County{u"莘县", u"Shēn Xiàn", u"Shen Xian"},  // 山东
                            County{u"冠县", u"Guàn Xiàn", u"Guan Xian"},  // 山东
                            County{u"浚县", u"Xùn Xiàn", u"Xun Xian"},  // 河南
                            County{u"郏县", u"Jiá Xiàn", u"Jia Xian"},  // 河南
                            County{u"华县", u"Huà Xiàn", u"Hua Xian"}}) {  // 陕西, 今华州区
        EXPECT_EQ(Utf8(PlaceNameReading(c.name, 1, PinyinStyle::Marks)), Utf8(c.marks))
            << Utf8(c.name);
        EXPECT_EQ(Utf8(PlaceNameReading(c.name, 1, PinyinStyle::Ascii)), Utf8(c.ascii));
    }
}

// --- Traditional characters ----------------------------------------------

// Names as Traditional texts write them, each read as its Simplified form
// is. The name's source is given; the reading is that of the references
// above (现汉, 规范, GB/T 28039-2011).
INSTANTIATE_TEST_SUITE_P(
    Traditional, PersonNameCases,
    ::testing::Values(
        // 《宋史·歐陽修傳》: the compound surname 歐陽, not two surnames.
        ReadingCase{"OuyangXiu", u"歐陽修", 0, u"Ōuyáng Xiū", u"Ouyang Xiu"},
        ReadingCase{"OuyangXiuTyped", u"歐陽修", 1, u"Ōu Yángxiū", u"Ou Yangxiu"},
        // 《舊唐書·單雄信傳》: 單 as a surname is Shàn (现汉 单 Shàn, 姓).
        ReadingCase{"ShanXiongxin", u"單雄信", 0, u"Shàn Xióngxìn", u"Shan Xiongxin"},
        // 《列女傳·齊鍾離春》: 鍾離 the compound 钟离.
        ReadingCase{"ZhongliChun", u"鍾離春", 0, u"Zhōnglí Chūn", u"Zhongli Chun"},
        // 《三國志·蜀書·諸葛亮傳》.
        ReadingCase{"ZhugeLiang", u"諸葛亮", 0, u"Zhūgě Liàng", u"Zhuge Liang"},
        // 《漢書·司馬遷傳》.
        ReadingCase{"SimaQian", u"司馬遷", 0, u"Sīmǎ Qiān", u"Sima Qian"},
        // 《宋史·范仲淹傳》: 范 is the surname in both forms, never 範.
        ReadingCase{"FanZhongyan", u"范仲淹", 0, u"Fàn Zhòngyān", u"Fan Zhongyan"},
        // 《宋史·萬俟卨傳》: 万俟 Mòqí (现汉).
        ReadingCase{"MoqiXie", u"萬俟卨", 0, u"Mòqí Xiè", u"Moqi Xie"},
        // 《舊唐書·長孫無忌傳》: 长孙 Zhǎngsūn (现汉).
        ReadingCase{"ZhangsunWuji", u"長孫無忌", 0, u"Zhǎngsūn Wújì", u"Zhangsun Wuji"},
        // 《舊唐書·尉遲敬德傳》 (尉遲恭): 尉迟 Yùchí (现汉).
        ReadingCase{"YuchiGong", u"尉遲恭", 0, u"Yùchí Gōng", u"Yuchi Gong"},
        // 《舊唐書·魏徵傳》: 魏征 in Simplified texts.
        ReadingCase{"WeiZheng", u"魏徵", 0, u"Wèi Zhēng", u"Wei Zheng"},
        // 《明史·于謙傳》: the surname 于 stays 于.
        ReadingCase{"YuQian", u"于謙", 0, u"Yú Qiān", u"Yu Qian"},
        // 《三國志·魏書·夏侯惇傳》.
        ReadingCase{"XiahouDun", u"夏侯惇", 0, u"Xiàhóu Dūn", u"Xiahou Dun"},
        // 《清史稿·聖祖本紀》: the clan 愛新覺羅 one word.
        ReadingCase{"AisinXuanye", u"愛新覺羅玄燁", 0, u"Àixīnjuéluó Xuányè",
                    u"Aixinjueluo Xuanye"},
        // 《清史稿·孝欽顯皇后傳》 (葉赫那拉氏).
        ReadingCase{"YehenaraShi", u"葉赫那拉氏", 4, u"Yèhènàlā Shì", u"Yehenala Shi"},
        // 《清史稿·康有為傳》, in the form OpenCC writes (爲) and Taiwan's (為):
        // 为 wéi 作为, the sense names are built on (现汉).
        ReadingCase{"KangYouwei", u"康有爲", 0, u"Kāng Yǒuwéi", u"Kang Youwei"},
        ReadingCase{"KangYouweiTaiwan", u"康有為", 0, u"Kāng Yǒuwéi", u"Kang Youwei"},
        // 《元史·趙孟頫傳》: 頫 is 𫖯 fǔ (规范), outside the Basic Multilingual
        // Plane, so the fold is longer in code units than the name typed.
        ReadingCase{"ZhaoMengfu", u"趙孟頫", 0, u"Zhào Mèngfǔ", u"Zhao Mengfu"},
        ReadingCase{"ZhaoMengfuTyped", u"趙孟頫", 1, u"Zhào Mèngfǔ", u"Zhao Mengfu"},
        ReadingCase{"SurnamePartFoldsLonger", u"孟頫明", 2, u"Mèngfǔ Míng", u"Mengfu Ming"}),
    Tag);

INSTANTIATE_TEST_SUITE_P(
    Traditional, PlaceNameCases,
    ::testing::Values(
        // 简册 长沙市 Changsha: 長 is cháng here, not zhǎng.
        ReadingCase{"Changsha", u"長沙市", 0, u"Chángshā Shì", u"Changsha Shi"},
        // 简册 长子县 Zhangzi: the word table's 长子 Zhǎngzǐ.
        ReadingCase{"Zhangzi", u"長子縣", 0, u"Zhǎngzǐ Xiàn", u"Zhangzi Xian"},
        // 简册 厦门市 Xiamen.
        ReadingCase{"Xiamen", u"廈門市", 0, u"Xiàmén Shì", u"Xiamen Shi"},
        // 简册 单县 Shan Xian: the county, not the common 单 dān.
        ReadingCase{"ShanXian", u"單縣", 0, u"Shàn Xiàn", u"Shan Xian"},
        // 简册 洛阳市 Luoyang: 陽 as 阳, part of the proper name.
        ReadingCase{"Luoyang", u"洛陽", 0, u"Luòyáng", u"Luoyang"},
        // 北京白雲觀: 观 Guàn, a Taoist temple (现汉).
        ReadingCase{"Baiyunguan", u"白雲觀", 0, u"Báiyún Guàn", u"Baiyun Guan"},
        // 简册 延边朝鲜族自治州 Yanbian Chaoxianzu Zizhizhou.
        ReadingCase{"Yanbian", u"延邊朝鮮族自治州", 6, u"Yánbiān Cháoxiǎnzú Zìzhìzhōu",
                    u"Yanbian Chaoxianzu Zizhizhou"},
        // 鄩, a town of Zhou (《左傳·昭公二十三年》: 郊、鄩潰), is 𬩽 xún (规范),
        // two code units folded; here with a level, the last character
        // unless typed otherwise.
        ReadingCase{"XunAlone", u"鄩", 0, u"Xún", u"Xun"},
        ReadingCase{"XunCheng", u"鄩城", 0, u"Xún Chéng", u"Xun Cheng"},
        ReadingCase{"XunChengTyped", u"鄩城", 2, u"Xúnchéng", u"Xuncheng"},
        ReadingCase{"XunChengLevelTyped", u"明鄩城", 2, u"Míng Xúnchéng", u"Ming Xuncheng"},
        // 香港特別行政區 (Hong Kong's own form): 简册 Xianggang Tebie Xingzhengqu.
        ReadingCase{"HongKong", u"香港特別行政區", 5, u"Xiānggǎng Tèbié Xíngzhèngqū",
                    u"Xianggang Tebie Xingzhengqu"}),
    Tag);

TEST(CharacterReading, ATraditionalCharacterReadsAsItsSimplifiedForm)
{
    // Unihan alone gives 長 zhǎng and 於 yū; they read as 长 cháng and 于 yú.
    EXPECT_EQ(Utf8(CharacterReading(U'長')), "cháng");
    EXPECT_EQ(Utf8(CharacterReading(U'於')), "yú");
    EXPECT_EQ(Utf8(CharacterReading(U'單')), "dān");
    // Standard characters of their own keep their reading.
    EXPECT_EQ(Utf8(CharacterReading(U'乾')), "qián");
    EXPECT_EQ(Utf8(CharacterReading(U'著')), "zhù");
}

TEST(FindSurnameLength, CountsTraditionalSurnamesAsTheirSimplifiedForms)
{
    EXPECT_EQ(FindSurnameLength(u"歐陽修"), 2u);
    EXPECT_EQ(FindSurnameLength(u"鍾離春"), 2u);
    EXPECT_EQ(FindSurnameLength(u"單于明"), 2u);
    EXPECT_EQ(FindSurnameLength(u"愛新覺羅玄燁"), 4u);
    EXPECT_EQ(FindSurnameLength(u"葉赫那拉氏"), 4u);
    EXPECT_EQ(FindSurnameLength(u"單雄信"), 1u);
    // In units of the name as typed, though 鄩 folds to two (𬩽).
    EXPECT_EQ(FindSurnameLength(u"鄩明"), 1u);
    EXPECT_EQ(FindSurnameLength(u"𬩽明"), 2u);
}

TEST(PinyinStyleNamed, TakesTheTwoNamesOnly)
{
    EXPECT_EQ(PinyinStyleNamed("marks"), PinyinStyle::Marks);
    EXPECT_EQ(PinyinStyleNamed("ascii"), PinyinStyle::Ascii);
    for (const char *other : {"", "Marks", "ASCII", "marks ", "tone", "ascii=1"})
        EXPECT_FALSE(PinyinStyleNamed(other).has_value()) << other;
}

}  // namespace
}  // namespace velmora
