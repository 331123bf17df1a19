// The favourites' file operations on the real file system of the platform
// the tests run on: reading whole files, replacing them all or nothing,
// making folders, and the lock between programs.
#include "favourites/file_system.h"
#include "sysinfo/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <cwctype>
// windows.h names ReplaceFileW this way; the tests mean the favourites' own.
#undef ReplaceFile
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora::files {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using velmora::testing::TempDir;

// Written and read back through the standard library, so that a fault the
// reading and the writing under test share does not cancel out.
void Put(const fs::path &path, const std::string &bytes)
{
    // Goes through the test helper rather than ReplaceFile, so a file a test puts in place does
    // not depend on the code being tested.
    velmora::testing::WriteFile(path, bytes);
}

std::string Get(const fs::path &path)
{
    return velmora::testing::ReadFile(path);
}

// Copies the last part of the path as UTF-8 bytes, so names with Chinese characters can be
// compared with the tests' plain std::string literals, on Windows too, where the path's native
// form is wide.
std::string Utf8Name(const fs::path &path)
{
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

// The temporary files ReplaceFile left beside target.
std::vector<std::string> Leftovers(const fs::path &target)
{
    // Any name in the folder that starts with the prefix counts, whatever follows it. The target
    // itself never matches, because its own name stops before the ".saving-" part.
    const std::string prefix = TemporaryPrefix(target);
    std::vector<std::string> names;
    // Only the target's own folder is scanned. std::filesystem::directory_iterator throws if that
    // folder cannot be opened, so callers use this only where it exists.
    for (const fs::directory_entry &entry : fs::directory_iterator(target.parent_path())) {
        const std::string name = Utf8Name(entry.path());
        if (name.starts_with(prefix))
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> Listing(const fs::path &folder)
{
    // Lists folders as well as files. The sort makes the comparison with an expected vector
    // independent of the order in which the file system returns entries.
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(Utf8Name(entry.path()));
    std::sort(names.begin(), names.end());
    return names;
}

// Every byte value, then the favourites' own kind of text.
std::string AllBytes()
{
    std::string bytes;
    // The 256 single byte values include NUL, CR, LF and bytes that are not valid UTF-8. A writer
    // or reader that stopped at NUL, translated line ends or checked the encoding would change the
    // result.
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    // The appended line mixes a tab, a CRLF ending and Chinese text, as a line of the favourites
    // file does.
    return bytes + "2026-01-31T08:00:00.000Z\t男\t欧阳明\r\n";
}

TEST(favourites_TemporaryPrefix, IsTheFileNameAndSaving)
{
    // The cases show the prefix is the target's file name alone, with its folder dropped, followed
    // by ".saving-". This holds for a name with no extension and for one with non-ASCII characters
    // and a space.
    const struct {
        fs::path target;
        std::string prefix;
    } cases[] = {
        {fs::path("folder") / "favourites.txt", "favourites.txt.saving-"},
        {fs::path(u8"收藏夹") / u8"收藏 ☃.txt", "收藏 ☃.txt.saving-"},
        {"favourites", "favourites.saving-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TemporaryPrefix(c.target), c.prefix) << c.prefix;
}

TEST(favourites_ReadFile, MissingFileOrFolderIsMissing)
{
    TempDir dir;
    // A missing parent folder must give the same Missing failure as a missing file, not a failure
    // of its own.
    for (const fs::path &path : {dir.Path() / "absent.txt", dir.Path() / "absent" / "favourites.txt"}) {
        const ReadResult read = ReadFile(path, 1000);
        EXPECT_EQ(read.error.failure, Failure::Missing) << Utf8Name(path);
        EXPECT_TRUE(read.bytes.empty());
        // Shown inside a sentence of the program's own.
        ASSERT_FALSE(read.error.detail.empty());
        // The detail is spliced into a sentence, so it must not end with a line break, a full stop
        // or a space that would clash with the surrounding punctuation.
        const char last = read.error.detail.back();
        EXPECT_TRUE(last != '\n' && last != '\r' && last != '.' && last != ' ') << read.error.detail;
    }
}

TEST(favourites_ReadFile, RefusesAFolder)
{
    TempDir dir;
    // A folder standing at the file's path must be refused as NotAFile, not read as empty or
    // reported as missing.
    fs::create_directory(dir.Path() / "favourites.txt");
    EXPECT_EQ(ReadFile(dir.Path() / "favourites.txt", 1000).error.failure, Failure::NotAFile);
}

TEST(favourites_ReadFile, RefusesADevice)
{
#ifdef _WIN32
    // Both null devices open without error and read as empty. ReadFile therefore has to check what
    // kind of thing the path names rather than rely on a successful read.
    const fs::path device = "NUL";
#else
    const fs::path device = "/dev/null";
#endif
    EXPECT_EQ(ReadFile(device, 1000).error.failure, Failure::NotAFile);
}

TEST(favourites_ReadFile, RefusesAFileOverTheLimitAndLeavesIt)
{
    // The cases straddle the limit. 11 bytes against 10 is refused while exactly 10 passes, so the
    // limit is inclusive, and with a limit of 0 only an empty file passes.
    const struct {
        std::size_t size;
        std::uint64_t maxBytes;
        bool tooLarge;
    } cases[] = {
        {11, 10, true},
        {10, 10, false},
        {1, 0, true},
        {0, 0, false},
    };
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    for (const auto &c : cases) {
        const std::string bytes(c.size, 'x');
        Put(path, bytes);
        const ReadResult read = ReadFile(path, c.maxBytes);
        const Failure wanted = c.tooLarge ? Failure::TooLarge : Failure::None;
        EXPECT_EQ(read.error.failure, wanted) << c.size << " bytes, at most " << c.maxBytes;
        // A refused file yields no bytes at all, not its first maxBytes.
        EXPECT_EQ(read.bytes, c.tooLarge ? "" : bytes);
        // Reading over the limit must leave the file on disk exactly as it was.
        EXPECT_EQ(Get(path), bytes);
    }
}

TEST(favourites_ReplaceFile, WritesEveryByteBack)
{
    std::string large;
    // Grows by whole AllBytes blocks until it holds at least 1u << 20 = 1048576 bytes, so it ends
    // just past a mebibyte.
    while (large.size() < (1u << 20))
        large += AllBytes();
    // The "NUL and Chinese" case uses the s suffix so that the embedded NUL and what follows it
    // are kept. A plain literal converted to std::string would stop at the NUL.
    const struct {
        const char *tag;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"NUL and Chinese", "a\0b\n欧阳明\t地名\r\n"s},
        {"every byte", AllBytes()},
        {"a megabyte", large},
    };
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    for (const auto &c : cases) {
        // The cases run in order against one path. The empty case creates the file with zero
        // bytes, and each later case replaces the file the previous one left.
        ASSERT_FALSE(ReplaceFile(path, c.bytes)) << c.tag;
        EXPECT_EQ(Get(path), c.bytes) << c.tag;
        // The largest case is read back with its own size as the limit, which the inclusive limit
        // accepts.
        const ReadResult read = ReadFile(path, large.size());
        EXPECT_FALSE(read.error) << c.tag << ": " << read.error.detail;
        EXPECT_EQ(read.bytes, c.bytes) << c.tag;
    }
}

// What a save looks like from outside at each of its steps.
struct Seen {
    // A snapshot taken inside the step callback: what a reader outside the save would find at the
    // target, and whether any temporary lies beside it.
    SaveStep step;
    std::string target;  // "(missing)" when there is none
    bool temporaryThere;

    // The defaulted comparison lets EXPECT_EQ compare whole vectors of snapshots.
    bool operator==(const Seen &) const = default;
};

// gtest finds this through argument-dependent lookup and uses it to print a Seen in a failed
// comparison.
void PrintTo(const Seen &seen, std::ostream *os)
{
    *os << "{step " << static_cast<int>(seen.step) << ", \"" << seen.target << "\", "
        << (seen.temporaryThere ? "temporary" : "no temporary") << "}";
}

std::vector<Seen> SaveWatched(const fs::path &target, const std::string &bytes, Error *error)
{
    std::vector<Seen> seen;
    *error = ReplaceFile(target, bytes, [&](SaveStep step) {
        const ReadResult read = ReadFile(target, 1000);
        seen.push_back({step, read.error.failure == Failure::Missing ? "(missing)" : read.bytes,
                        !Leftovers(target).empty()});
    });
    return seen;
}

TEST(favourites_ReplaceFile, TakesTheOldFilesPlaceOnlyWhenRenamed)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    Error error;

    std::vector<Seen> seen = SaveWatched(path, "first version, the longer", &error);
    ASSERT_FALSE(error) << error.detail;
    // The first save has no old file. Until the rename the target is missing and only the
    // temporary exists; from the rename on, the temporary is gone because it has become the
    // target.
    EXPECT_EQ(seen, (std::vector<Seen>{
                        {SaveStep::Written, "(missing)", true},
                        {SaveStep::Synced, "(missing)", true},
                        {SaveStep::Renamed, "first version, the longer", false},
                        {SaveStep::FolderSynced, "first version, the longer", false},
                    }));

    // The second text is shorter than the first, so a save that overwrote the old file in place
    // would show leftover tail bytes. Readers must instead see the whole old text until Renamed,
    // then the whole new one.
    seen = SaveWatched(path, "second", &error);
    ASSERT_FALSE(error) << error.detail;
    EXPECT_EQ(seen, (std::vector<Seen>{
                        {SaveStep::Written, "first version, the longer", true},
                        {SaveStep::Synced, "first version, the longer", true},
                        {SaveStep::Renamed, "second", false},
                        {SaveStep::FolderSynced, "second", false},
                    }));
    EXPECT_EQ(Get(path), "second");
    // Once ReplaceFile returns, no temporary is left in the folder.
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"favourites.txt"});
}

TEST(favourites_ReplaceFile, IntoAMissingFolderMakesNothing)
{
    TempDir dir;
    const fs::path path = dir.Path() / "absent" / "favourites.txt";
    // A true Error means failure. The parent folder is missing, and ReplaceFile must neither
    // create it nor leave anything behind.
    EXPECT_TRUE(ReplaceFile(path, "names"));
    EXPECT_TRUE(Listing(dir.Path()).empty());
}

TEST(favourites_ReplaceFile, LeavesAFolderInItsPlace)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    fs::create_directory(path);
    Put(path / "inside.txt", "kept");
    int steps = 0;

    const Error error = ReplaceFile(path, "names", [&](SaveStep) { ++steps; });

    EXPECT_EQ(error.failure, Failure::NotAFile) << error.detail;
    // Two outcomes are accepted. A check before writing fires no step. A refusal at the rename has
    // already fired Written and Synced, which is two steps. Either way the listing shows that no
    // temporary remains.
    EXPECT_TRUE(steps == 0 || steps == 2);  // refused before writing, or at the rename
    EXPECT_EQ(Get(path / "inside.txt"), "kept");
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"favourites.txt"});
}

