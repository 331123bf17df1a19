// The keeping session both front ends show, on the real file system: what a
// kept name's note says, undo in turn with each name back in its place, the
// selection over a reload, the problems told at once, the question before
// the end and its export, and a damaged name as it is shown.
#include "favourites/favourites_file.h"
#include "favourites/file_system.h"
#include "window_logic/keeping_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmora {
namespace {

class KeepingSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("velmora-session-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void writeFile(const std::string &bytes) const
    {
        std::ofstream out(folder / "favourites.txt", std::ios::binary);
        out << bytes;
    }

    static std::string Read(const std::filesystem::path &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static std::vector<Text> Shown(const KeepingSession &session)
    {
        std::vector<Text> names;
        for (std::size_t row = 0; row < session.shownCount(); ++row)
            names.push_back(session.cell(row, FavouritesColumn::Name));
        return names;
    }

    // A folder no program can make: a file stands where it would be.
    std::filesystem::path unmakeableFolder() const
    {
        std::ofstream(folder / "data") << "a file";
        return folder / "data" / "velmora";
    }

    std::filesystem::path folder;
};

TEST_F(KeepingSessionTest, TheNoteSaysTheNameWhenOneIsKept)
{
    KeepingSession session(folder);
    EXPECT_EQ(session.keep({{u"林黛玉", 1}}, NameKind::Female), u"已收藏 林黛玉");
    // One new among names kept already: that one.
    EXPECT_EQ(session.keep({{u"林黛玉", 1}, {u"薛宝钗", 1}}, NameKind::Female), u"已收藏 薛宝钗");
    EXPECT_EQ(session.keep({{u"贾宝玉", 1}, {u"贾琏", 1}}, NameKind::Male), u"已收藏 2 个名字");
    EXPECT_EQ(session.keep({{u"贾琏", 1}}, NameKind::Male), u"已在收藏夹中");
    EXPECT_EQ(session.keep({{u"西安", 0}}, NameKind::Place), u"已收藏 西安");
}

// A name drawn from the classics is kept with its line, written to the
// file as version 3 and shown in the 出处 column. Kept again, from another
// line or from none, it stays as first kept: one entry, its first source.
TEST_F(KeepingSessionTest, ANameFromTheClassicsKeepsItsLine)
{
    KeepingSession session(folder);
    session.refresh();
    const NameSource guanju{"诗经", "周南·关雎", "", "在河之洲"};
    const NameSource jiangjinjiu{"唐诗三百首", "将进酒", "李白", "天生我材必有用"};
    EXPECT_EQ(session.keep({{u"欧阳明", 2}}, NameKind::Male), u"已收藏 欧阳明");
    EXPECT_EQ(Read(folder / "favourites.txt").substr(0, 21), "velmora-favourites 2\n");
    EXPECT_EQ(session.keep({{u"林在洲", 1, &guanju}}, NameKind::Male), u"已收藏 林在洲");
    EXPECT_EQ(session.keep({{u"林在洲", 1, &jiangjinjiu}, {u"欧阳明", 2, &jiangjinjiu}}, NameKind::Male),
              u"已在收藏夹中");
    EXPECT_EQ(session.keep({{u"林在洲", 1}}, NameKind::Male), u"已在收藏夹中");

    const std::string bytes = Read(folder / "favourites.txt");
    EXPECT_EQ(bytes.substr(0, 21), "velmora-favourites 3\n");
    EXPECT_NE(bytes.find("\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\t男\t2\t欧阳明\n"), std::string::npos) << bytes;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3) << bytes;

    ASSERT_EQ(Shown(session), (std::vector<Text>{u"林在洲", u"欧阳明"}));
    EXPECT_EQ(session.cell(0, FavouritesColumn::Source), u"在河之洲——《诗经·周南·关雎》");
    EXPECT_EQ(session.cell(1, FavouritesColumn::Source), u"");
    session.find(u"河之");
    EXPECT_EQ(Shown(session), (std::vector<Text>{u"林在洲"}));
}

// Three names of one moment and one without a time: two removals, two
// undos, and the list is as it was, each name in its row.
TEST_F(KeepingSessionTest, UndoPutsBackEveryRemovalInItsPlace)
{
    writeFile("velmora-favourites 1\n"
              "女\t薛宝钗\n"
              "2026-01-31T08:00:00.000Z\t男\t甲\n"
              "2026-01-31T08:00:00.000Z\t男\t乙\n"
              "2026-01-31T08:00:00.000Z\t男\t丙\n");
    KeepingSession session(folder);
    session.refresh();
    const std::vector<Text> before{u"丙", u"乙", u"甲", u"薛宝钗"};
    ASSERT_EQ(Shown(session), before);

    EXPECT_EQ(session.remove({1}), std::optional<std::size_t>(1));  // 乙
    EXPECT_EQ(session.remove({2}), std::optional<std::size_t>(1));  // 薛宝钗, the last row
    EXPECT_EQ(Shown(session), (std::vector<Text>{u"丙", u"甲"}));
    ASSERT_TRUE(session.canUndo());
    EXPECT_EQ(session.undo(), (std::vector<std::size_t>{2}));
    ASSERT_TRUE(session.canUndo());
    EXPECT_EQ(session.undo(), (std::vector<std::size_t>{1}));
    EXPECT_FALSE(session.canUndo());
    EXPECT_EQ(Shown(session), before);
    // And none is lost from the file.
    KeepingSession other(folder);
    other.refresh();
    EXPECT_EQ(other.shownCount(), 4u);
}

// Disagreement: whether 收藏夹's selection survives a reload. It does: the
// same names, wherever they are now.
TEST_F(KeepingSessionTest, SelectionSurvivesAReload)
{
    KeepingSession session(folder);
    session.refresh();
    session.keep({{u"甲", 1}}, NameKind::Male);
    session.keep({{u"乙", 1}}, NameKind::Male);
    const std::vector<Favourite> selected = session.favouritesAt({0, 1});
    // Another Velmora keeps a name meanwhile; this window reads it.
    {
        KeepingSession other(folder);
        other.keep({{u"丙", 1}}, NameKind::Male);
    }
    session.refresh();
    ASSERT_EQ(session.shownCount(), 3u);
    EXPECT_EQ(session.shownRowsOf(selected), (std::vector<std::size_t>{1, 2}));
}

// Disagreement: how an export failure is told during the quit question. In
// the next question, once, with no doubled full stop.
TEST_F(KeepingSessionTest, ExportFailureIsToldInTheNextQuestion)
{
    KeepingSession session(unmakeableFolder());
    session.keep({{u"李娜", 1}}, NameKind::Female);
    ASSERT_TRUE(session.hasUnsavedChanges());
    session.takeProblems();
    std::vector<Text> questions;
    std::vector<UnsavedChoice> answers{UnsavedChoice::Export, UnsavedChoice::Discard};
    const std::filesystem::path target = folder / "missing" / "a.txt";
    EXPECT_TRUE(session.mayCloseWindow(
        1,
        [&](const Text &question) {
            questions.push_back(question);
            const UnsavedChoice answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        },
        [&] { return target; }));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].find(u"无法导出"), Text::npos);
    EXPECT_NE(questions[1].find(u"无法导出收藏夹到 " + files::PathToUtf16(target)), Text::npos) << "in the question";
    EXPECT_EQ(questions[1].find(u"。。"), Text::npos);
    EXPECT_NE(questions[1].find(u"文件或文件夹不存在。\n现在关闭，这些更改就会丢失。"), Text::npos);
    EXPECT_TRUE(session.takeProblems().empty()) << "not in a box of its own";
}

