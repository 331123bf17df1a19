#include "core/pinyin_surnames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace velmora {

namespace {

// Each reading checked against the dictionary named beside it: 《现代汉语词典》
// (第7版) or 《通用规范汉字字典》 (2013). Where a surname reading is given by
// page, it is the entry of the 1983 《现代汉语词典》 that Unihan's kXHC1983
// field points to, so it can be looked up there. A one-character surname
// missing here reads as its character's common reading, which was compared
// with these dictionaries and found to agree (逯 Lù among them).
constexpr SurnameSyllables kSurnames[] = {
    // One character, of the pool.
    {u"华", u"huà", {}},    // 《现代汉语词典》: Huà, 姓
    {u"任", u"rén", {}},    // 《现代汉语词典》: Rén, 姓
    {u"乐", u"yuè", {}},    // 《现代汉语词典》: Yuè, 姓 (乐毅); it lists Lè as a rarer surname
    {u"纪", u"jǐ", {}},     // 《现代汉语词典》: Jǐ, 姓
    {u"缪", u"miào", {}},   // 《现代汉语词典》: Miào, 姓
    {u"干", u"gān", {}},    // 《现代汉语词典》: gān ... 姓
    {u"解", u"xiè", {}},    // 《现代汉语词典》: Xiè, 姓
    {u"单", u"shàn", {}},   // 《现代汉语词典》: Shàn, 姓
    {u"宓", u"fú", {}},     // 《通用规范汉字字典》: fú, 姓
    {u"宁", u"nìng", {}},   // 《现代汉语词典》: nìng ... 姓
    {u"仇", u"qiú", {}},    // 《现代汉语词典》: Qiú, 姓
    {u"翟", u"zhái", {}},   // 《现代汉语词典》: Zhái, 姓
    {u"燕", u"yān", {}},    // 《现代汉语词典》: Yān, 姓
    {u"都", u"dū", {}},     // 《现代汉语词典》: dū ... 姓
    {u"蔚", u"yù", {}},     // 《现代汉语词典》: Yù, 姓
    {u"那", u"nā", {}},     // 《现代汉语词典》: Nā, 姓
    {u"曾", u"zēng", {}},   // 《现代汉语词典》: Zēng, 姓
    {u"乜", u"niè", {}},    // 《现代汉语词典》: Niè, 姓
    {u"葛", u"gě", {}},     // 《现代汉语词典》: Gě, 姓
    {u"查", u"zhā", {}},    // 《现代汉语词典》: Zhā, 姓
    {u"盖", u"gě", {}},     // 《现代汉语词典》: Gě, 姓 (1983: p. 373); 百家姓 "盖益桓公"
    {u"相", u"xiàng", {}},  // 《现代汉语词典》: xiàng ... 姓 (1983: p. 1260)
    {u"訾", u"zī", {}},     // 《现代汉语词典》: Zī, 姓 (the standard dictionary's one reading is zǐ, 诋毁)
    {u"钭", u"tǒu", {}},    // 《现代汉语词典》: Tǒu, 姓 (the standard dictionary's one reading is dǒu)

    // One character, outside the pool.
    {u"朴", u"piáo", {}},   // 《现代汉语词典》: Piáo, 姓 (1983: p. 874)
    {u"区", u"ōu", {}},     // 《现代汉语词典》: Ōu, 姓 (1983: p. 845)
    {u"覃", u"qín", {}},    // 《现代汉语词典》: Qín, 姓 (1983: p. 927)
    {u"召", u"shào", {}},   // 《现代汉语词典》: Shào, 姓 (1983: p. 1009)
    {u"繁", u"pó", {}},     // 《现代汉语词典》: Pó, 姓 (1983: p. 884)
    {u"员", u"yùn", {}},    // 《现代汉语词典》: Yùn, 姓 (1983: p. 1434)
    {u"句", u"gōu", {}},    // 《现代汉语词典》: Gōu, 姓 (1983: p. 389)
    {u"过", u"guō", {}},    // 《现代汉语词典》: Guō, 姓 (1983: p. 422)
    {u"折", u"shé", {}},    // 《现代汉语词典》: Shé, 姓 (1983: p. 1010)
    {u"肖", u"xiāo", {}},   // 《现代汉语词典》: Xiāo, 姓 (1983: p. 1262)
    {u"薄", u"bó", {}},     // 《现代汉语词典》: bó ... 姓 (1983: p. 83)
    {u"於", u"yū", {}},     // 《现代汉语词典》: Yū, 姓 (1983: p. 1406)
    {u"秘", u"bì", {}},     // 《现代汉语词典》: Bì, 姓 (1983: p. 59)
    {u"种", u"chóng", {}},  // 《现代汉语词典》: Chóng, 姓 (1983: p. 149)
    {u"洗", u"xiǎn", {}},   // 《现代汉语词典》: Xiǎn, 姓 (1983: p. 1249)
    {u"祭", u"zhài", {}},   // 《现代汉语词典》: Zhài, 周朝国名; 姓 (1983: p. 1450)
    {u"炅", u"guì", {}},    // 《现代汉语词典》: Guì, 姓 (1983: p. 420)
    {u"粘", u"nián", {}},   // 《现代汉语词典》: Nián, 姓 (1983: p. 829)
    {u"郇", u"xún", {}},    // 《现代汉语词典》: Xún, 姓 (1983: p. 1314)
    {u"占", u"zhān", {}},   // 《现代汉语词典》: zhān ... 姓 (1983: p. 1450)
    {u"撒", u"sǎ", {}},     // 《现代汉语词典》: sǎ ... 姓 (1983: p. 980)
    {u"哈", u"hǎ", {}},     // 《现代汉语词典》: Hǎ, 姓 (1983: p. 431)

    // Two characters of the pool, read otherwise than their characters.
    {u"万俟", u"mò", u"qí"},     // 《现代汉语词典》: Mòqí, 复姓
    {u"诸葛", u"zhū", u"gě"},    // 《现代汉语词典》: Zhūgě, 复姓
    {u"尉迟", u"yù", u"chí"},    // 《现代汉语词典》: Yùchí, 复姓
    {u"澹台", u"tán", u"tái"},   // 《现代汉语词典》: Tántái, 复姓
    {u"单于", u"chán", u"yú"},   // 《现代汉语词典》: Chányú, 复姓
    {u"令狐", u"líng", u"hú"},   // 《现代汉语词典》: Línghú, 复姓
    {u"长孙", u"zhǎng", u"sūn"},  // 《现代汉语词典》: Zhǎngsūn, 复姓 (长孙无忌)
    {u"乐正", u"yuè", u"zhèng"}, // 《现代汉语词典》: 乐 Yuè, 姓; the compound keeps it (乐正子春)

    // Two characters outside the pool: the compound surnames of the 百家姓
    // (its closing lines also pair single surnames, 晋楚, 闫法, 岳帅 …, which
    // are not compounds and are left out) ...
    {u"钟离", u"zhōng", u"lí"},    // 百家姓 "钟离宇文" (the pool has 徐离 in its place)
    {u"鲜于", u"xiān", u"yú"},     // 百家姓 "慕容鲜于"
    {u"闾丘", u"lǘ", u"qiū"},      // 百家姓 "闾丘司徒"
    {u"壤驷", u"rǎng", u"sì"},     // 百家姓 "壤驷公良"
    {u"公良", u"gōng", u"liáng"},  // 百家姓 "壤驷公良"
    {u"拓跋", u"tuò", u"bá"},      // 百家姓 "拓跋夹谷"; 《现代汉语词典》: 拓 tuò ... 拓跋, 复姓
    {u"夹谷", u"jiá", u"gǔ"},      // 百家姓 "拓跋夹谷"; 《现代汉语词典》: 夹 jiá (1983: p. 541),
                                    // named after the place 夹谷 of 《左传·定公十年》
    {u"宰父", u"zǎi", u"fǔ"},      // 百家姓 "宰父谷梁"; 《现代汉语词典》: 父 fǔ, 古代对男子的美称
    {u"谷梁", u"gǔ", u"liáng"},    // 百家姓 "宰父谷梁" (谷梁赤, 《春秋谷梁传》)
    {u"段干", u"duàn", u"gān"},    // 百家姓 "段干百里"; 干 as the surname reads (《现代汉语词典》: Gān, 姓)
    {u"百里", u"bǎi", u"lǐ"},      // 百家姓 "段干百里" (百里奚)
    {u"东郭", u"dōng", u"guō"},    // 百家姓 "东郭南门"
    {u"南门", u"nán", u"mén"},     // 百家姓 "东郭南门"
    {u"呼延", u"hū", u"yán"},      // 百家姓 "呼延归海"
    {u"归海", u"guī", u"hǎi"},     // 百家姓 "呼延归海"
    {u"羊舌", u"yáng", u"shé"},    // 百家姓 "羊舌微生"
    {u"微生", u"wēi", u"shēng"},   // 百家姓 "羊舌微生"
    {u"梁丘", u"liáng", u"qiū"},   // 百家姓 "梁丘左丘"
    {u"左丘", u"zuǒ", u"qiū"},     // 百家姓 "梁丘左丘" (左丘明)
    {u"东门", u"dōng", u"mén"},    // 百家姓 "东门西门"
    {u"西门", u"xī", u"mén"},      // 百家姓 "东门西门"
    {u"商牟", u"shāng", u"móu"},   // 百家姓 "商牟佘佴"
    {u"伯赏", u"bó", u"shǎng"},    // 百家姓 "伯赏南宫"
    {u"南宫", u"nán", u"gōng"},    // 百家姓 "伯赏南宫"
    {u"第五", u"dì", u"wǔ"},       // 百家姓 "第五言福"

    // ... and others known from the histories.
    {u"独孤", u"dú", u"gū"},       // 独孤信, 《周书》
    {u"贺兰", u"hè", u"lán"},      // 贺兰敏之, 《旧唐书》
    {u"完颜", u"wán", u"yán"},     // 完颜阿骨打, 《金史》
    {u"耶律", u"yē", u"lǜ"},       // 耶律阿保机, 《辽史》; 《现代汉语词典》: 耶 yē
    {u"太史", u"tài", u"shǐ"},     // 太史慈, 《三国志》
    {u"公输", u"gōng", u"shū"},    // 公输班, 《墨子》
    {u"尔朱", u"ěr", u"zhū"},      // 尔朱荣, 《魏书》
    {u"斛律", u"hú", u"lǜ"},       // 斛律光, 《北齐书》
    {u"乞伏", u"qǐ", u"fú"},       // 乞伏国仁, 《晋书》
    {u"沮渠", u"jǔ", u"qú"},       // 沮渠蒙逊, 《晋书》
    {u"纳兰", u"nà", u"lán"},      // 纳兰性德, 《清史稿》
    {u"秃发", u"tū", u"fà"},       // 秃发乌孤, 《晋书》; 《现代汉语词典》: 发 fà 头发 (the clan's
                                    // name, "bald hair", in 《魏书·源贺传》)
    {u"贺拔", u"hè", u"bá"},       // 贺拔岳, 《周书》
    {u"富察", u"fù", u"chá"},      // 富察氏, 《清史稿·后妃传》
    {u"佟佳", u"tóng", u"jiā"},    // 佟佳氏, 《清史稿·后妃传》
};

// Three and four characters: the clans of the histories, each one word.
constexpr LongSurname kLongSurnames[] = {
    {u"爱新觉罗", {u"ài", u"xīn", u"jué", u"luó"}},  // 《清史稿》; 《现代汉语词典》: 爱新觉罗 Àixīnjuéluó
    {u"叶赫那拉", {u"yè", u"hè", u"nà", u"lā"}},    // 《清史稿·后妃传》; 《现代汉语词典》: 那 Nà ... 叶赫那拉
    {u"乌拉那拉", {u"wū", u"lā", u"nà", u"lā"}},    // 《清史稿·后妃传》; 那 nà as in 叶赫那拉
    {u"钮祜禄", {u"niǔ", u"hù", u"lù"}},            // 《清史稿·后妃传》; 《通用规范汉字字典》: 祜 hù
    {u"瓜尔佳", {u"guā", u"ěr", u"jiā"}},           // 《清史稿》
    {u"赫舍里", {u"hè", u"shè", u"lǐ"}},            // 《清史稿·后妃传》; 舍 shè as 赫舍里氏 is read
    {u"阿史那", {u"ā", u"shǐ", u"nà"}},             // 阿史那社尔, 《旧唐书》; 那 nà, not the surname Nā
    {u"步六孤", {u"bù", u"liù", u"gū"}},            // 《魏书·官氏志》: 步六孤氏, 后改为陆氏
};

// A surname of one or two characters as one number, its code units one
// after the other; 0 for any other text, which no entry has.
std::uint32_t Key(std::u16string_view surname)
{
    if (surname.size() == 1)
        return surname[0];
    if (surname.size() == 2 && surname[0] != 0)
        return std::uint32_t{surname[0]} << 16 | surname[1];
    return 0;
}

struct SortedSurnames {
    std::array<std::uint32_t, std::size(kSurnames)> keys{};
    std::array<const SurnameSyllables *, std::size(kSurnames)> entries{};
};

// The table in the order of its keys, for a binary search: a name's reading
// looks up its surname up to three times.
const SortedSurnames &Sorted()
{
    static const SortedSurnames sorted = [] {
        std::array<const SurnameSyllables *, std::size(kSurnames)> entries{};
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = &kSurnames[i];
        std::sort(entries.begin(), entries.end(),
                  [](const SurnameSyllables *a, const SurnameSyllables *b) {
                      return Key(a->surname) < Key(b->surname);
                  });
        SortedSurnames result;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            result.keys[i] = Key(entries[i]->surname);
            result.entries[i] = entries[i];
        }
        return result;
    }();
    return sorted;
}

}  // namespace

const LongSurname *FindLongSurnameAtStart(std::u16string_view name)
{
    // Only a name of three characters or more can hold one.
    if (name.size() < 3)
        return nullptr;
    const LongSurname *found = nullptr;
    for (const LongSurname &entry : kLongSurnames)
        if (name.starts_with(entry.surname) && (!found || entry.surname.size() > found->surname.size()))
            found = &entry;
    return found;
}

std::span<const SurnameSyllables> SurnameReadings()
{
    return kSurnames;
}

const SurnameSyllables *FindSurnameReading(std::u16string_view surname)
{
    const std::uint32_t key = Key(surname);
    const SortedSurnames &sorted = Sorted();
    // A binary search that steps by arithmetic, not by a branch: the
    // surnames of names come in no order a branch could learn.
    std::size_t first = 0;
    for (std::size_t n = sorted.keys.size(); n > 1;) {
        const std::size_t half = n / 2;
        first += static_cast<std::size_t>(sorted.keys[first + half] <= key) * half;
        n -= half;
    }
    return key != 0 && sorted.keys[first] == key ? sorted.entries[first] : nullptr;
}

}  // namespace velmora
