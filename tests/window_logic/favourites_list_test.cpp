// The 收藏夹 window's logic both front ends show: order, find, status line,
// the notes of keeping names, and export by the file's suffix.
#include "core/utf8.h"
#include "favourites/favourites_export.h"
#include "favourites/file_system.h"
#include "window_logic/favourites_list.h"
#include "window_logic/keeping_names.h"
#include "window_logic/keeping_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmora {
namespace {

Favourite Kept(std::string name, NameKind kind, std::optional<std::int64_t> added)
{
    return Favourite{std::move(name), kind, added};
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

std::vector<Text> Names(const FavouritesList &list, const std::vector<std::size_t> &rows)
{
    std::vector<Text> names;
    for (const std::size_t row : rows)
        names.push_back(list.name(row));
    return names;
}

// Newest first; of one moment the later in the file first; no time last.
TEST(FavouritesList, ListsNewestFirst)
{
    FavouritesList list;
    list.reload({Kept("甲", NameKind::Male, 2000), Kept("乙", NameKind::Female, std::nullopt),
                 Kept("丙", NameKind::Place, 3000), Kept("丁", NameKind::Male, 2000)});
    EXPECT_EQ(Names(list, list.foundRows()), (std::vector<Text>{u"丙", u"丁", u"甲", u"乙"}));
    EXPECT_EQ(list.cell(0, FavouritesColumn::Kind), u"地名");
    EXPECT_EQ(list.cell(1, FavouritesColumn::Kind), u"男名");
    EXPECT_EQ(list.cell(3, FavouritesColumn::Kind), u"女名");
    EXPECT_EQ(list.cell(3, FavouritesColumn::Added), u"");
    EXPECT_EQ(list.cell(3, FavouritesColumn::Reading), u"") << "no reading column was asked for";
}

struct FindCase {
    const char16_t *typed;
    std::vector<Text> found;
};

// By name or reading, tone marks, case and spaces around aside.
TEST(FavouritesList, FindsByNameOrReading)
{
    FavouritesList list(KeptNameReading);
    list.reload({Kept("欧阳修", NameKind::Male, 3), Kept("吕嘉安", NameKind::Female, 2),
                 Kept("西安府", NameKind::Place, 1)});
    const FindCase cases[] = {
        {u"", {u"欧阳修", u"吕嘉安", u"西安府"}},
        {u"  ", {u"欧阳修", u"吕嘉安", u"西安府"}},
        {u"ouyang", {u"欧阳修"}},
        {u" OUYANG ", {u"欧阳修"}},
        {u"Ōuyáng", {u"欧阳修"}},
        {u"lu", {u"吕嘉安"}},            // Lǚ
        {u"xi'an", {u"西安府"}},
        {u"yang", {u"欧阳修"}},
        {u"安", {u"吕嘉安", u"西安府"}},
        {u"xiu", {u"欧阳修"}},
        // Spaced and split as the writer likes.
        {u"ouyangxiu", {u"欧阳修"}},
        {u"ouyang xiu", {u"欧阳修"}},
        {u"xian", {u"西安府"}},
        {u"jia an", {u"吕嘉安"}},
        {u"zhang", {}},
        // Not from the end of a name into its reading.
        {u"修ou", {}},
    };
    for (const FindCase &c : cases) {
        list.find(c.typed);
        EXPECT_EQ(Names(list, list.foundRows()), c.found) << std::string(Text(c.typed).begin(), Text(c.typed).end());
    }
    // A find while the list changes under it (a name kept or removed
    // meanwhile) looks at the rows as they are now.
    list.find(u"ou");
    EXPECT_EQ(Names(list, list.foundRows()), (std::vector<Text>{u"欧阳修"}));
    list.reload({Kept("周瑜", NameKind::Male, 5), Kept("欧阳修", NameKind::Male, 3)});
    EXPECT_EQ(Names(list, list.foundRows()), (std::vector<Text>{u"周瑜", u"欧阳修"}));

    // Without a reading only the name counts.
    FavouritesList plain;
    plain.reload({Kept("欧阳修", NameKind::Male, 1)});
    plain.find(u"ouyang");
    EXPECT_TRUE(plain.foundRows().empty());
}

// A name kept in Traditional characters is found by either form, and
// either form of a query finds both; without a reading column this is the
// names alone.
TEST(FavouritesList, FindsTraditionalAndSimplifiedAlike)
{
    FavouritesList plain;
    plain.reload({Kept("歐陽修", NameKind::Male, 3), Kept("欧阳询", NameKind::Male, 2),
                  Kept("長沙府", NameKind::Place, 1)});
    const FindCase cases[] = {
        {u"欧阳", {u"歐陽修", u"欧阳询"}},
        {u"歐陽", {u"歐陽修", u"欧阳询"}},
        {u"欧陽", {u"歐陽修", u"欧阳询"}},  // typed half in each
        {u"阳修", {u"歐陽修"}},
        {u"陽詢", {u"欧阳询"}},
        {u"长沙", {u"長沙府"}},
        {u"長沙", {u"長沙府"}},
        {u"长孙", {}},
        {u"歐陽詢修", {}},
    };
    for (const FindCase &c : cases) {
        plain.find(c.typed);
        EXPECT_EQ(Names(plain, plain.foundRows()), c.found) << ToUtf8(c.typed);
    }

    // The reading of a Traditional name is that of its Simplified form.
    FavouritesList read(KeptNameReading);
    read.reload({Kept("歐陽修", NameKind::Male, 3), Kept("單雄信", NameKind::Male, 2),
                 Kept("長沙府", NameKind::Place, 1)});
    const FindCase readings[] = {
        {u"ouyang xiu", {u"歐陽修"}},
        {u"shanxiongxin", {u"單雄信"}},
        {u"danxiong", {}},
        {u"changsha", {u"長沙府"}},
        {u"zhangsha", {}},
    };
    for (const FindCase &c : readings) {
        read.find(c.typed);
        EXPECT_EQ(Names(read, read.foundRows()), c.found) << ToUtf8(c.typed);
    }
    EXPECT_EQ(read.cell(0, FavouritesColumn::Reading), u"Ōuyáng Xiū");
}

TEST(FavouritesList, StatusLine)
{
    using State = FavouritesStore::State;
    FavouritesList list;
    list.reload({Kept("甲", NameKind::Male, 1), Kept("乙", NameKind::Male, 2)});
    EXPECT_EQ(list.status(2, State::Ready, u"", u""), u"共 2 条");
    list.find(u"甲");
    EXPECT_EQ(list.status(1, State::Ready, u"更改保存失败", u""), u"共 2 条，找到 1 条；更改保存失败");
    list.find(u"");
    EXPECT_EQ(list.status(2, State::Newer, u"", ExportedNote(2, false, u"a.txt")),
              u"共 2 条；收藏夹文件由较新版本的 Velmora 写成，只能查看和导出；已导出 2 条到 a.txt");
    EXPECT_EQ(list.status(2, State::Unreadable, u"", u""), u"共 2 条；收藏夹文件无法读取");
    EXPECT_EQ(ExportedNote(1, true, u"b.csv"), u"已导出 1 条找到的名称到 b.csv");

    EXPECT_TRUE(FavouritesList::canRemove(true, State::Ready));
    EXPECT_FALSE(FavouritesList::canRemove(false, State::Ready));
    EXPECT_FALSE(FavouritesList::canRemove(true, State::Newer));
}

TEST(FavouritesList, UndoGivesBackEveryRemovalInTurn)
{
    FavouritesList list;
    EXPECT_FALSE(list.canUndo());
    list.removed({Kept("甲", NameKind::Male, 1)});
    list.removed({Kept("乙", NameKind::Female, 2)});
    ASSERT_TRUE(list.canUndo());
    EXPECT_EQ(list.takeRemoved(), (std::vector<Favourite>{Kept("乙", NameKind::Female, 2)}));
    ASSERT_TRUE(list.canUndo());
    EXPECT_EQ(list.takeRemoved(), (std::vector<Favourite>{Kept("甲", NameKind::Male, 1)}));
    EXPECT_FALSE(list.canUndo());
}

// A kept name is read with its surname or level as its list drew it: 贺 + 兰明
// and the compound surname 贺兰 + 明 are one text, two names. Where the
// file does not say, the reading finds the part itself.
TEST(FavouritesList, ReadsWithThePartLengthKept)
{
    FavouritesList list(KeptNameReading);
    Favourite drawn = Kept("贺兰明", NameKind::Male, 3);
    drawn.partLength = 1;
    Favourite place = Kept("白云观", NameKind::Place, 2);
    place.partLength = 1;
    list.reload({drawn, Kept("贺兰明", NameKind::Female, 1), place});
    EXPECT_EQ(list.cell(0, FavouritesColumn::Reading), u"Hè Lánmíng");
    EXPECT_EQ(list.cell(1, FavouritesColumn::Reading), u"Báiyún Guàn");
    EXPECT_EQ(list.cell(2, FavouritesColumn::Reading), u"Hèlán Míng");
}

// What is handed to the store: each name with its part length; a name no
// file can hold is counted, not kept.
TEST(KeepingNames, FavouritesOfAList)
{
    const Text lone{u'林', u'\xD800'};
    const NamesToKeep kept =
        FavouritesOf({{u"贺兰明", 1}, {lone, 1}, {u"欧阳修", 2}, {u"林𠀋", 0}}, NameKind::Female);
    EXPECT_EQ(kept.refused, 1);
    ASSERT_EQ(kept.favourites.size(), 3u);
    EXPECT_EQ(kept.favourites[0], (Favourite{"贺兰明", NameKind::Female, std::nullopt, 1}));
    EXPECT_EQ(kept.favourites[1], (Favourite{"欧阳修", NameKind::Female, std::nullopt, 2}));
    EXPECT_EQ(kept.favourites[2], (Favourite{"林𠀋", NameKind::Female, std::nullopt, 0}));
}

// A name drawn from the classics is kept with its line; an empty source is
// no source, and the list's source is copied, not pointed at.
TEST(KeepingNames, FavouritesOfAListKeepTheirSources)
{
    NameSource guanju{"诗经", "周南·关雎", "", "在河之洲"};
    const NameSource none;
    const NameSource lineless{"诗经", "周南·关雎", "", ""};
    const NamesToKeep kept = FavouritesOf(
        {{u"林在洲", 1, &guanju}, {u"欧阳修", 2, &none}, {u"贺兰明", 1, &lineless}, {u"周瑜", 1}}, NameKind::Male);
    guanju.line = "changed afterwards";
    ASSERT_EQ(kept.favourites.size(), 4u);
    EXPECT_EQ(kept.favourites[0],
              (Favourite{"林在洲", NameKind::Male, std::nullopt, 1, {"诗经", "周南·关雎", "", "在河之洲"}}));
    EXPECT_TRUE(kept.favourites[1].source.empty());
    EXPECT_EQ(kept.favourites[2].source, NameSource{});
    EXPECT_EQ(kept.favourites[3].source, NameSource{});
}

// The 出处 cell: the line, then the citation as a reader writes it.
TEST(FavouritesList, SourceCell)
{
    const struct {
        const char *tag;
        NameSource source;
        Text shown;
    } cases[] = {
        {"no_author", {"诗经", "周南·关雎", "", "在河之洲"}, u"在河之洲——《诗经·周南·关雎》"},
        {"author", {"唐诗三百首", "将进酒", "李白", "天生我材必有用"}, u"天生我材必有用——李白《将进酒》"},
        {"traditional", {"唐詩三百首", "將進酒", "李白", "天生我材必有用"}, u"天生我材必有用——李白《將進酒》"},
        {"song_ci", {"宋词三百首", "水调歌头", "苏轼", "千里共婵娟"}, u"千里共婵娟——苏轼《水调歌头》"},
        {"book_only", {"楚辞", "", "", "路漫漫其修远兮"}, u"路漫漫其修远兮——《楚辞》"},
        {"ordinary_name", {}, u""},
        {"no_line", {"诗经", "周南·关雎", "", ""}, u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        FavouritesList list;
        list.reload({Favourite{"林在洲", NameKind::Male, 1, 1, c.source}});
        EXPECT_EQ(list.cell(0, FavouritesColumn::Source), c.shown);
        EXPECT_EQ(list.cell(0, FavouritesColumn::Name), u"林在洲");
    }
    EXPECT_EQ(ColumnHeading(FavouritesColumn::Source), u"出处");
}

// The find box finds a name by the line it came from, in either script,
// with or without a reading column; not by the book, title or author.
TEST(FavouritesList, FindsByTheLine)
{
    for (const bool withReading : {false, true}) {
        SCOPED_TRACE(withReading);
        FavouritesList list(withReading ? FavouritesList::Reading(KeptNameReading) : FavouritesList::Reading());
        list.reload({Favourite{"林在洲", NameKind::Male, 3, 1, {"诗经", "周南·关雎", "", "在河之洲"}},
                     Favourite{"蘇天材", NameKind::Female, 2, 1, {"唐詩三百首", "將進酒", "李白", "天生我材必有用"}},
                     Kept("欧阳修", NameKind::Male, 1)});
        const FindCase cases[] = {
            {u"河之", {u"林在洲"}},
            {u"在", {u"林在洲"}},
            {u"生我材", {u"蘇天材"}},
            {u"天生", {u"蘇天材"}},
            {u"材", {u"蘇天材"}},
            {u"诗经", {}},
            {u"李白", {}},
            {u"将进酒", {}},
            // Not from the name into the line.
            {u"洲在", {}},
        };
        for (const FindCase &c : cases) {
            list.find(c.typed);
            EXPECT_EQ(Names(list, list.foundRows()), c.found) << ToUtf8(c.typed);
        }
    }
}

TEST(KeepingNames, KeptNote)
{
    struct Case {
        int added, refused;
        bool unsaved;
        NameKind kind;
        const char16_t *note;
        const char16_t *only = u"";
    };
    const Case cases[] = {
        {2, 0, false, NameKind::Male, u"已收藏 2 个名字"},
        {0, 0, false, NameKind::Female, u"已在收藏夹中"},
        // note for one name
        {1, 1, false, NameKind::Female, u"已收藏 1 个名字；1 个名字含有无法保存的字符，无法收藏"},
        {0, 2, false, NameKind::Male, u"2 个名字含有无法保存的字符，无法收藏"},
        {3, 0, true, NameKind::Male, u"已收藏 3 个名字（保存失败）"},
        // Places are not names.
        {2, 0, false, NameKind::Place, u"已收藏 2 个地名"},
        // One new name is said by its name.
        {1, 0, false, NameKind::Female, u"已收藏 林黛玉", u"林黛玉"},
        {1, 1, true, NameKind::Place, u"已收藏 西安；1 个地名含有无法保存的字符，无法收藏（保存失败）", u"西安"},
        {0, 1, true, NameKind::Place, u"1 个地名含有无法保存的字符，无法收藏（保存失败）"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeptNote(c.added, c.refused, c.unsaved, c.kind, c.only), c.note) << c.added << ' ' << c.refused;
}

// The window's export as the front ends have it written.
std::optional<std::string> ExportFavouritesFile(const std::vector<Favourite> &kept,
                                                const FavouritesList::Reading &reading,
                                                const std::filesystem::path &path)
{
    FavouriteReading readingOf;
    if (reading) {
        readingOf = [&reading](const Favourite &f) {
            std::string utf8;
            AppendUtf8(utf8, reading(DecodeUtf8(f.name).value(), f.kind, f.partLength));
            return utf8;
        };
    }
    return WriteWindowExport(path, kept, [](const Favourite &f) { return ShownTime(f, true); }, readingOf);
}

class ExportFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("velmora-export-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string Read(const std::filesystem::path &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::filesystem::path folder;
    const std::vector<Favourite> kept{Kept("欧阳修", NameKind::Male, std::nullopt),
                                      Kept("西安府", NameKind::Place, std::nullopt)};
};

// .csv in any case is the spreadsheet form; anything else, names one a line.
TEST_F(ExportFile, FormByTheSuffix)
{
    for (const char *name : {"a.csv", "b.CSV", "c.Csv"}) {
        EXPECT_FALSE(ExportFavouritesFile(kept, KeptNameReading, folder / name));
        EXPECT_EQ(Read(folder / name), SpreadsheetCsv(kept, {}, [](const Favourite &f) {
                      std::string utf8;
                      AppendUtf8(utf8, KeptNameReading(DecodeUtf8(f.name).value(), f.kind, f.partLength));
                      return utf8;
                  })) << name;
    }
    for (const char *name : {"d.txt", "e", "f.csv.txt", "g.cs"}) {
        EXPECT_FALSE(ExportFavouritesFile(kept, KeptNameReading, folder / name));
        EXPECT_EQ(Read(folder / name), "欧阳修\n西安府\n") << name;
    }
}

TEST_F(ExportFile, FailureSaysWhereAndLeavesNothing)
{
    const std::filesystem::path target = folder / "missing" / "a.txt";
    KeepingSession session(folder / "kept");
    session.refresh();
    const std::optional<Text> failure = session.exportShown(target);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rfind(u"无法导出收藏夹到 " + files::PathToUtf16(target) + u"：", 0), 0u);
    EXPECT_EQ(failure->back(), u'。');
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace velmora
