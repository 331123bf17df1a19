// What the 诗文取名 window shows beyond its model, for every front end: the
// sex it opens with from a list, the tooltip over a source, and its rows in
// the lists' script.
#include "window_logic/classics_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

class ClassicsShownRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / "velmora-classics-shown-rows";
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    files::Path Folder() const
    {
        const std::u8string text = folder.u8string();
        return files::PathFromUtf8(std::string(text.begin(), text.end()));
    }

    std::filesystem::path folder;
};

// The rows follow the script chosen, name, line and citation, and come back
// as made; a surname keeps its bearers' character (钟 is 鍾).
TEST_F(ClassicsShownRowsTest, RowsInTheListsScript)
{
    const ClassicLine line{Book::Tangshi, u"将进酒", u"李白", u"天生我材必有用"};
    const std::vector<ClassicName> made{{{u"钟材", NameKind::Male, 1}, line}, {{u"欧阳用", NameKind::Male, 2}, line}};
    ListScript script(Folder());
    std::vector<ClassicsRow> rows = ShownRows(made, script);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, u"钟材");
    EXPECT_EQ(rows[1].sourceCell, u"天生我材必有用——李白《将进酒》");

    ASSERT_FALSE(script.choose(Script::Traditional));
    rows = ShownRows(made, script);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, u"鍾材");
    EXPECT_EQ(rows[1].name, u"歐陽用");
    EXPECT_EQ(rows[1].partLength, 2);
    EXPECT_EQ(rows[0].sourceCell, u"天生我材必有用——李白《將進酒》");

    ASSERT_FALSE(script.choose(Script::Simplified));
    EXPECT_EQ(ShownRows(made, script)[1].name, u"欧阳用");
}

}  // namespace
}  // namespace velmora