// The question comes when the last program window closes, never before, and
// asks until the names are saved, exported or given up.
TEST_F(KeepingSessionTest, OnlyTheLastWindowAsks)
{
    KeepingSession session(unmakeableFolder());
    int asked = 0;
    const auto ask = [&](const Text &) {
        ++asked;
        return asked < 3 ? UnsavedChoice::Retry : UnsavedChoice::Discard;
    };
    const auto choose = [] { return std::filesystem::path(); };
    EXPECT_TRUE(session.mayCloseWindow(1, ask, choose));
    EXPECT_EQ(asked, 0) << "nothing unsaved";
    session.keep({{u"李娜", 1}}, NameKind::Female);
    EXPECT_TRUE(session.mayCloseWindow(2, ask, choose));
    EXPECT_EQ(asked, 0) << "another window holds the names";
    EXPECT_TRUE(session.mayCloseWindow(1, ask, choose));
    EXPECT_EQ(asked, 3);

    // Exported: nothing is lost, the program may end.
    asked = 0;
    const std::filesystem::path rescued = folder / "rescued.txt";
    EXPECT_TRUE(session.mayCloseWindow(
        1,
        [&](const Text &) {
            ++asked;
            return UnsavedChoice::Export;
        },
        [&] { return rescued; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Read(rescued), "李娜\n");
}

// Disagreement: one message box or several for several problems. One, with
// every problem the change ran into, told once the change has ended.
TEST_F(KeepingSessionTest, SeveralProblemsAreToldInOneMessage)
{
    // The file is a folder: it cannot be read, and the change cannot be saved.
    std::filesystem::create_directories(folder / "favourites.txt");
    KeepingSession session(folder);
    int waiting = 0;
    KeepingSession::Hooks hooks;
    hooks.problemsWaiting = [&] { ++waiting; };
    session.setHooks(hooks);
    session.keep({{u"李娜", 1}}, NameKind::Female);
    EXPECT_EQ(waiting, 1);
    const Text told = session.takeProblems();
    EXPECT_NE(told.find(u"\n\n"), Text::npos) << "two problems, one message";
    EXPECT_NE(told.find(u"收藏夹保存失败"), Text::npos);
    EXPECT_TRUE(session.takeProblems().empty());
}

// Disagreement: whether the pools are filled before or after the menu
// shows. After: the menu paints first, and no event comes in between.
TEST(StartProgram, ShowsTheMenuThenFillsThePools)
{
    std::string steps;
    StartProgram([&] { steps += "menu "; }, [&] { steps += "pools"; });
    EXPECT_EQ(steps, "menu pools");
}

// Disagreement: what happens to bad UTF-8 read from the file. Each bad byte
// is seen as U+FFFD, the rest as it is; never an empty name.
TEST(NameFromFile, ShowsBadBytesAsReplacementCharacters)
{
    struct Case {
        std::string bytes;
        const char16_t *shown;
    };
    const Case cases[] = {
        {"林黛玉", u"林黛玉"},
        {"林\xff黛玉", u"林\uFFFD黛玉"},
        {"\xe6\x9e", u"\uFFFD\uFFFD"},  // a character cut short
        {"ab\xc0", u"ab\uFFFD"},
        {"", u""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NameFromFile(c.bytes), c.shown) << c.bytes;
}

// The names a command works on are the list's lines, whole, wherever in
// them the cursor or the selection is, however they wrap on screen.
TEST(CommandLines, AreTheListsOwnLines)
{
    const std::u16string_view text = u"欧阳诸葛司马上官明\r\n欧阳诸葛司马上官芳\r\n\r\n李娜\r\n";
    struct Case {
        std::size_t start, end;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {0, 0, {0}},
        {8, 8, {0}},    // in the last piece of the first name
        {9, 9, {0}},    // at its end
        {11, 11, {1}},  // the start of the second
        {5, 14, {0, 1}},
        {0, 11, {0}},   // up to where the second begins: the first alone
        {11, 24, {1}},  // an empty line is no name
        {24, 24, {3}},
        {14, 5, {0, 1}},
        {28, 28, {}},   // below the last name
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommandLines(text, c.start, c.end), c.lines) << c.start << '-' << c.end;
    EXPECT_EQ(LineOfText(text, 1), u"欧阳诸葛司马上官芳");
    EXPECT_EQ(LineOfText(text, 3), u"李娜");
    EXPECT_EQ(LineOfText(text, 9), u"");
}

// Disagreement: whether the 收藏夹 window's controls have accessible names.
// Both front ends give these.
TEST(AccessibleNames, EveryControlOfTheFavouritesWindowHasOne)
{
    EXPECT_EQ(kFavouritesListName, u"收藏的名字");
    EXPECT_EQ(kFindBoxName, u"查找");
    for (const FavouritesCommand &command :
         {kRemoveCommand, kUndoCommand, kCopyCommand, kExportCommand, kCloseCommand}) {
        EXPECT_FALSE(command.accessibleName.empty());
        EXPECT_EQ(command.accessibleName.find(u'&'), std::u16string_view::npos);
    }
}

}  // namespace
}  // namespace velmora
