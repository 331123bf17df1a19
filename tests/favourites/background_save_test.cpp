// Saving on the store's own thread, as the windows do: a change is listed at
// once and written soon after, another program's lock is waited for off the
// window's thread, changes made while a save runs follow it, and what a save
// found reaches the window's thread only when it settles. The same on Linux
// and under Wine.
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A store that saves in the background, and the owner's side of it: a
// save that ended is waited for, then settled, as a window's event loop does.
struct Background {
    explicit Background(const std::filesystem::path &folder)
        : store(folder)
    {
        store.setClock([] { return std::int64_t{1769846400000}; });
        store.setProblemHandler([this](const std::string &message) { told.push_back(message); });
        store.saveInBackground([this] {
            std::lock_guard lock(mutex);
            ++ended;
            wake.notify_all();
        });
    }

    // Waits for the next save to end and takes it in.
    void settleNext()
    {
        std::unique_lock lock(mutex);
        const int seen = settled;
        ASSERT_TRUE(wake.wait_for(lock, std::chrono::seconds(30), [&] { return ended > seen; }));
        settled = ended;
        lock.unlock();
        store.settle();
    }

    std::mutex mutex;
    std::condition_variable wake;
    int ended = 0;
    int settled = 0;
    std::vector<std::string> told;
    FavouritesStore store;
};

TEST(BackgroundSave, ChangesAreListedAtOnceAndWrittenSoonAfter)
{
    TempDir dir;
    WriteFile(FileIn(dir), kOneFavourite);
    Background background(dir.Path());
    FavouritesStore &store = background.store;
    EXPECT_EQ(store.add({Fav("李白")}).added, 1);
    EXPECT_EQ(Names(store.items()), (std::vector<std::string>{"男:欧阳明", "男:李白"}));
    EXPECT_TRUE(store.saving());
    EXPECT_FALSE(store.saveFailed());  // under way is not failed
    background.settleNext();
    EXPECT_FALSE(store.saving());
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:欧阳明", "男:李白"}));

    EXPECT_EQ(store.remove({Fav("欧阳明")}).size(), 1u);
    EXPECT_EQ(Names(store.items()), std::vector<std::string>{"男:李白"});
    store.finishSaving();
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(NamesOnDisk(dir.Path()), std::vector<std::string>{"男:李白"});
    EXPECT_TRUE(background.told.empty());
}

// Changes made while a save runs are not lost with it: they follow, in
// order, and each name is on disk once.
TEST(BackgroundSave, ChangesDuringASaveFollowIt)
{
    TempDir dir;
    Background background(dir.Path());
    FavouritesStore &store = background.store;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "名" + std::to_string(i);
        store.add({Fav(name)});
        expected.push_back("男:" + name);
        if (i % 7 == 3) {
            store.remove({Fav("名" + std::to_string(i - 2))});
            std::erase(expected, "男:名" + std::to_string(i - 2));
        }
        if (i % 5 == 0)
            store.settle();  // whatever has ended by now
    }
    EXPECT_EQ(Names(store.items()), expected);
    store.finishSaving();
    EXPECT_FALSE(store.saving());
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(NamesOnDisk(dir.Path()), expected);
    EXPECT_EQ(Names(FavouritesStore(dir.Path()).items()), expected);
}

// Another program holds the lock: the window's thread does not wait for it.
// The save waits on its own thread, and the change is written once the lock
// is free.
TEST(BackgroundSave, AnotherProgramsLockIsWaitedForOffTheCallersThread)
{
    TempDir dir;
    WriteFile(FileIn(dir), kOneFavourite);
    Background background(dir.Path());
    FavouritesStore &store = background.store;
    store.setLockWait(std::chrono::milliseconds(0));
    files::FileLock other;
    ASSERT_FALSE(files::FileLock::Take(store.lockPath(), std::chrono::milliseconds(0), other));

    EXPECT_EQ(store.add({Fav("李白")}).added, 1);
    EXPECT_TRUE(store.saving());
    background.settleNext();
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_TRUE(store.waitingForLock());
    EXPECT_TRUE(background.told.empty());
    EXPECT_EQ(ReadFile(FileIn(dir)), kOneFavourite);

    other = files::FileLock();
    store.save();
    background.settleNext();
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:欧阳明", "男:李白"}));
}

// What another program wrote meanwhile shows once the save settles, with
// this program's own changes, including those made after the save began.
TEST(BackgroundSave, AnotherProgramsNamesShowWhenASaveSettles)
{
    TempDir dir;
    Background background(dir.Path());
    FavouritesStore &store = background.store;
    store.add({Fav("甲")});
    store.finishSaving();
    FavouritesStore other(dir.Path());
    other.add({Fav("乙")});
    store.add({Fav("丙")});
    store.add({Fav("丁")});
    store.finishSaving();
    EXPECT_EQ(Names(store.items()), (std::vector<std::string>{"男:甲", "男:乙", "男:丙", "男:丁"}));
    EXPECT_EQ(NamesOnDisk(dir.Path()), (std::vector<std::string>{"男:甲", "男:乙", "男:丙", "男:丁"}));
}

// A failure is told on the owner's thread when it settles, once; the change
// stays listed and unsaved, and a later try saves it.
TEST(BackgroundSave, AFailureIsToldWhenItSettles)
{
    TempDir dir;
    const std::filesystem::path folder = dir.Path() / "data";
    WriteFile(folder, "a file");
    Background background(folder);
    FavouritesStore &store = background.store;
    store.add({Fav("王五")});
    EXPECT_TRUE(background.told.empty());  // nothing is known yet
    background.settleNext();
    EXPECT_TRUE(store.saveFailed());
    ASSERT_EQ(background.told.size(), 1u);
    EXPECT_NE(background.told[0].find("保存失败"), std::string::npos) << background.told[0];
    EXPECT_EQ(Names(store.items()), std::vector<std::string>{"男:王五"});

    std::filesystem::remove(folder);
    store.save();
    background.settleNext();
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(NamesOnDisk(folder), std::vector<std::string>{"男:王五"});
}

// A store that ends with a save under way waits for it: what was saving is
// on disk whole.
TEST(BackgroundSave, EndingWaitsForTheSaveUnderWay)
{
    TempDir dir;
    {
        Background background(dir.Path());
        for (int i = 0; i < 20; ++i)
            background.store.add({Fav("名" + std::to_string(i))});
        background.store.finishSaving();
        background.store.add({Fav("最后")});
    }
    const std::vector<std::string> names = NamesOnDisk(dir.Path());
    ASSERT_GE(names.size(), 20u);
    EXPECT_EQ(names.front(), "男:名0");
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"favourites.lock", "favourites.txt"}));
}

}  // namespace
