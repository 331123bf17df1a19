// What the favourites survive on Linux's real file system: a full disk and a
// file-size limit at every length of the write, a kill between each step of
// a save and at random moments, too many open files, a FIFO in the file's
// place, a folder only another user may write, other programs writing at
// the same time, and a lock holder that dies. A save either is on disk whole
// or is reported unsaved, and the file as it was stays byte for byte.
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// What a child process reports by its exit status.
enum ChildResult { kSaved = 0, kUnsaved = 1, kWrong = 2 };

// Runs body in a child process and returns its exit status; the child's
// limits and failures stay there.
template <typename Body>
int InChild(Body body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The test writer started with arguments, its standard output a pipe.
struct Writer {
    pid_t pid = -1;
    FILE *out = nullptr;

    explicit Writer(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), FAVOURITES_WRITER);
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        std::fflush(nullptr);
        pid = ::fork();
        if (pid == 0) {
            ::dup2(pipe[1], STDOUT_FILENO);
            ::close(pipe[0]);
            ::close(pipe[1]);
            std::vector<char *> argv;
            for (std::string &argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(FAVOURITES_WRITER, argv.data());
            ::_exit(127);
        }
        ::close(pipe[1]);
        out = ::fdopen(pipe[0], "r");
    }

    // The next line it printed, without its line break; empty at the end.
    std::string line()
    {
        char text[256];
        if (!std::fgets(text, sizeof text, out))
            return {};
        std::string read = text;
        if (!read.empty() && read.back() == '\n')
            read.pop_back();
        return read;
    }

    // Waits for its end: its wait status.
    int wait()
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::fclose(out);
        return status;
    }
};

bool HasTemporaryFiles(const std::filesystem::path &folder)
{
    for (const std::string &name : FilesIn(folder)) {
        if (name.starts_with("favourites.txt.saving-"))
            return true;
    }
    return false;
}

std::string ManyFavourites(int count)
{
    std::vector<Favourite> many;
    for (int i = 0; i < count; ++i)
        many.push_back(Favourite{"旧名字" + std::to_string(i), NameKind::Female, 1769846400000 + i, i % 3});
    return SerialiseFavourites(many);
}

// Adds one name under a file-size limit of limit bytes: saved whole, or
// reported unsaved with the old file byte for byte; never a false success.
void SaveUnderSizeLimit(const std::string &old, rlim_t limit)
{
    TempDir dir;
    WriteFile(FileIn(dir), old);
    const int result = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
        const rlimit rl{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        FavouritesStore store(dir.Path());
        std::string told;
        store.setProblemHandler([&told](const std::string &message) { told += message; });
        store.add({Fav("新名字")});
        if (!store.hasUnsavedChanges())
            return kSaved;
        return told.find("磁盘空间不足") != std::string::npos ? kUnsaved : kWrong;
    });
    ASSERT_TRUE(result == kSaved || result == kUnsaved) << "limit " << limit << ": " << result;
    std::vector<std::string> expected = Names(ParseFavourites(old).favourites);
    if (result == kSaved)
        expected.push_back("男:新名字");
    else
        ASSERT_EQ(ReadFile(FileIn(dir)), old) << "limit " << limit;
    ASSERT_EQ(NamesOnDisk(dir.Path()), expected) << "limit " << limit;
    ASSERT_FALSE(HasTemporaryFiles(dir.Path())) << "limit " << limit;
    const std::size_t newSize = old.size() + std::string("2026-01-31T08:00:00.000Z\t男\t新名字\n").size();
    ASSERT_EQ(result == kSaved, limit >= newSize) << "limit " << limit;
}

TEST(FavouritesDurability, FileSizeLimitAtEveryLengthOfASmallFile)
{
    const std::string old = ManyFavourites(3);
    for (rlim_t limit = 0; limit <= old.size() + 64; ++limit)
        SaveUnderSizeLimit(old, limit);
}

TEST(FavouritesDurability, FileSizeLimitAcrossALargeFile)
{
    const std::string old = ManyFavourites(3000);  // about 140 KiB
    std::set<rlim_t> limits = {0, 1, old.size() - 1, old.size(), old.size() + 1, old.size() + 64};
    for (rlim_t page = 4096; page < old.size(); page += 4096) {
        limits.insert(page - 1);
        limits.insert(page);
        limits.insert(page + 1);
    }
    std::mt19937 random(16);
    while (limits.size() < 150)
        limits.insert(random() % (old.size() + 64));
    for (const rlim_t limit : limits)
        SaveUnderSizeLimit(old, limit);
}