TEST(favourites_MakeFolder, MakesMissingParentsAndLeavesWhatIsThere)
{
    TempDir dir;
    const fs::path top = dir.Path() / "data";
    const fs::path folder = top / u8"收藏夹" / "velmora";

    // Three levels are missing below the temporary folder, and one call must create them all.
    ASSERT_FALSE(MakeFolder(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    Put(folder / "favourites.txt", "names");

    // Calling MakeFolder again on the folder, or on one of its parents, is no failure and leaves
    // the file inside untouched.
    ASSERT_FALSE(MakeFolder(folder));
    ASSERT_FALSE(MakeFolder(top));
    EXPECT_EQ(Get(folder / "favourites.txt"), "names");
}

TEST(favourites_MakeFolder, FailsOnAFileInTheWay)
{
    TempDir dir;
    Put(dir.Path() / "data", "a file");
    for (const fs::path &folder : {dir.Path() / "data", dir.Path() / "data" / "velmora"}) {
        // Both the file's own path and a path below it must fail, and neither call may delete or
        // replace the file to make room.
        EXPECT_TRUE(MakeFolder(folder)) << Utf8Name(folder);
        EXPECT_EQ(Get(dir.Path() / "data"), "a file");
    }
}

TEST(favourites_FileLock, TakingMakesTheFileAndHolds)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.lock";
    FileLock lock;
    EXPECT_FALSE(lock.held());

    // The lock file does not exist beforehand; Take creates it as a regular file.
    const Error error = FileLock::Take(path, 0ms, lock);

    EXPECT_FALSE(error) << error.detail;
    EXPECT_TRUE(lock.held());
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(favourites_FileLock, IsBusyWhileHeldAndFreeOnceReleased)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.lock";
    // With no wait and with 30ms alike, a second lock taken in the same process gets Busy. The
    // lock therefore excludes a second holder within one process, not only other programs.
    for (const std::chrono::milliseconds wait : {0ms, 30ms}) {
        {
            FileLock first;
            ASSERT_FALSE(FileLock::Take(path, 0ms, first));

            FileLock second;
            EXPECT_EQ(FileLock::Take(path, wait, second).failure, Failure::Busy) << wait.count();
            EXPECT_FALSE(second.held());
            EXPECT_TRUE(first.held());
        }
        // first and second have left their scope, so destroying the holder released the lock and
        // it can be taken again.
        FileLock third;
        EXPECT_FALSE(FileLock::Take(path, 0ms, third)) << wait.count();
        EXPECT_TRUE(third.held());
    }
}

TEST(favourites_FileLock, MovesWithItsHolder)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.lock";
    auto moved = std::make_unique<FileLock>();
    {
        FileLock original;
        ASSERT_FALSE(FileLock::Take(path, 0ms, original));
        *moved = std::move(original);
        // A moved-from lock reports that it holds nothing, and the held state goes to the target
        // of the move.
        EXPECT_FALSE(original.held());
        EXPECT_TRUE(moved->held());
        // Move construction is checked as well as move assignment.
        FileLock constructed(std::move(*moved));
        EXPECT_FALSE(moved->held());
        EXPECT_TRUE(constructed.held());
        *moved = std::move(constructed);
    }  // the moved-from ones are gone, the lock is not

    FileLock other;
    // The lock survives the destruction of every moved-from object and stays Busy until the last
    // holder is destroyed by reset.
    EXPECT_EQ(FileLock::Take(path, 0ms, other).failure, Failure::Busy);
    moved.reset();
    EXPECT_FALSE(FileLock::Take(path, 0ms, other));
}

