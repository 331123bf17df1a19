// The favourites store on the real file system: what is kept, how a second
// program's changes merge, and what becomes of a file that cannot be read,
// is newer, is damaged or is locked. The same on Linux and under Wine.
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A store whose problems are collected, and whose clock says 2026-01-31T08:00Z.
struct Watched {
    explicit Watched(const std::filesystem::path &folder)
        : store(folder)
    {
        store.setProblemHandler([this](const std::string &message) { told.push_back(message); });
        store.setClock([] { return std::int64_t{1769846400000}; });
    }

    FavouritesStore store;
    std::vector<std::string> told;
};

bool Holds(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(FavouritesStore, KeepsNamesOnceWithKindAndTime)
{
    TempDir dir;
    {
        Watched watched(dir.Path());
        FavouritesStore &store = watched.store;
        EXPECT_EQ(store.add({Fav("张伟"), Fav("张伟", NameKind::Female)}).added, 2);
        const FavouritesStore::Added again = store.add({Fav("张伟"), Fav("洛阳", NameKind::Place), Fav("")});
        EXPECT_EQ(again.added, 1);
        EXPECT_EQ(again.refused, 1);
        // Not UTF-8: could not come back as kept.
        EXPECT_EQ(store.add({Fav("\xff\xfe")}).refused, 1);
        EXPECT_FALSE(store.hasUnsavedChanges());
        EXPECT_TRUE(watched.told.empty());
    }
    EXPECT_EQ(ReadFile(FileIn(dir)), "velmora-favourites 2\n"
                                     "2026-01-31T08:00:00.000Z\t男\t张伟\n"
                                     "2026-01-31T08:00:00.000Z\t女\t张伟\n"
                                     "2026-01-31T08:00:00.000Z\t地名\t洛阳\n");

    // A removed name comes back with its own time when added again, as undo does.
    FavouritesStore store(dir.Path());
    const std::vector<Favourite> removed = store.remove({Fav("张伟", NameKind::Female)});
    EXPECT_EQ(Names(removed), std::vector<std::string>{"女:张伟"});
    EXPECT_TRUE(store.remove({Fav("张伟", NameKind::Female)}).empty());
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:张伟", "地名:洛阳"}));
    EXPECT_EQ(store.add(removed).added, 1);
    EXPECT_EQ(FavouritesStore(dir.Path()).items().back(), removed.front());
}

TEST(FavouritesStore, NothingIsReadOrWrittenBeforeFirstUse)
{
    TempDir dir;
    WriteFile(FileIn(dir), "男\t甲\n猫\t乙\n");
    {
        Watched watched(dir.Path());
        EXPECT_TRUE(watched.told.empty());
    }
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"favourites.txt"});
    FavouritesStore store(dir.Path() / "new");
    EXPECT_TRUE(store.items().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "new"));
}

// Lines that do not read are skipped; the file is copied aside byte for
// byte, then written again with the lines that read, once: the next reader
// finds a good file and says nothing.
TEST(FavouritesStore, DamagedLinesAreSkippedAndTheOriginalCopiedAside)
{
    TempDir dir;
    const std::string damaged = kOneFavourite + "2026-02-30T00:00:00.000Z\t女\t林黛玉\n猫\t乙\n女\t薛宝钗\n";
    WriteFile(FileIn(dir), damaged);
    Watched watched(dir.Path());
    EXPECT_EQ(Names(watched.store.items()), (std::vector<std::string>{"男:欧阳明", "女:薛宝钗"}));
    EXPECT_EQ(watched.store.state(), FavouritesStore::State::Ready);

    const std::vector<std::string> files = FilesIn(dir.Path());
    ASSERT_EQ(files.size(), 3u);  // the file, the copy and the lock
    EXPECT_EQ(files[0], "favourites.lock");
    EXPECT_EQ(files[1], "favourites.txt");
    EXPECT_EQ(files[2], "favourites.txt.damaged-20260131T080000");
    EXPECT_EQ(ReadFile(dir.Path() / files[2]), damaged);
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:欧阳明", "女:薛宝钗"}));

    ASSERT_EQ(watched.told.size(), 1u);
    const std::string &message = watched.told.front();
    EXPECT_TRUE(Holds(message, "2 行无法读取")) << message;
    EXPECT_TRUE(Holds(message, "第 3 行")) << message;
    EXPECT_TRUE(Holds(message, "favourites.txt.damaged-20260131T080000")) << message;

    Watched next(dir.Path());
    EXPECT_EQ(next.store.items().size(), 2u);
    EXPECT_TRUE(next.told.empty());
    EXPECT_EQ(FilesIn(dir.Path()).size(), 3u);
}

