// The table of names from the classics as the windows show it: each row
// written in the lists' one script, and back as made.
#include "window_logic/classics_rows.h"

#include "classics/classic_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velmora {
namespace {

class ClassicsRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 (std::string("velmora-classics-rows-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

// 欧阳雎鸠 from the first line of 诗经, 关关雎鸠.
ClassicName FirstOde()
{
    return {{u"欧阳雎鸠", NameKind::Male, 2}, LineAt(Book::Shijing, 0)};
}

TEST_F(ClassicsRowsTest, RowsAreWrittenInTheListsScriptAndBackAsMade)
{
    ListScript script(Folder());
    const std::vector<ClassicName> made{FirstOde()};
    EXPECT_EQ(script.writer(), nullptr) << "Simplified is the names as made";

    std::vector<ClassicsRow> rows = ShownRows(made, script);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, u"欧阳雎鸠");
    EXPECT_EQ(rows[0].partLength, 2);
    EXPECT_EQ(rows[0].sourceCell, u"关关雎鸠——《诗经·周南·关雎》");

    ASSERT_FALSE(script.choose(Script::Traditional));
    rows = ShownRows(made, script);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, u"歐陽雎鳩");
    EXPECT_EQ(rows[0].partLength, 2);
    EXPECT_EQ(rows[0].sourceCell, u"關關雎鳩——《詩經·周南·關雎》");
    EXPECT_EQ(rows[0].source.book, "詩經");
    EXPECT_EQ(rows[0].source.line, "關關雎鳩");

    ASSERT_FALSE(script.choose(Script::Simplified));
    rows = ShownRows(made, script);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, u"欧阳雎鸠");
    EXPECT_EQ(rows[0].sourceCell, u"关关雎鸠——《诗经·周南·关雎》");
}

// A Traditional choice remembered from a run with the dictionaries, in one
// without them: the rows stay as made, as the lists do.
TEST_F(ClassicsRowsTest, WithoutDictionariesTheRowsStayAsMade)
{
    {
        ListScript remembered(Folder());
        ASSERT_FALSE(remembered.choose(Script::Taiwan));
    }
    ListScript script(Folder(), (folder / "nowhere").string());
    ASSERT_EQ(script.script(), Script::Taiwan);
    EXPECT_EQ(script.writer(), nullptr);
    const std::vector<ClassicsRow> rows = ShownRows({FirstOde()}, script);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, u"欧阳雎鸠");
    EXPECT_EQ(rows[0].sourceCell, u"关关雎鸠——《诗经·周南·关雎》");
}

}  // namespace
}  // namespace velmora