TEST(favourites_FileLock, AssigningOverAHeldLockReleasesIt)
{
    TempDir dir;
    const fs::path firstPath = dir.Path() / "first.lock";
    const fs::path secondPath = dir.Path() / "second.lock";
    FileLock first;
    FileLock second;
    ASSERT_FALSE(FileLock::Take(firstPath, 0ms, first));
    ASSERT_FALSE(FileLock::Take(secondPath, 0ms, second));

    // Assigning second over first releases first.lock and takes over second.lock, as the two
    // probes below show.
    first = std::move(second);

    FileLock probe;
    EXPECT_FALSE(FileLock::Take(firstPath, 0ms, probe));
    FileLock other;
    EXPECT_EQ(FileLock::Take(secondPath, 0ms, other).failure, Failure::Busy);
}

TEST(favourites_FileLock, MissingFolderIsAFailureNotBusy)
{
    TempDir dir;
    FileLock lock;
    const Error error = FileLock::Take(dir.Path() / "absent" / "favourites.lock", 0ms, lock);
    EXPECT_TRUE(error);
    // A missing folder gives a failure distinct from Busy, so a caller can tell a path that cannot
    // work from a lock held elsewhere. Take must also not create the folder.
    EXPECT_NE(error.failure, Failure::Busy);
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(Listing(dir.Path()).empty());
}

