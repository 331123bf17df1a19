// What the 诗文取名 window shows beyond its model, for every front end: the
// sex it opens with from a list and the tooltip over a source.
#include "window_logic/classics_window.h"

#include <gtest/gtest.h>


namespace velmora {
namespace {

TEST(ClassicsOpening, TheSexOfTheListItIsAskedFrom)
{
    EXPECT_EQ(ClassicsSexOption(NameKind::Male), std::optional<std::string_view>("sexMale"));
    EXPECT_EQ(ClassicsSexOption(NameKind::Female), std::optional<std::string_view>("sexFemale"));
    EXPECT_EQ(ClassicsSexOption(NameKind::Place), std::nullopt);
}

// 李白's poem does not say it is in 唐诗三百首; the tip does.
TEST(ClassicsSourceTip, TheCellAndItsBook)
{
    const ClassicLine line{Book::Tangshi, u"将进酒", u"李白", u"天生我材必有用"};
    const ClassicsRow row = WrittenRow({{u"李材", NameKind::Male, 1}, line}, nullptr, Script::Simplified);
    EXPECT_EQ(SourceTip(row), u"天生我材必有用——李白《将进酒》\n出自《唐诗三百首》");
    const ClassicLine ode{Book::Shijing, u"周南·关雎", u"", u"在河之洲"};
    EXPECT_EQ(SourceTip(WrittenRow({{u"林洲", NameKind::Female, 1}, ode}, nullptr, Script::Simplified)),
              u"在河之洲——《诗经·周南·关雎》\n出自《诗经》");
}

}  // namespace
}  // namespace velmora
