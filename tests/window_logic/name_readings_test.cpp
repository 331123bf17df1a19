// What a list's readings give: the tooltip's text and what "复制拼音" copies.
#include "window_logic/name_readings.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

TEST(NameReadings, TipShowsBothForms)
{
    EXPECT_EQ(NameReadingTip(u"欧阳修", NameKind::Male, 0), u"Ōuyáng Xiū\nOuyang Xiu");
    EXPECT_EQ(NameReadingTip(u"吕嘉安", NameKind::Female, 0), u"Lǚ Jiā'ān\nLyu Jia'an");
    EXPECT_EQ(NameReadingTip(u"西安府", NameKind::Place, 0), u"Xī'ān Fǔ\nXi'an Fu");
}

// The list's part length tells where the surname ends or the level begins.
TEST(NameReadings, PartLengthOfTheList)
{
    EXPECT_EQ(NameReading(u"欧阳修", NameKind::Male, 1, PinyinStyle::Marks), u"Ōu Yángxiū");
    EXPECT_EQ(NameReading(u"西安自治区", NameKind::Place, 3, PinyinStyle::Marks), u"Xī'ān Zìzhìqū");
    // Counted in characters: the first two of 𠀋林明 are three UTF-16 units.
    EXPECT_EQ(NameReading(u"𠀋林明", NameKind::Male, 2, PinyinStyle::Ascii),
              PersonNameReading(u"𠀋林明", 3, PinyinStyle::Ascii));
}

// What a writer types into 指定为 reads as the references read it, with the
// part length the list counts in characters (现汉: 爱新觉罗 Àixīnjuéluó;
// 通用规范汉字字典: 𫖯 fǔ; 行政区划简册: 延边朝鲜族自治州, 六合区 Luhe).
TEST(NameReadings, TypedTextReadsAsItIsCalled)
{
    EXPECT_EQ(NameReading(u"叶赫那拉杏贞", NameKind::Female, 4, PinyinStyle::Marks), u"Yèhènàlā Xìngzhēn");
    EXPECT_EQ(NameReading(u"赵孟\U0002B5AF", NameKind::Male, 1, PinyinStyle::Marks), u"Zhào Mèngfǔ");
    EXPECT_EQ(NameReading(u"\U0002B5AF林", NameKind::Place, 1, PinyinStyle::Ascii), u"Fu Lin");
    EXPECT_EQ(NameReading(u"延边朝鲜族自治州", NameKind::Place, 6, PinyinStyle::Marks),
              u"Yánbiān Cháoxiǎnzú Zìzhìzhōu");
    EXPECT_EQ(NameReading(u"六合区", NameKind::Place, 1, PinyinStyle::Marks), u"Lùhé Qū");
}

TEST(NameReadings, CopyReadingsGivesOneALineWithToneMarks)
{
    const std::vector<ListedName> names{{u"欧阳修", 0}, {u"单明月", 0}, {u"尉迟恭", 0}};
    EXPECT_EQ(CopiedReadings(names, NameKind::Male), u"Ōuyáng Xiū\nShàn Míngyuè\nYùchí Gōng");
    EXPECT_EQ(CopiedReadings({{u"盛又郡", 1}}, NameKind::Place), u"Shèngyòu Jùn");
    EXPECT_EQ(CopiedReadings({}, NameKind::Male), u"");
    // Each name with its own part length: a single surname 欧 before 阳.
    EXPECT_EQ(CopiedReadings({{u"欧阳修", 2}, {u"欧阳修", 1}}, NameKind::Male), u"Ōuyáng Xiū\nŌu Yángxiū");
}

}  // namespace
}  // namespace velmora
