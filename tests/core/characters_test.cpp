// Typed text counted as the user sees it, and the length limit of a box.
#include "core/characters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velmora {
namespace {

TEST(CharacterCount, APairIsOneCharacterALoneSurrogateOneToo)
{
    EXPECT_EQ(CharacterCount(u""), 0u);
    EXPECT_EQ(CharacterCount(u"欧阳修"), 3u);
    EXPECT_EQ(CharacterCount(u"a𝒜b😀c"), 5u);
    EXPECT_EQ(CharacterCount(Text{u'\xD800', u'林'}), 2u);
    EXPECT_EQ(CharacterCount(Text{u'林', u'\xDC00'}), 2u);
}

TEST(UnitsOfCharacters, FromEitherEnd)
{
    EXPECT_EQ(UnitsOfCharacters(u"𠀋林明", 2, false), 3u);
    EXPECT_EQ(UnitsOfCharacters(u"西安𠀋镇", 2, true), 3u);
    EXPECT_EQ(UnitsOfCharacters(u"西安", 5, true), 2u);
    EXPECT_EQ(UnitsOfCharacters(u"西安", 0, false), 0u);
}

struct LimitCase {
    const char *tag;
    std::u16string_view edited;  // the box's text after the edit
    std::size_t cursor;          // where the edit left the cursor
    std::size_t limit;
    std::u16string_view kept;
    std::size_t keptCursor;
};

// Names the row in test lists and failures.
void PrintTo(const LimitCase &c, std::ostream *os)
{
    *os << c.tag;
}

class CharacterLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CharacterLimit, KeepsWholeCharactersBeforeTheCursor)
{
    Text text(GetParam().edited);
    std::size_t cursor = GetParam().cursor;
    KeepToCharacterLimit(text, cursor, GetParam().limit);
    EXPECT_EQ(text, GetParam().kept);
    EXPECT_EQ(cursor, GetParam().keptCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CharacterLimit,
    ::testing::Values(LimitCase{"withinTheLimit", u"欧阳", 1, 2, u"欧阳", 1},
                      LimitCase{"typedAtTheEnd", u"欧阳修", 3, 2, u"欧阳", 2},
                      LimitCase{"typedAtTheStart", u"字欧阳", 1, 2, u"欧阳", 0},
                      LimitCase{"pastedTooMuch", u"司马相如文", 5, 4, u"司马相如", 4},
                      LimitCase{"pastedInTheMiddle", u"欧司马阳", 3, 2, u"欧阳", 1},
                      LimitCase{"outsideBmp", u"𠀀𠀁𠀂", 6, 2, u"𠀀𠀁", 4},
                      LimitCase{"mixed", u"a𝒜b😀c", 7, 4, u"a𝒜b😀", 6},
                      LimitCase{"setWithTheCursorAtTheStart", u"欧阳修", 0, 2, u"欧阳", 0}),
    [](const auto &info) { return std::string(info.param.tag); });

struct FoldCase {
    const char *tag;
    std::u16string_view text;
    std::u16string_view fold;
};

void PrintTo(const FoldCase &c, std::ostream *os)
{
    *os << c.tag;
}

class Fold : public ::testing::TestWithParam<FoldCase> {};

// One character for one, in as many units: a name's parts stay where they were.
TEST_P(Fold, GivesTheSimplifiedForm)
{
    const FoldCase &c = GetParam();
    EXPECT_EQ(FoldToSimplified(c.text), c.fold);
    EXPECT_EQ(IsOwnFold(c.text), c.text == c.fold);
    EXPECT_TRUE(IsOwnFold(c.fold)) << "the fold of a fold is itself";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Fold,
    ::testing::Values(
        FoldCase{"traditionalName", u"歐陽修", u"欧阳修"},
        FoldCase{"simplifiedName", u"欧阳修", u"欧阳修"},
        FoldCase{"mixedForms", u"欧陽修", u"欧阳修"},
        FoldCase{"hongKongForm", u"衞青", u"卫青"},       // s2hk writes 衛 as 衞
        FoldCase{"taiwanForm", u"啟明", u"启明"},        // s2tw writes 啓 as 啟
        FoldCase{"taiwanFormOfShared", u"飛簷", u"飞檐"},  // 檐 is one form in both
        FoldCase{"variantOfOpenCC", u"高峯", u"高峰"},    // s2t writes 峰 as 峯
        FoldCase{"severalSimplified", u"鍾離", u"钟离"},  // 鍾: 钟 or 锺
        FoldCase{"standardStays", u"乾隆著", u"乾隆著"},  // 乾 qián, 著 zhù
        FoldCase{"writtenForAnother", u"於謙魏徵", u"于谦魏征"},
        FoldCase{"ownFirst", u"哪吒", u"哪吒"},
        FoldCase{"latinAndMarks", u"Tom 張，“長”", u"Tom 张，“长”"},
        FoldCase{"outsideBmp", u"\U0002144D林", u"\U0002BB7C林"},  // 𡑍 𫭼
        FoldCase{"intoOutsideBmp", u"趙孟頫", u"赵孟\U0002B5AF"},   // 𫖯, two units for one
        FoldCase{"outOfOutsideBmp", u"\U00021ED5月", u"岁月"},       // 𡻕
        FoldCase{"outsideBmpStays", u"𠀀𫭼", u"𠀀𫭼"},
        FoldCase{"loneSurrogates", u"\xD800長\xDC00", u"\xD800长\xDC00"},
        FoldCase{"empty", u"", u""}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(Fold, OneCharacter)
{
    EXPECT_EQ(FoldToSimplified(U'單'), U'单');
    EXPECT_EQ(FoldToSimplified(U'单'), U'单');
    EXPECT_EQ(FoldToSimplified(U'A'), U'A');
    EXPECT_EQ(FoldToSimplified(U'\U0002144D'), U'\U0002BB7C');
    EXPECT_EQ(FoldToSimplified(U'\U0010FFFF'), U'\U0010FFFF');
}

}  // namespace
}  // namespace velmora