// A file that cannot be read is not a damaged file: it stays where it is,
// untouched; the user hears why; changes wait in the program.
TEST(FavouritesStore, UnreadableFileIsLeftAsItIs)
{
    TempDir dir;
    std::filesystem::create_directory(FileIn(dir));  // a folder where the file should be
    WriteFile(FileIn(dir) / "inside", "x");
    Watched watched(dir.Path());
    EXPECT_TRUE(watched.store.items().empty());
    EXPECT_EQ(watched.store.state(), FavouritesStore::State::Unreadable);
    ASSERT_EQ(watched.told.size(), 1u);
    EXPECT_TRUE(Holds(watched.told[0], "不是普通文件")) << watched.told[0];

    EXPECT_EQ(watched.store.add({Fav("李白")}).added, 1);
    EXPECT_TRUE(watched.store.hasUnsavedChanges());
    EXPECT_TRUE(Holds(watched.store.unsavedReason(), "无法读取")) << watched.store.unsavedReason();
    EXPECT_EQ(Names(watched.store.items()), std::vector<std::string>{"男:李白"});
    ASSERT_EQ(watched.told.size(), 2u);
    EXPECT_TRUE(Holds(watched.told[1], "保存失败")) << watched.told[1];
    EXPECT_TRUE(std::filesystem::is_directory(FileIn(dir)));
    EXPECT_EQ(ReadFile(FileIn(dir) / "inside"), "x");

    // Once it reads, the waiting change is written.
    std::filesystem::remove_all(FileIn(dir));
    WriteFile(FileIn(dir), kOneFavourite);
    EXPECT_TRUE(watched.store.save());
    EXPECT_EQ(watched.store.state(), FavouritesStore::State::Ready);
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:欧阳明", "男:李白"}));
}

TEST(FavouritesStore, FileOverTheBoundIsNotLoaded)
{
    TempDir dir;
    WriteFile(FileIn(dir), kOneFavourite);
    std::filesystem::resize_file(FileIn(dir), FavouritesStore::kMaxFileBytes + 1);  // sparse
    Watched watched(dir.Path());
    EXPECT_TRUE(watched.store.items().empty());
    EXPECT_EQ(watched.store.state(), FavouritesStore::State::Unreadable);
    ASSERT_EQ(watched.told.size(), 1u);
    EXPECT_TRUE(Holds(watched.told[0], "太大")) << watched.told[0];
    watched.store.add({Fav("李白")});
    EXPECT_TRUE(watched.store.hasUnsavedChanges());
    EXPECT_EQ(std::filesystem::file_size(FileIn(dir)), FavouritesStore::kMaxFileBytes + 1);
    std::ifstream file(FileIn(dir), std::ios::binary);
    std::string start(kOneFavourite.size(), '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, kOneFavourite);
}

// A newer Velmora's file is listed, never written or moved.
TEST(FavouritesStore, NewerVersionIsReadOnly)
{
    TempDir dir;
    const std::string newer = "velmora-favourites 4\n2026-01-31T08:00:00.000Z\t男\t欧阳明\n新的一行\t?\t?\t?\n";
    WriteFile(FileIn(dir), newer);
    Watched watched(dir.Path());
    EXPECT_EQ(Names(watched.store.items()), std::vector<std::string>{"男:欧阳明"});
    EXPECT_EQ(watched.store.state(), FavouritesStore::State::Newer);
    ASSERT_EQ(watched.told.size(), 1u);
    EXPECT_TRUE(Holds(watched.told[0], "较新版本")) << watched.told[0];

    watched.store.add({Fav("李白")});
    watched.store.remove({Fav("欧阳明")});
    EXPECT_TRUE(watched.store.hasUnsavedChanges());
    EXPECT_FALSE(watched.store.save());
    EXPECT_EQ(Names(watched.store.items()), std::vector<std::string>{"男:李白"});
    EXPECT_EQ(ReadFile(FileIn(dir)), newer);
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"favourites.lock", "favourites.txt"}));
}

