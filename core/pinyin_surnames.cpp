#include "core/pinyin_surnames.h"

#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

// Each reading checked against the dictionary named beside it: 《现代汉语词典》
// (第7版) or 《通用规范汉字字典》 (2013). A pool surname missing here reads as
// its characters' common readings, which were compared with these dictionaries
// and found to agree.
constexpr SurnameSyllables kSurnames[] = {
    // One character.
    {u"华", u"huà", {}},    // 《现代汉语词典》: Huà, 姓
    {u"任", u"rén", {}},    // 《现代汉语词典》: Rén, 姓
    {u"罗", u"luó", {}},    // 《现代汉语词典》: luó ... 姓 (the common reading table has luō first)
    {u"乐", u"yuè", {}},    // 《现代汉语词典》: Yuè, 姓 (乐毅); it lists Lè as a rarer surname
    {u"卜", u"bǔ", {}},     // 《现代汉语词典》: bǔ ... 姓
    {u"纪", u"jǐ", {}},     // 《现代汉语词典》: Jǐ, 姓
    {u"缪", u"miào", {}},   // 《现代汉语词典》: Miào, 姓
    {u"干", u"gān", {}},    // 《现代汉语词典》: gān ... 姓
    {u"解", u"xiè", {}},    // 《现代汉语词典》: Xiè, 姓
    {u"单", u"shàn", {}},   // 《现代汉语词典》: Shàn, 姓
    {u"隗", u"wěi", {}},    // 《通用规范汉字字典》: wěi, 姓
    {u"宓", u"fú", {}},     // 《通用规范汉字字典》: fú, 姓
    {u"宁", u"nìng", {}},   // 《现代汉语词典》: nìng ... 姓
    {u"仇", u"qiú", {}},    // 《现代汉语词典》: Qiú, 姓
    {u"卓", u"zhuó", {}},   // 《现代汉语词典》: zhuó ... 姓 (the common reading table has zhuō)
    {u"翟", u"zhái", {}},   // 《现代汉语词典》: Zhái, 姓
    {u"燕", u"yān", {}},    // 《现代汉语词典》: Yān, 姓
    {u"都", u"dū", {}},     // 《现代汉语词典》: dū ... 姓
    {u"蔚", u"yù", {}},     // 《现代汉语词典》: Yù, 姓
    {u"阚", u"kàn", {}},    // 《现代汉语词典》: Kàn, 姓
    {u"那", u"nā", {}},     // 《现代汉语词典》: Nā, 姓
    {u"曾", u"zēng", {}},   // 《现代汉语词典》: Zēng, 姓
    {u"乜", u"niè", {}},    // 《现代汉语词典》: Niè, 姓
    {u"葛", u"gě", {}},     // 《现代汉语词典》: Gě, 姓
    {u"查", u"zhā", {}},    // 《现代汉语词典》: Zhā, 姓

    // Two characters, read as one word.
    {u"万俟", u"mò", u"qí"},     // 《现代汉语词典》: Mòqí, 复姓
    {u"诸葛", u"zhū", u"gě"},    // 《现代汉语词典》: Zhūgě, 复姓
    {u"尉迟", u"yù", u"chí"},    // 《现代汉语词典》: Yùchí, 复姓
    {u"澹台", u"tán", u"tái"},   // 《现代汉语词典》: Tántái, 复姓
    {u"单于", u"chán", u"yú"},   // 《现代汉语词典》: Chányú, 复姓
    {u"令狐", u"líng", u"hú"},   // 《现代汉语词典》: Línghú, 复姓
    {u"乐正", u"yuè", u"zhèng"}, // 《现代汉语词典》: 乐 Yuè, 姓; the compound keeps it (乐正子春)
};

}  // namespace

std::span<const SurnameSyllables> SurnameReadings()
{
    return kSurnames;
}

const SurnameSyllables *FindSurnameReading(std::u16string_view surname)
{
    const auto it = std::find_if(std::begin(kSurnames), std::end(kSurnames),
                                 [&](const SurnameSyllables &s) { return s.surname == surname; });
    return it == std::end(kSurnames) ? nullptr : &*it;
}

}  // namespace velmora