TEST(favourites_FilesIn, NamesTheRegularFilesOnly)
{
    TempDir dir;
    Put(dir.Path() / "favourites.txt", "a");
    Put(dir.Path() / fs::path(u8"收藏 ☃.txt"), "b");
    // A folder named like a save's temporary is skipped, because only regular files are named.
    fs::create_directory(dir.Path() / "favourites.txt.saving-1-2");
    std::vector<std::string> names = FilesIn(dir.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"favourites.txt", "收藏 ☃.txt"}));
    // A missing folder yields an empty list rather than a failure.
    EXPECT_TRUE(FilesIn(dir.Path() / "absent").empty());
}

TEST(favourites_RemoveFile, RemovesItAndAMissingOneIsNoFailure)
{
    TempDir dir;
    const fs::path path = dir.Path() / fs::path(u8"收藏 ☃.txt");
    Put(path, "a");
    EXPECT_FALSE(RemoveFile(path));
    EXPECT_FALSE(fs::exists(path));
    // Removing a file that is already gone, or one in a missing folder, returns no failure, so a
    // removal can be repeated.
    EXPECT_FALSE(RemoveFile(path));
    EXPECT_FALSE(RemoveFile(dir.Path() / "absent" / "favourites.txt"));
}

TEST(favourites_Exists, SaysWhatIsThere)
{
    TempDir dir;
    Put(dir.Path() / "favourites.txt", "a");
    fs::create_directory(dir.Path() / "folder");
    const struct {
        fs::path path;
        bool there;
    } cases[] = {
        {dir.Path() / "favourites.txt", true},
        {dir.Path() / "folder", true},
        {dir.Path() / "absent.txt", false},
        {dir.Path() / "absent" / "favourites.txt", false},
    };
    for (const auto &c : cases) {
        Error error;
        // Folders count as present too, and a missing parent gives false with no error set.
        EXPECT_EQ(Exists(c.path, error), c.there) << Utf8Name(c.path);
        EXPECT_FALSE(error) << Utf8Name(c.path);
    }
}