// A file of the version before, without part lengths, is this version's to
// change: its lines come through the next save as they were.
TEST(FavouritesStore, OlderVersionIsWrittenOnAsTheCurrentOne)
{
    TempDir dir;
    WriteFile(FileIn(dir), "velmora-favourites 1\n2026-01-31T08:00:00.000Z\t男\t欧阳明\n地名\t桃花镇\n");
    Watched watched(dir.Path());
    Favourite drawn = Fav("贺兰明");
    drawn.partLength = 1;
    EXPECT_EQ(watched.store.add({drawn}).added, 1);
    EXPECT_FALSE(watched.store.hasUnsavedChanges());
    EXPECT_TRUE(watched.told.empty());
    EXPECT_EQ(ReadFile(FileIn(dir)), "velmora-favourites 2\n"
                                     "2026-01-31T08:00:00.000Z\t男\t欧阳明\n"
                                     "地名\t桃花镇\n"
                                     "2026-01-31T08:00:00.000Z\t男\t1\t贺兰明\n");
}

TEST(FavouritesStore, ReadOnlyStoreNeverWrites)
{
    TempDir dir;
    const std::string damaged = kOneFavourite + "猫\t乙\n";
    WriteFile(FileIn(dir), damaged);
    Watched watched(dir.Path());
    watched.store.setReadOnly(true);
    EXPECT_EQ(Names(watched.store.items()), std::vector<std::string>{"男:欧阳明"});
    ASSERT_EQ(watched.told.size(), 1u);
    EXPECT_TRUE(Holds(watched.told[0], "第 3 行")) << watched.told[0];
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"favourites.txt"});
    EXPECT_EQ(ReadFile(FileIn(dir)), damaged);
}

TEST(FavouritesStore, SecondProgramsChangesAreMerged)
{
    // Two stores on one folder act as two programs.
    TempDir dir;
    FavouritesStore first(dir.Path());
    FavouritesStore second(dir.Path());
    first.add({Fav("甲")});
    EXPECT_EQ(second.items().size(), 1u);
    second.add({Fav("乙")});
    first.add({Fav("丙")});
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:甲", "男:乙", "男:丙"}));
    EXPECT_EQ(first.items().size(), 3u);

    // A removal in one survives the other's next write, though the other
    // still lists the name.
    first.remove({Fav("甲")});
    EXPECT_EQ(Names(second.items()), (std::vector<std::string>{"男:甲", "男:乙"}));
    second.add({Fav("丁")});
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:乙", "男:丙", "男:丁"}));

    // A name kept again where it still shows, after the other removed it, is kept.
    first.remove({Fav("丙")});
    EXPECT_EQ(second.add({Fav("丙")}).added, 0);
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:乙", "男:丁", "男:丙"}));
    first.refresh();
    EXPECT_EQ(Names(first.items()), (std::vector<std::string>{"男:乙", "男:丁", "男:丙"}));
}

// A window waits for another program's lock a moment at most; the change
// waits, unannounced, and the next try saves it.
TEST(FavouritesStore, LockedFileIsSavedOnTheNextTry)
{
    TempDir dir;
    WriteFile(FileIn(dir), kOneFavourite);
    Watched watched(dir.Path());
    watched.store.setLockWait(std::chrono::milliseconds(0));
    files::FileLock other;
    ASSERT_FALSE(files::FileLock::Take(watched.store.lockPath(), std::chrono::milliseconds(0), other));

    EXPECT_EQ(watched.store.add({Fav("李白")}).added, 1);
    EXPECT_TRUE(watched.store.hasUnsavedChanges());
    EXPECT_TRUE(watched.store.waitingForLock());
    EXPECT_FALSE(watched.store.save());
    EXPECT_TRUE(watched.told.empty());
    EXPECT_EQ(ReadFile(FileIn(dir)), kOneFavourite);

    other = files::FileLock();
    EXPECT_TRUE(watched.store.save());
    EXPECT_FALSE(watched.store.hasUnsavedChanges());
    EXPECT_FALSE(watched.store.waitingForLock());
    EXPECT_TRUE(watched.store.unsavedReason().empty());
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:欧阳明", "男:李白"}));
}

