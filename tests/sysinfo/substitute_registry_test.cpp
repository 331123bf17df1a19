// The registry's stand-in on systems without one: which program it names,
// and that the About box's lookup runs through it to a started program.
#include "launched_program.h"
#include "sysinfo_doubles.h"
#include "ui/sysinfo/get_key_value.h"
#include "ui/sysinfo/posix_file_probe.h"
#include "ui/sysinfo/posix_launcher.h"
#include "ui/sysinfo/start_sys_info.h"
#include "ui/sysinfo/substitute_registry.h"

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::PlaceMarkerProgram;
using testing::RecordingMessages;
using testing::TempDir;
using testing::Utf8;
using testing::WaitForMarker;
using testing::WriteFile;

constexpr char kFirstKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kSecondKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";

enum class Kind { Executable, NotExecutable, Directory };

struct Entry {
    const char *directory;  // "a" or "b"
    const char *name;
    Kind kind = Kind::Executable;
};

struct SearchCase {
    const char *tag;
    std::vector<Entry> entries;
    std::string searchPath;  // "@a" and "@b" stand for the two directories
    std::optional<std::string> found;  // "a/name" or "b/name"
};

void PrintTo(const SearchCase &c, std::ostream *os)
{
    *os << c.tag;
}

std::vector<SearchCase> SearchCases()
{
    return {
        {"onPath", {{"b", "hardinfo"}}, "@a:@b", "b/hardinfo"},
        {"candidateOrderBeforePathOrder", {{"a", "hardinfo"}, {"b", "kinfocenter"}}, "@a:@b",
         "b/kinfocenter"},
        {"pathOrderForOneCandidate", {{"a", "hardinfo"}, {"b", "hardinfo"}}, "@a:@b", "a/hardinfo"},
        {"lastCandidate", {{"a", "xfce4-about"}}, "@b:@a", "a/xfce4-about"},
        {"notExecutableSkipped",
         {{"a", "kinfocenter", Kind::NotExecutable}, {"b", "gnome-system-monitor"}}, "@a:@b",
         "b/gnome-system-monitor"},
        {"directorySkipped", {{"a", "kinfocenter", Kind::Directory}, {"a", "hardinfo"}}, "@a", "a/hardinfo"},
        {"emptyEntriesSkipped", {{"b", "hardinfo"}}, "::@b:", "b/hardinfo"},
        {"notACandidate", {{"a", "top"}, {"a", "msinfo32"}}, "@a:@b", std::nullopt},
        {"notOnPath", {{"a", "kinfocenter"}}, "@b", std::nullopt},
        {"emptyPath", {{"a", "kinfocenter"}}, "", std::nullopt},
    };
}

class SubstituteRegistrySearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SubstituteRegistrySearch, NamesTheFirstCandidateFound)
{
    const SearchCase &c = GetParam();
    TempDir dir;
    fs::create_directory(dir.Path() / "a");
    fs::create_directory(dir.Path() / "b");
    for (const Entry &entry : c.entries) {
        const fs::path path = dir.Path() / entry.directory / entry.name;
        if (entry.kind == Kind::Directory) {
            fs::create_directory(path);
            continue;
        }
        WriteFile(path, "#!/bin/sh\n");
        const auto readWrite = fs::perms::owner_read | fs::perms::owner_write;
        fs::permissions(path, entry.kind == Kind::Executable ? fs::perms::owner_all : readWrite);
    }
    std::string searchPath = c.searchPath;
    for (const char *name : {"a", "b"}) {
        const std::string marker = std::string("@") + name;
        for (auto at = searchPath.find(marker); at != std::string::npos; at = searchPath.find(marker))
            searchPath.replace(at, marker.size(), Utf8(dir.Path() / name));
    }
    SubstituteRegistry registry(DefaultSysInfoPrograms(), searchPath);
    std::string keyVal = "before";

    const bool found = GetKeyValue(registry, kHkeyLocalMachine, kFirstKey, "PATH", keyVal);

    EXPECT_EQ(found, c.found.has_value());
    EXPECT_EQ(keyVal, c.found ? Utf8(dir.Path() / *c.found) : "");
}