#ifndef _WIN32

mode_t ModeOf(const fs::path &path)
{
    struct stat info{};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Keeps only the permission bits, with 07777 covering setuid, setgid, sticky and rwx, and
    // drops the file-type bits of st_mode.
    return info.st_mode & 07777;
}

TEST(favourites_ReplaceFile, NewFileIsTheOwnersAloneReplacedOneKeepsItsMode)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    ASSERT_FALSE(ReplaceFile(path, "first"));
    // A file that ReplaceFile creates is readable and writable by its owner only.
    EXPECT_EQ(ModeOf(path), 0600);

    for (const mode_t mode : {0644, 0640, 0600}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        // Each replace writes a new temporary that is then renamed over the file, so the old
        // file's mode has to be carried onto it. Looser modes such as 0644 must survive.
        ASSERT_FALSE(ReplaceFile(path, "again"));
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    }
}

TEST(favourites_ReadFile, RefusesAFifoWithoutWaitingForAWriter)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    // Opening a FIFO for reading blocks until a writer appears, so a ReadFile that opened before
    // checking the kind of file would hang here instead of returning NotAFile.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadFile(path, 1000).error.failure, Failure::NotAFile);
}

TEST(favourites_ReplaceFile, ReadOnlyFolderLeavesTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    TempDir dir;
    const fs::path folder = dir.Path() / "data";
    const fs::path path = folder / "favourites.txt";
    fs::create_directory(folder);
    const std::string old = AllBytes();
    Put(path, old);
    // With 0500 the folder can be listed and entered but no entry can be created in it, so no
    // temporary can be made and the old file must stay.
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);

    const Error error = ReplaceFile(path, "new");

    ::chmod(folder.c_str(), 0700);  // for TempDir to remove it
    EXPECT_EQ(error.failure, Failure::NoPermission) << error.detail;
    EXPECT_EQ(Get(path), old);
    // The folder holds only the old file; nothing half-written is left.
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"favourites.txt"});
}

TEST(favourites_MakeFolder, MadeFoldersAreTheOwnersAloneOthersKeepTheirMode)
{
    TempDir dir;
    const fs::path existing = dir.Path() / "data";
    fs::create_directory(existing);
    ASSERT_EQ(::chmod(existing.c_str(), 0755), 0);

    // Two new levels go below an existing 0755 folder. Only the levels MakeFolder creates get
    // 0700, and the existing folder keeps its mode.
    ASSERT_FALSE(MakeFolder(existing / "velmora" / "favourites"));

    EXPECT_EQ(ModeOf(existing), 0755);
    EXPECT_EQ(ModeOf(existing / "velmora"), 0700);
    EXPECT_EQ(ModeOf(existing / "velmora" / "favourites"), 0700);
}

#else

DWORD AttributesOf(const fs::path &path)
{
    return GetFileAttributesW(path.c_str());
}

TEST(favourites_ReplaceFile, RefusesAReadOnlyFileBeforeWriting)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    Put(path, "protected");
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    int steps = 0;

    const Error error = ReplaceFile(path, "new", [&](SaveStep) { ++steps; });

    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);  // for TempDir to remove it
    EXPECT_EQ(error.failure, Failure::NoPermission) << error.detail;
    // No step ran, so the read-only attribute is detected before any temporary is written.
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Get(path), "protected");
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"favourites.txt"});
}

TEST(favourites_ReplaceFile, LeavesAFileAnotherProgramHoldsUnshared)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    Put(path, "open elsewhere");
    // As an editor that locks what it opens would hold it.
    const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    // The open handle shares only reading, so the file cannot be deleted or renamed over. The kind
    // of failure is not pinned; the test checks only that the old content remains and that no
    // other file is left.
    const Error error = ReplaceFile(path, "new");

    CloseHandle(held);
    EXPECT_TRUE(error);
    EXPECT_EQ(Get(path), "open elsewhere");
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"favourites.txt"});
}