TEST(FavouritesStore, FolderThatCannotBeMadeKeepsChangesUnsaved)
{
    // Its place is taken by a file: this fails for root too, which a
    // read-only folder does not.
    TempDir dir;
    const std::filesystem::path folder = dir.Path() / "data";
    WriteFile(folder, "a file");
    Watched watched(folder);
    EXPECT_EQ(watched.store.add({Fav("王五")}).added, 1);
    EXPECT_EQ(watched.store.add({Fav("赵六")}).added, 1);
    EXPECT_TRUE(watched.store.hasUnsavedChanges());
    ASSERT_EQ(watched.told.size(), 1u) << watched.told.back();  // once, not at every change
    EXPECT_TRUE(Holds(watched.told[0], "保存失败")) << watched.told[0];
    EXPECT_EQ(ReadFile(folder), "a file");

    std::filesystem::remove(folder);
    EXPECT_TRUE(watched.store.remove({Fav("王五")}).size() == 1);
    EXPECT_FALSE(watched.store.hasUnsavedChanges());
    EXPECT_EQ(NamesOnDisk(folder), std::vector<std::string>{"男:赵六"});
}

// Files a killed save left are removed by the next save: the temporary
// files of the file and of a damaged file's copy, with the names this
// program gives them on Linux and on Windows. Nothing else, however much
// it looks like them: those are the writer's own.
TEST(FavouritesStore, LeftoversGoWithTheNextSave)
{
    TempDir dir;
    for (const char *name : {"favourites.txt.saving-4242-1", "favourites.txt.saving-1a2b-3-ff01",
                             "favourites.txt.damaged-20260101T000000.saving-77-2",
                             "favourites.txt.damaged-20260101T000000-2.saving-4f-1-2a"})
        WriteFile(dir.Path() / name, "x");
    const std::vector<std::string> theirs = {
        "favourites.txt.Ab12Cd", "favourites.txt.backup", "favourites.txt.bak", "favourites.txt.copy01",
        "favourites.txt.damaged-20260101T000000", "favourites.txt.saving-", "favourites.txt.saving-old",
        "favourites.txt.saving-notes.txt", "favourites.txt.damaged-mine.saving-1-1", "notes.txt"};
    for (const std::string &name : theirs)
        WriteFile(dir.Path() / name, "mine");
    FavouritesStore store(dir.Path());
    store.add({Fav("李白")});
    std::vector<std::string> expected = theirs;
    expected.push_back("favourites.lock");
    expected.push_back("favourites.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(dir.Path()), expected);
    for (const std::string &name : theirs)
        EXPECT_EQ(ReadFile(dir.Path() / name), "mine") << name;
}

// However its first line names a version this program does not know, the
// file is a newer one's: listed, never written, copied or moved, and the
// user is not promised a save that will never come.
TEST(FavouritesStore, FileOfAnUnknownVersionIsNeverWritten)
{
    for (const char *header : {"velmora-favourites 3.0", "velmora-favourites 2.1", "velmora-favourites 12345",
                               "velmora-favourites\t4", "velmora-favourites"}) {
        SCOPED_TRACE(header);
        TempDir dir;
        const std::string newer = std::string(header) + "\n2026-01-31T08:00:00.000Z\t男\t欧阳明\n未知\t?\t?\t?\n";
        WriteFile(FileIn(dir), newer);
        Watched watched(dir.Path());
        EXPECT_EQ(watched.store.state(), FavouritesStore::State::Newer);
        EXPECT_EQ(Names(watched.store.items()), std::vector<std::string>{"男:欧阳明"});
        watched.store.add({Fav("李白")});
        EXPECT_FALSE(watched.store.save());
        EXPECT_TRUE(watched.store.waitsForUser());
        EXPECT_EQ(ReadFile(FileIn(dir)), newer);
        EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"favourites.lock", "favourites.txt"}));
        ASSERT_EQ(watched.told.size(), 2u);
        EXPECT_TRUE(Holds(watched.told[0], "较新版本")) << watched.told[0];
        EXPECT_TRUE(Holds(watched.told[1], "保存失败")) << watched.told[1];
        EXPECT_FALSE(Holds(watched.told[1], "稍后会再试")) << watched.told[1];
        EXPECT_TRUE(Holds(watched.told[1], "导出")) << watched.told[1];
    }
}

