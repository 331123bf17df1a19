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

}  // namespace
}  // namespace velmora