TEST(favourites_ReplaceFile, KeepsTheFileHidden)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    Put(path, "old");
    // A replace that goes through a new temporary would lose the hidden attribute unless that
    // attribute is carried over.
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));

    ASSERT_FALSE(ReplaceFile(path, "new"));

    EXPECT_EQ(Get(path), "new");
    EXPECT_NE(AttributesOf(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// Returns the file's DACL as SDDL text, or a marker when it cannot be read or converted, so a
// mismatch shows up in the comparison. Both buffers the API returns are freed with LocalFree.
std::wstring AccessListOf(const fs::path &path)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read = GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                             nullptr, nullptr, nullptr, &descriptor);
    if (read != ERROR_SUCCESS)
        return L"(unreadable)";
    wchar_t *text = nullptr;
    std::wstring list = L"(unconvertible)";
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                             DACL_SECURITY_INFORMATION, &text, nullptr)) {
        list = text;
        LocalFree(text);
    }
    LocalFree(descriptor);
    return list;
}

TEST(favourites_ReplaceFile, KeepsTheFilesOwnAccessList)
{
    TempDir dir;
    const fs::path path = dir.Path() / "favourites.txt";
    Put(path, "old");
    // Everyone may read it, and nothing inherited from the folder.
    const wchar_t *wanted = L"D:P(A;;FR;;;WD)(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;OW)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(
        ConvertStringSecurityDescriptorToSecurityDescriptorW(wanted, SDDL_REVISION_1, &descriptor, nullptr));
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    // Takes the DACL out of the parsed descriptor to pass it to SetNamedSecurityInfoW.
    GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted);
    // The protected flag stops inheritance from the folder, so the list is the file's own; its
    // text then begins with "D:P".
    constexpr SECURITY_INFORMATION kWhat = DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION;
    // SetNamedSecurityInfoW takes a non-const name, so a modifiable copy is passed.
    std::wstring name = path.wstring();
    const DWORD set
        = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, kWhat, nullptr, nullptr, dacl, nullptr);
    // dacl points into descriptor, so descriptor is freed only after the set has used it.
    LocalFree(descriptor);
    ASSERT_EQ(set, static_cast<DWORD>(ERROR_SUCCESS));
    const std::wstring before = AccessListOf(path);
    // If the file system kept no protected list of the file's own, there is nothing to compare and
    // the test is skipped.
    if (before.rfind(L"D:P", 0) != 0)
        GTEST_SKIP() << "this file system keeps no access list of a file's own";

    ASSERT_FALSE(ReplaceFile(path, "new"));

    EXPECT_EQ(Get(path), "new");
    EXPECT_EQ(AccessListOf(path), before);
}

TEST(favourites_Path, PartsAsWindowsNamesThem)
{
    const struct {
        std::wstring path;
        std::wstring parent;
        std::wstring name;
    } cases[] = {
        {L"C:\\Users\\林\\AppData\\Roaming\\velmora", L"C:\\Users\\林\\AppData\\Roaming", L"velmora"},
        {L"C:\\velmora", L"C:\\", L"velmora"},
        {L"C:\\", L"C:\\", L""},
        {L"C:", L"C:", L""},
        {L"C:/Users/lin/favourites.txt", L"C:/Users/lin", L"favourites.txt"},
        {L"\\\\server\\share\\velmora\\favourites.txt", L"\\\\server\\share\\velmora", L"favourites.txt"},
        {L"\\\\server\\share\\velmora", L"\\\\server\\share\\", L"velmora"},
        {L"\\\\server\\share\\", L"\\\\server\\share\\", L""},
        {L"\\\\?\\C:\\velmora\\favourites.txt", L"\\\\?\\C:\\velmora", L"favourites.txt"},
        {L"\\\\?\\C:\\velmora", L"\\\\?\\C:\\", L"velmora"},
        {L"velmora\\favourites.txt", L"velmora", L"favourites.txt"},
        {L"velmora", L"", L"velmora"},
        {L"C:\\velmora\\\\favourites.txt", L"C:\\velmora", L"favourites.txt"},
    };
    for (const auto &c : cases) {
        // A drive root and a UNC share root are their own parents and have an empty file name. A
        // bare relative name has an empty parent, and a doubled separator is not kept in the
        // parent.
        const Path path(c.path);
        EXPECT_EQ(path.parent_path().native(), c.parent) << PathToUtf8(path);
        EXPECT_EQ(path.filename().native(), c.name) << PathToUtf8(path);
    }
}