// A real full disk: a small tmpfs filled to the last byte. Mounting needs
// root, which CI has.
TEST(FavouritesDurability, FullDisk)
{
    TempDir dir;
    const std::filesystem::path disk = dir.Path() / "disk";
    std::filesystem::create_directory(disk);
    if (::mount("velmora-test", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    struct Unmount {
        std::filesystem::path path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{disk};

    const std::string old = ManyFavourites(200);  // about 9 KiB
    WriteFile(disk / "favourites.txt", old);
    FavouritesStore store(disk);
    ASSERT_EQ(store.items().size(), 200u);
    std::string told;
    store.setProblemHandler([&told](const std::string &message) { told += message; });

    const std::filesystem::path filler = disk / "filler";
    {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(1024, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        ::close(fd);
    }
    EXPECT_EQ(store.add({Fav("新名字")}).added, 1);
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_NE(told.find("磁盘空间不足"), std::string::npos) << told;
    EXPECT_EQ(ReadFile(disk / "favourites.txt"), old);
    EXPECT_FALSE(HasTemporaryFiles(disk));
    EXPECT_EQ(store.items().back().name, "新名字");  // still held, still shown

    std::filesystem::remove(filler);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(NamesOnDisk(disk).size(), 201u);
    EXPECT_EQ(NamesOnDisk(disk).back(), "男:新名字");
}

// A save killed right after each of its steps: before the rename the old
// file stands whole, after it the new one; the next save clears what the
// killed one left.
TEST(FavouritesDurability, KilledBetweenTheStepsOfASave)
{
    struct Case {
        const char *step;
        bool newFile;
    };
    for (const Case &c : {Case{"written", false}, Case{"synced", false}, Case{"renamed", true},
                          Case{"folder-synced", true}}) {
        SCOPED_TRACE(c.step);
        TempDir dir;
        const std::string old = ManyFavourites(500);
        WriteFile(FileIn(dir), old);
        Writer writer({"stop", Utf8(dir.Path()), "新名字", c.step});
        EXPECT_EQ(writer.line(), std::string("at ") + c.step);
        const int status = writer.wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        std::vector<std::string> expected = Names(ParseFavourites(old).favourites);
        if (c.newFile)
            expected.push_back("男:新名字");
        else
            EXPECT_EQ(ReadFile(FileIn(dir)), old);
        EXPECT_EQ(NamesOnDisk(dir.Path()), expected);
        EXPECT_EQ(HasTemporaryFiles(dir.Path()), !c.newFile);

        FavouritesStore next(dir.Path());
        EXPECT_EQ(next.add({Fav("再一个")}).added, 1);
        EXPECT_FALSE(next.hasUnsavedChanges());
        EXPECT_FALSE(HasTemporaryFiles(dir.Path()));
        EXPECT_EQ(NamesOnDisk(dir.Path()).size(), expected.size() + 1);
    }
}

// Kills at random moments of a program that saves without pause: every name
// reported saved is there, every name reported removed is gone.
// Saving on the caller's thread, as the command line does, and in the
// background, as the windows do.
class KilledAtRandomMoments : public ::testing::TestWithParam<const char *> {};

TEST_P(KilledAtRandomMoments, LosesNothingReported)
{
    TempDir dir;
    WriteFile(FileIn(dir), ManyFavourites(3000));
    std::mt19937 random(20261213);
    std::set<std::string> saved;
    std::set<std::string> removed;
    for (int run = 0; run < 40; ++run) {
        Writer writer({GetParam(), Utf8(dir.Path()), "第" + std::to_string(run) + "次-"});
        std::string all = writer.line();
        ASSERT_FALSE(all.empty()) << "the writer saved nothing";
        all += '\n';
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(writer.pid, SIGKILL);
        for (std::string line = writer.line(); !line.empty(); line = writer.line())
            all += line + '\n';
        ASSERT_TRUE(WIFSIGNALED(writer.wait()));
        for (std::size_t at = 0; at < all.size();) {
            const std::size_t end = all.find('\n', at);
            const std::string record = all.substr(at, end - at);
            at = end + 1;
            const std::string name = "男:" + record.substr(record.find(' ') + 1);
            if (record.starts_with("added "))
                saved.insert(name);
            else if (record.starts_with("removing "))
                saved.erase(name);  // gone or not, as the kill fell
            else if (record.starts_with("removed "))
                removed.insert(name);
        }
        const ParsedFavourites parsed = ParseFavourites(ReadFile(FileIn(dir)));
        ASSERT_EQ(parsed.badLines, 0u) << "after kill " << run;
        const std::vector<std::string> names = Names(parsed.favourites);
        const std::set<std::string> onDisk(names.begin(), names.end());
        for (const std::string &name : saved)
            ASSERT_TRUE(onDisk.contains(name)) << name << " is missing after kill " << run;
        for (const std::string &name : removed)
            ASSERT_FALSE(onDisk.contains(name)) << name << " is back after kill " << run;
        ASSERT_TRUE(onDisk.contains("女:旧名字2999"));
    }
    FavouritesStore next(dir.Path());
    next.add({Fav("最后")});
    EXPECT_FALSE(HasTemporaryFiles(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(FavouritesDurability, KilledAtRandomMoments, ::testing::Values("loop", "loop-background"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param) == "loop" ? std::string("SavingAtOnce")
                                                                      : std::string("SavingInTheBackground");
                         });

TEST(FavouritesDurability, WritersAtTheSameTimeLoseNothing)
{
    TempDir dir;
    constexpr int kEach = 60;
    std::vector<std::unique_ptr<Writer>> writers;
    for (const char *prefix : {"左", "中", "右"})
        writers.push_back(std::make_unique<Writer>(std::vector<std::string>{"add", Utf8(dir.Path()), prefix, std::to_string(kEach)}));
    for (const auto &writer : writers)
        EXPECT_EQ(writer->wait(), 0);
    const std::vector<std::string> names = NamesOnDisk(dir.Path());
    const std::set<std::string> onDisk(names.begin(), names.end());
    EXPECT_EQ(onDisk.size(), 3u * kEach);
    for (int i = 0; i < kEach; ++i) {
        for (const char *prefix : {"左", "中", "右"})
            EXPECT_TRUE(onDisk.contains(std::string("男:") + prefix + std::to_string(i)));
    }
}

// The system drops a dead program's lock: the next save goes at once.
TEST(FavouritesDurability, LockHolderKilledFreesTheLock)
{
    TempDir dir;
    Writer holder({"hold", Utf8(dir.Path())});
    ASSERT_EQ(holder.line(), "held ");

    FavouritesStore store(dir.Path());
    store.setLockWait(std::chrono::milliseconds(0));
    store.add({Fav("李白")});
    EXPECT_TRUE(store.waitingForLock());

    ::kill(holder.pid, SIGKILL);
    holder.wait();
    EXPECT_TRUE(store.save());
    EXPECT_EQ(NamesOnDisk(dir.Path()), std::vector<std::string>{"男:李白"});
}

// Out of descriptors, a healthy file cannot be opened: that is no damage.
TEST(FavouritesDurability, TooManyOpenFilesIsNoDamage)
{
    TempDir dir;
    const std::string old = ManyFavourites(50);
    WriteFile(FileIn(dir), old);
    const int result = InChild([&] {
        FavouritesStore store(dir.Path());
        std::string told;
        // A message box needs a descriptor of its own to be shown at all.
        bool couldShow = true;
        store.setProblemHandler([&told, &couldShow](const std::string &message) {
            told += message;
            const int fd = ::open("/dev/null", O_RDONLY);
            couldShow = couldShow && fd >= 0;
            if (fd >= 0)
                ::close(fd);
        });
        // Every descriptor in use, so that the next open fails with EMFILE.
        const rlimit rl{16, 16};
        ::setrlimit(RLIMIT_NOFILE, &rl);
        while (::open("/dev/null", O_RDONLY) >= 0) {
        }
        const bool empty = store.items().empty();
        store.add({Fav("新名字")});
        const bool right = empty && store.state() == FavouritesStore::State::Unreadable &&
                           store.hasUnsavedChanges() && told.find("打开的文件太多") != std::string::npos &&
                           couldShow;
        return right ? kUnsaved : kWrong;
    });
    EXPECT_EQ(result, kUnsaved);
    EXPECT_EQ(ReadFile(FileIn(dir)), old);
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"favourites.txt"});
}

// A FIFO in the file's place would block a reader for ever; it is refused
// at once and left there.
TEST(FavouritesDurability, FifoIsRefusedAtOnce)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(FileIn(dir).c_str(), 0600), 0);
    FavouritesStore store(dir.Path());
    std::string told;
    store.setProblemHandler([&told](const std::string &message) { told += message; });
    EXPECT_TRUE(store.items().empty());
    EXPECT_EQ(store.state(), FavouritesStore::State::Unreadable);
    EXPECT_NE(told.find("不是普通文件"), std::string::npos) << told;
    store.add({Fav("李白")});
    EXPECT_TRUE(store.hasUnsavedChanges());
    struct stat info{};
    ASSERT_EQ(::lstat(FileIn(dir).c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Nobody else reads the names: a new file is its owner's, in a folder that
// is its owner's; a file the user opened to others keeps its mode.
TEST(FavouritesDurability, NewFilesAreTheOwnersAlone)
{
    TempDir dir;
    const std::filesystem::path folder = dir.Path() / "share" / "velmora";
    FavouritesStore(folder).add({Fav("李白")});
    struct stat info{};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((dir.Path() / "share").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((folder / "favourites.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ASSERT_EQ(::chmod((folder / "favourites.txt").c_str(), 0644), 0);
    FavouritesStore(folder).add({Fav("杜甫")});
    ASSERT_EQ(::stat((folder / "favourites.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    // An export is for sharing: made as the user's umask has it.
    const mode_t umask = ::umask(022);
    const files::Error error = files::ReplaceFile(dir.Path() / "export.csv", "名字\r\n", {}, files::NewFile::Shared);
    ::umask(umask);
    ASSERT_FALSE(error);
    ASSERT_EQ(::stat((dir.Path() / "export.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// A file kept in a synced folder and linked from the data folder is written
// where it is; the link stays a link.
TEST(FavouritesDurability, LinkedFileIsWrittenWhereItIs)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "synced");
    std::filesystem::create_directory(dir.Path() / "data");
    WriteFile(dir.Path() / "synced" / "favourites.txt", kOneFavourite);
    std::filesystem::create_symlink("../synced/favourites.txt", dir.Path() / "data" / "favourites.txt");
    FavouritesStore store(dir.Path() / "data");
    store.add({Fav("李白")});
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "data" / "favourites.txt"));
    EXPECT_EQ(NamesOnDisk(dir.Path() / "synced"), (std::vector<std::string>{"男:欧阳明", "男:李白"}));
}

// A folder the user may not write: the change is unsaved and says so. Root
// writes anywhere, so as root the save runs as nobody.
TEST(FavouritesDurability, ReadOnlyFolderKeepsChangesUnsaved)
{
    TempDir dir;
    WriteFile(FileIn(dir), kOneFavourite);
    ::chmod(dir.Path().c_str(), 0755);
    constexpr uid_t kNobody = 65534;
    const int result = InChild([&] {
        if (::geteuid() == 0) {
            if (::chown(dir.Path().c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 ||
                ::setuid(kNobody) != 0)
                return kWrong;
        } else {
            ::chmod(dir.Path().c_str(), 0500);
        }
        // Read-only to its owner, as a folder on a locked-down disk is.
        ::chmod(dir.Path().c_str(), 0500);
        FavouritesStore store(dir.Path());
        std::string told;
        store.setProblemHandler([&told](const std::string &message) { told += message; });
        store.add({Fav("王五")});
        const bool right = store.hasUnsavedChanges() && told.find("保存失败") != std::string::npos &&
                           Names(store.items()) == std::vector<std::string>{"男:欧阳明", "男:王五"};
        return right ? kUnsaved : kWrong;
    });
    ::chmod(dir.Path().c_str(), 0700);
    EXPECT_EQ(result, kUnsaved);
    EXPECT_EQ(ReadFile(FileIn(dir)), kOneFavourite);
}

// A damaged file that cannot be copied aside, the disk being full for it:
// the user hears that the lines were skipped, that the copy and so the
// save failed, and that the file stays as it is.
TEST(FavouritesDurability, DamagedFileOnAFullDiskIsToldWhole)
{
    TempDir dir;
    const std::string damaged = ManyFavourites(100) + "猫\t乙\n";
    WriteFile(FileIn(dir), damaged);
    std::string told;
    const int result = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        FavouritesStore store(dir.Path());
        std::string message;
        store.setProblemHandler([&message](const std::string &text) { message += text + "\n---\n"; });
        const bool listed = store.items().size() == 100;
        store.add({Fav("新名字")});
        const bool right = listed && store.hasUnsavedChanges() && message.find("第 102 行") != std::string::npos &&
                           message.find("无法复制到一旁") != std::string::npos &&
                           message.find("磁盘空间不足") != std::string::npos &&
                           message.find("保存失败") != std::string::npos;
        if (!right)
            std::fprintf(stderr, "%s", message.c_str());
        return right ? kUnsaved : kWrong;
    });
    EXPECT_EQ(result, kUnsaved);
    EXPECT_EQ(ReadFile(FileIn(dir)), damaged);
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"favourites.lock", "favourites.txt"}));
}

// A data folder whose path leaves no room for the name of a damaged file's
// copy: every look at such a name fails. The save gives up and says why,
// rather than looking for ever.
TEST(FavouritesDurability, CopyWithNoNameToBeHadEnds)
{
    TempDir dir;
    std::filesystem::path folder = dir.Path();
    // Folders of 200 characters until favourites.txt still fits within
    // PATH_MAX (4096 bytes with its NUL) and its copy's name does not.
    while (folder.native().size() + 1 + 200 + std::string("/favourites.txt").size() < 4060)
        folder /= std::string(200, 'd');
    const std::size_t room = 4060 - folder.native().size() - std::string("/favourites.txt").size() - 1;
    folder /= std::string(room, 'e');
    ASSERT_GE(folder.native().size() + std::string("/favourites.txt").size(), 4057u);
    ASSERT_LE(folder.native().size() + std::string("/favourites.txt").size(), 4065u);
    std::filesystem::create_directories(folder);
    const std::string damaged = kOneFavourite + "猫\t乙\n";
    // Through a descriptor of the folder: the whole path is near the limit.
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(at, 0);
    const int fd = ::openat(at, "favourites.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, damaged.data(), damaged.size()), static_cast<ssize_t>(damaged.size()));
    ::close(fd);
    ::close(at);

    FavouritesStore store(folder);
    std::string told;
    store.setProblemHandler([&told](const std::string &message) { told += message; });
    EXPECT_EQ(store.items().size(), 1u);
    store.add({Fav("新名字")});
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_NE(told.find("无法复制到一旁"), std::string::npos) << told;
    EXPECT_NE(told.find("路径太长"), std::string::npos) << told;
    EXPECT_EQ(told.find("too long"), std::string::npos) << told;
    EXPECT_EQ(ReadFile(folder / "favourites.txt"), damaged);
}

// Messages are Chinese throughout: the system's reason too, which strerror
// would give in English.
TEST(FavouritesDurability, TheSystemsReasonIsInTheMessagesLanguage)
{
    TempDir dir;
    // A link in the lock's place, which it never follows: ELOOP.
    std::filesystem::create_symlink("elsewhere", dir.Path() / "favourites.lock");
    FavouritesStore store(dir.Path());
    std::string told;
    store.setProblemHandler([&told](const std::string &message) { told += message; });
    store.add({Fav("新名字")});
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_NE(told.find("符号链接"), std::string::npos) << told;
    EXPECT_EQ(told.find("symbolic"), std::string::npos) << told;
}

// Run by root for a user's folder (sudo velmora), a save leaves the user's
// file, the lock and any folder it makes the user's, or the user could no
// longer save their own names.
TEST(FavouritesDurability, SavedAsRootStaysTheUsers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    constexpr uid_t kUser = 65534;
    TempDir dir;
    const std::filesystem::path home = dir.Path() / "home";
    const std::filesystem::path folder = home / "velmora";
    std::filesystem::create_directories(folder);
    WriteFile(folder / "favourites.txt", kOneFavourite);
    for (const std::filesystem::path &path : {home, folder, folder / "favourites.txt"})
        ASSERT_EQ(::chown(path.c_str(), kUser, kUser), 0);

    FavouritesStore(folder).add({Fav("李白")});
    FavouritesStore(home / "new" / "velmora").add({Fav("杜甫")});
    for (const std::filesystem::path &path :
         {folder / "favourites.txt", folder / "favourites.lock", home / "new", home / "new" / "velmora",
          home / "new" / "velmora" / "favourites.txt", home / "new" / "velmora" / "favourites.lock"}) {
        struct stat info{};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_uid, kUser) << path;
        EXPECT_EQ(info.st_gid, kUser) << path;
    }
    EXPECT_EQ(NamesOnDisk(folder), (std::vector<std::string>{"男:欧阳明", "男:李白"}));

    // And the user can go on saving there.
    const int result = InChild([&] {
        if (::setgid(kUser) != 0 || ::setuid(kUser) != 0)
            return kWrong;
        FavouritesStore store(folder);
        store.add({Fav("王维")});
        return store.hasUnsavedChanges() ? kUnsaved : kSaved;
    });
    EXPECT_EQ(result, kSaved);
}

}  // namespace