INSTANTIATE_TEST_SUITE_P(sysinfo, SubstituteRegistrySearch, ::testing::ValuesIn(SearchCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

// A program in the current directory is not the system's, whatever PATH says.
TEST(sysinfo_SubstituteRegistry, IgnoresRelativeDirectories)
{
    TempDir dir;
    WriteFile(dir.Path() / "kinfocenter", "#!/bin/sh\n");
    fs::permissions(dir.Path() / "kinfocenter", fs::perms::owner_all);
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    SubstituteRegistry registry(DefaultSysInfoPrograms(), ":.:./:" + dir.Path().filename().string());
    std::string keyVal;
    fs::current_path(dir.Path().parent_path());
    const bool fromParent = GetKeyValue(registry, kHkeyLocalMachine, kFirstKey, "PATH", keyVal);
    fs::current_path(dir.Path());
    const bool fromDir = GetKeyValue(registry, kHkeyLocalMachine, kFirstKey, "PATH", keyVal);
    fs::current_path(before);

    EXPECT_FALSE(fromParent);
    EXPECT_FALSE(fromDir);
}

TEST(sysinfo_SubstituteRegistry, HoldsNoOtherValue)
{
    TempDir dir;
    WriteFile(dir.Path() / "kinfocenter", "#!/bin/sh\n");
    fs::permissions(dir.Path() / "kinfocenter", fs::perms::owner_all);
    SubstituteRegistry registry(DefaultSysInfoPrograms(), Utf8(dir.Path()));
    const std::string program = Utf8(dir.Path() / "kinfocenter");

    struct Lookup {
        std::uint32_t root;
        const char *key;
        const char *value;
        bool found;
    };
    for (const Lookup &lookup : {
             Lookup{kHkeyLocalMachine, kFirstKey, "PATH", true},
             Lookup{kHkeyLocalMachine, "software\\microsoft\\shared tools\\msinfo", "path", true},
             Lookup{kHkeyLocalMachine, kSecondKey, "MSINFO", false},
             Lookup{kHkeyLocalMachine, kFirstKey, "MSINFO", false},
             Lookup{kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools", "PATH", false},
             Lookup{0x80000001, kFirstKey, "PATH", false},  // HKEY_CURRENT_USER
         }) {
        SCOPED_TRACE(std::string(lookup.key) + " " + lookup.value);
        std::string keyVal = "before";
        EXPECT_EQ(GetKeyValue(registry, lookup.root, lookup.key, lookup.value, keyVal), lookup.found);
        EXPECT_EQ(keyVal, lookup.found ? program : "");
    }
}

// A path the lookup's buffer cannot hold is not handed out at all.
TEST(sysinfo_SubstituteRegistry, PathTooLongForTheBufferIsNotFound)
{
    TempDir dir;
    fs::path deep = dir.Path();
    while (Utf8(deep / "kinfocenter").size() < 1024)
        deep /= std::string(200, 'd');
    fs::create_directories(deep);
    WriteFile(deep / "kinfocenter", "#!/bin/sh\n");
    fs::permissions(deep / "kinfocenter", fs::perms::owner_all);
    SubstituteRegistry registry(DefaultSysInfoPrograms(), Utf8(deep));
    std::string keyVal = "before";

    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kFirstKey, "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
}

// The About box's button on a system without a registry, end to end.
TEST(sysinfo_SubstituteRegistry, StartSysInfoStartsTheProgramFound)
{
    TempDir dir;
    const fs::path program = dir.Path() / "hardinfo";
    PlaceMarkerProgram(program);
    SubstituteRegistry registry(DefaultSysInfoPrograms(), Utf8(dir.Path()));
    PosixFileProbe files;
    PosixLauncher launcher;
    RecordingMessages messages;

    StartSysInfo(registry, files, launcher, messages);

    EXPECT_TRUE(WaitForMarker(program));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(sysinfo_SubstituteRegistry, StartSysInfoWithoutAProgramShowsTheMessageOnce)
{
    TempDir dir;
    SubstituteRegistry registry(DefaultSysInfoPrograms(), Utf8(dir.Path()));
    PosixFileProbe files;
    PosixLauncher launcher;
    RecordingMessages messages;

    StartSysInfo(registry, files, launcher, messages);

    EXPECT_EQ(messages.shown, std::vector<std::string>{"此时系统信息不可用"});
}

}  // namespace
}  // namespace velmora