TEST(favourites_Path, JoinsWithOneBackslash)
{
    const struct {
        std::wstring left;
        std::wstring right;
        std::wstring joined;
    } cases[] = {
        {L"C:\\Users\\lin\\AppData\\Roaming", L"velmora", L"C:\\Users\\lin\\AppData\\Roaming\\velmora"},
        {L"C:\\", L"velmora", L"C:\\velmora"},
        {L"C:\\velmora\\", L"favourites.txt", L"C:\\velmora\\favourites.txt"},
        {L"", L"velmora", L"velmora"},
        {L"velmora", L"D:\\elsewhere", L"D:\\elsewhere"},
        {L"velmora", L"\\\\server\\share", L"\\\\server\\share"},
    };
    // An absolute right side, either a drive path or a UNC path, replaces the left side outright.
    // Otherwise exactly one backslash joins the two, and none is added after a trailing one.
    for (const auto &c : cases)
        EXPECT_EQ((Path(c.left) / Path(c.right)).native(), c.joined);
}

// With %APPDATA% unset the kept names go to the roaming folder Windows
// knows, not to the folder the program was started in.
TEST(favourites_RoamingAppData, AsWindowsKnowsItWithoutTheEnvironment)
{
    const wchar_t *set = _wgetenv(L"APPDATA");
    const std::wstring saved = set ? set : L"";
    // APPDATA is cleared only around the call and then put back, so the tests that follow see the
    // environment as it was.
    ASSERT_EQ(_wputenv_s(L"APPDATA", L""), 0);
    const std::wstring folder = RoamingAppData().native();
    _wputenv_s(L"APPDATA", saved.c_str());

    const std::wstring_view tail = L"\\appdata\\roaming";
    std::wstring lower = folder;
    // Lowered before comparing, because Windows folder names ignore case.
    for (wchar_t &c : lower)
        c = static_cast<wchar_t>(towlower(c));
    // The +3 demands more than three characters in front of the tail, so that a drive and at least
    // one folder precede it.
    EXPECT_TRUE(lower.size() > tail.size() + 3 && lower.ends_with(tail)) << PathToUtf8(folder);
    // Characters 1 and 2 must be ":\", which makes the result an absolute drive path rather than
    // one relative to the working folder.
    EXPECT_EQ(folder.substr(1, 2), L":\\") << PathToUtf8(folder);
}

TEST(favourites_RoamingAppData, TheEnvironmentWhenSet)
{
    TempDir dir;
    const wchar_t *set = _wgetenv(L"APPDATA");
    const std::wstring saved = set ? set : L"";
    ASSERT_EQ(_wputenv_s(L"APPDATA", dir.Path().c_str()), 0);
    const Path folder = RoamingAppData();
    _wputenv_s(L"APPDATA", saved.c_str());
    // When APPDATA is set, RoamingAppData returns it unchanged.
    EXPECT_EQ(folder.native(), dir.Path().native());
}

TEST(favourites_FileSystem, ChineseNamesWork)
{
    TempDir dir;
    const fs::path folder = dir.Path() / u8"收藏夹" / u8"名字";
    const fs::path path = folder / u8"收藏.txt";
    const std::string bytes = "欧阳明\n";

    ASSERT_FALSE(MakeFolder(folder));
    ASSERT_FALSE(ReplaceFile(path, bytes));
    // The second replace renames over an existing file whose name is not ASCII.
    ASSERT_FALSE(ReplaceFile(path, bytes + bytes));

    const ReadResult read = ReadFile(path, 1000);
    EXPECT_FALSE(read.error) << read.error.detail;
    EXPECT_EQ(read.bytes, bytes + bytes);
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"收藏.txt"});

    FileLock lock;
    EXPECT_FALSE(FileLock::Take(folder / u8"收藏.lock", 0ms, lock));
    FileLock other;
    // The lock excludes a second holder on a Chinese-named lock file as well, answering Busy.
    EXPECT_EQ(FileLock::Take(folder / u8"收藏.lock", 0ms, other).failure, Failure::Busy);
}

#endif

}  // namespace
}  // namespace velmora::files