// A file saved in another encoding has no line that reads: the message
// says so and where the original is, never that the other names are there.
TEST(FavouritesStore, FileInAnotherEncodingIsToldAsSuch)
{
    TempDir dir;
    // 欧阳明 and 林黛玉 in GB18030, as an editor set to a Chinese code page saves them.
    const std::string gbk = "\xc5\xb7\xd1\xf4\xc3\xf7\n\xc1\xd6\xf7\xec\xd3\xf1\n";
    WriteFile(FileIn(dir), gbk);
    Watched watched(dir.Path());
    EXPECT_TRUE(watched.store.items().empty());
    ASSERT_EQ(watched.told.size(), 1u);
    const std::string &message = watched.told[0];
    EXPECT_TRUE(Holds(message, "不是 UTF-8")) << message;
    EXPECT_TRUE(Holds(message, "没有读到任何名字")) << message;
    EXPECT_FALSE(Holds(message, "其余的名字都在")) << message;
    EXPECT_TRUE(Holds(message, "favourites.txt.damaged-20260131T080000")) << message;
    EXPECT_EQ(ReadFile(dir.Path() / "favourites.txt.damaged-20260131T080000"), gbk);
}

// Copies of damaged files do not pile up: the newest few stay, by the time
// in their names, and a file of the writer's that only looks alike stays too.
TEST(FavouritesStore, OnlyTheLastDamagedCopiesAreKept)
{
    TempDir dir;
    const std::vector<std::string> older = {
        "favourites.txt.damaged-20250101T000000", "favourites.txt.damaged-20250102T000000",
        "favourites.txt.damaged-20250102T000000-2", "favourites.txt.damaged-20250102T000000-10",
        "favourites.txt.damaged-20250103T000000", "favourites.txt.damaged-20250104T000000"};
    for (const std::string &name : older)
        WriteFile(dir.Path() / name, "old copy");
    WriteFile(dir.Path() / "favourites.txt.damaged-mine", "mine");
    WriteFile(FileIn(dir), kOneFavourite + "猫\t乙\n");
    Watched watched(dir.Path());
    EXPECT_EQ(watched.store.items().size(), 1u);
    EXPECT_EQ(FilesIn(dir.Path()),
              (std::vector<std::string>{"favourites.lock", "favourites.txt", "favourites.txt.damaged-20250102T000000-10",
                                        "favourites.txt.damaged-20250102T000000-2",
                                        "favourites.txt.damaged-20250103T000000",
                                        "favourites.txt.damaged-20250104T000000",
                                        "favourites.txt.damaged-20260131T080000", "favourites.txt.damaged-mine"}));
}

// A file where the data folder should be: the message names it for what it is.
TEST(FavouritesStore, FileInPlaceOfTheFolderIsNamed)
{
    TempDir dir;
    WriteFile(dir.Path() / "data", "a file");
    Watched watched(dir.Path() / "data" / "velmora");
    watched.store.add({Fav("王五")});
    EXPECT_TRUE(watched.store.hasUnsavedChanges());
    ASSERT_EQ(watched.told.size(), 1u);
    EXPECT_TRUE(Holds(watched.told[0], "不是文件夹")) << watched.told[0];
    EXPECT_FALSE(Holds(watched.told[0], "不存在")) << watched.told[0];
    EXPECT_EQ(ReadFile(dir.Path() / "data"), "a file");
}

TEST(FavouritesStore, HundredThousandFavourites)
{
    TempDir dir;
    constexpr int kCount = 100000;
    std::vector<Favourite> many;
    many.reserve(kCount);
    const NameKind kinds[] = {NameKind::Male, NameKind::Female, NameKind::Place};
    for (int i = 0; i < kCount; ++i)
        many.push_back(Fav("名" + std::to_string(i), kinds[i % 3]));
    {
        FavouritesStore store(dir.Path());
        EXPECT_EQ(store.add(many).added, kCount);
        EXPECT_EQ(store.add(many).added, 0);
        EXPECT_FALSE(store.hasUnsavedChanges());
    }
    FavouritesStore store(dir.Path());
    ASSERT_EQ(store.items().size(), std::size_t{kCount});
    EXPECT_EQ(store.items().front().name, "名0");
    EXPECT_EQ(store.items().back().name, "名99999");
    EXPECT_EQ(store.remove({Fav("名50000", NameKind::Place)}).size(), 1u);
    EXPECT_EQ(store.add({Fav("新")}).added, 1);
    FavouritesStore again(dir.Path());
    EXPECT_EQ(again.items().size(), std::size_t{kCount});
    EXPECT_EQ(again.items().back().name, "新");
}

}  // namespace
