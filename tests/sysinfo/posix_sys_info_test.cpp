// The system-information button on systems without Windows' registry: which
// program the PATH search trusts and finds, on the real file system, and the
// button end to end, from PATH to a started program or the message.
#include "launched_program.h"
#include "sysinfo/path_search.h"
#include "sysinfo/sys_info.h"
#include "sysinfo_doubles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <sys/stat.h>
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

constexpr uid_t kOtherUser = 65534;  // nobody

TEST(sysinfo_PathSearch, CandidatesInTheirOrder)
{
    EXPECT_EQ(SysInfoCandidates(),
              (std::vector<std::string>{"kinfocenter", "hardinfo", "gnome-system-monitor", "xfce4-about"}));
}

enum class Kind { Program, Directory, LinkToC };

// Something at directory/name; "c" is a directory off the search path.
struct Entry {
    const char *directory;  // "a", "b" or "c"
    const char *name;
    mode_t mode = 0755;
    Kind kind = Kind::Program;
    bool otherOwner = false;  // owned by neither root nor this user
};

// The mode and owner of the directory "a"; "b" and "c" stay 0755, ours.
struct DirectoryA {
    mode_t mode = 0755;
    bool otherOwner = false;
};

struct SearchCase {
    const char *tag;
    std::vector<Entry> entries;
    std::string searchPath;            // "@a", "@b" and "@c" stand for the directories
    std::optional<std::string> found;  // "a/name" or "b/name"
    DirectoryA directoryA = {};
};

void PrintTo(const SearchCase &c, std::ostream *os)
{
    *os << c.tag;
}

std::vector<SearchCase> SearchCases()
{
    return {
        {"onPath", {{"b", "hardinfo"}}, "@a:@b", "b/hardinfo"},
        // Directory by directory: the candidates' order decides only within
        // one directory.
        {"earlierDirectoryWins", {{"a", "xfce4-about"}, {"b", "kinfocenter"}}, "@a:@b", "a/xfce4-about"},
        {"pathOrderDecides", {{"a", "kinfocenter"}, {"b", "xfce4-about"}}, "@b:@a", "b/xfce4-about"},
        {"candidateOrderWithinDirectory",
         {{"a", "xfce4-about"}, {"a", "gnome-system-monitor"}, {"a", "hardinfo"}, {"a", "kinfocenter"}}, "@a",
         "a/kinfocenter"},
        {"thirdCandidateBeforeFourth", {{"a", "xfce4-about"}, {"a", "gnome-system-monitor"}}, "@a",
         "a/gnome-system-monitor"},
        {"notExecutableSkipped", {{"a", "kinfocenter", 0644}, {"a", "hardinfo"}}, "@a", "a/hardinfo"},
        {"directorySkipped", {{"a", "kinfocenter", 0755, Kind::Directory}, {"b", "hardinfo"}}, "@a:@b",
         "b/hardinfo"},
        {"emptyEntriesSkipped", {{"b", "hardinfo"}}, "::@b:", "b/hardinfo"},
        {"trailingSlash", {{"b", "hardinfo"}}, "@b/", "b//hardinfo"},
        {"notACandidate", {{"a", "top"}, {"a", "msinfo32"}}, "@a:@b", std::nullopt},
        {"notOnPath", {{"a", "kinfocenter"}}, "@b", std::nullopt},
        {"emptyPath", {{"a", "kinfocenter"}}, "", std::nullopt},
        // Places someone else could have put a program.
        {"groupWritableDirectory", {{"a", "kinfocenter"}, {"b", "hardinfo"}}, "@a:@b", "b/hardinfo", {0775}},
        {"worldWritableDirectory", {{"a", "kinfocenter"}, {"b", "hardinfo"}}, "@a:@b", "b/hardinfo", {0757}},
        {"stickyTmpLikeDirectory", {{"a", "kinfocenter"}, {"b", "hardinfo"}}, "@a:@b", "b/hardinfo", {01777}},
        {"directoryOfOtherOwner", {{"a", "kinfocenter"}, {"b", "hardinfo"}}, "@a:@b", "b/hardinfo",
         {0755, true}},
        {"groupWritableProgram", {{"a", "kinfocenter", 0775}, {"a", "hardinfo"}}, "@a", "a/hardinfo"},
        {"worldWritableProgram", {{"a", "kinfocenter", 0757}, {"b", "kinfocenter"}}, "@a:@b", "b/kinfocenter"},
        {"programOfOtherOwner", {{"a", "kinfocenter", 0755, Kind::Program, true}, {"a", "hardinfo"}}, "@a",
         "a/hardinfo"},
        // A link counts as the program it leads to.
        {"linkToTrustedProgram", {{"c", "real"}, {"a", "kinfocenter", 0755, Kind::LinkToC}}, "@a",
         "a/kinfocenter"},
        {"linkToWorldWritableProgram",
         {{"c", "real", 0777}, {"a", "kinfocenter", 0755, Kind::LinkToC}, {"a", "hardinfo"}}, "@a",
         "a/hardinfo"},
        {"danglingLink", {{"a", "kinfocenter", 0755, Kind::LinkToC}}, "@a", std::nullopt},
    };
}

bool NeedsOtherOwner(const SearchCase &c)
{
    return c.directoryA.otherOwner || std::ranges::any_of(c.entries, [](const Entry &e) { return e.otherOwner; });
}

class PathSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PathSearch, FindsTheFirstTrustedProgramDirectoryByDirectory)
{
    const SearchCase &c = GetParam();
    if (NeedsOtherOwner(c) && geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user takes root";
    }
    TempDir dir;
    for (const char *name : {"a", "b", "c"}) {
        fs::create_directory(dir.Path() / name);
        ASSERT_EQ(chmod((dir.Path() / name).c_str(), 0755), 0);
    }
    for (const Entry &entry : c.entries) {
        const fs::path path = dir.Path() / entry.directory / entry.name;
        switch (entry.kind) {
        case Kind::Directory:
            fs::create_directory(path);
            break;
        case Kind::LinkToC:
            fs::create_symlink(dir.Path() / "c" / "real", path);
            continue;
        case Kind::Program:
            WriteFile(path, "#!/bin/sh\n");
            break;
        }
        ASSERT_EQ(chmod(path.c_str(), entry.mode), 0);
        if (entry.otherOwner) {
            ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherUser), 0);
        }
    }
    ASSERT_EQ(chmod((dir.Path() / "a").c_str(), c.directoryA.mode), 0);
    if (c.directoryA.otherOwner) {
        ASSERT_EQ(chown((dir.Path() / "a").c_str(), kOtherUser, kOtherUser), 0);
    }
    std::string searchPath = c.searchPath;
    for (const char *name : {"a", "b", "c"}) {
        const std::string marker = std::string("@") + name;
        for (auto at = searchPath.find(marker); at != std::string::npos; at = searchPath.find(marker))
            searchPath.replace(at, marker.size(), Utf8(dir.Path() / name));
    }

    const std::string found = SearchPath(SysInfoCandidates(), searchPath);

    EXPECT_EQ(found, c.found ? Utf8(dir.Path()) + "/" + *c.found : "");
}

INSTANTIATE_TEST_SUITE_P(sysinfo, PathSearch, ::testing::ValuesIn(SearchCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

// A program in the current directory is not the system's, whatever PATH says.
TEST(sysinfo_PathSearch, IgnoresRelativeDirectories)
{
    TempDir dir;
    WriteFile(dir.Path() / "kinfocenter", "#!/bin/sh\n");
    fs::permissions(dir.Path() / "kinfocenter", fs::perms::owner_all);
    const std::string searchPath = ":.:./:" + dir.Path().filename().string();
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path().parent_path());
    const std::string fromParent = SearchPath(SysInfoCandidates(), searchPath);
    fs::current_path(dir.Path());
    const std::string fromDir = SearchPath(SysInfoCandidates(), searchPath);
    fs::current_path(before);

    EXPECT_EQ(fromParent, "");
    EXPECT_EQ(fromDir, "");
}

// The About box's button, end to end: PATH as the process has it, the real
// file system, a real program started.
class PosixSysInfo : public ::testing::Test {
protected:
    PosixSysInfo()
    {
        const char *path = std::getenv("PATH");
        m_path = path ? std::optional<std::string>(path) : std::nullopt;
        fs::permissions(m_dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                          | fs::perms::others_read | fs::perms::others_exec);
        setenv("PATH", ("/nonexistent:" + Utf8(m_dir.Path())).c_str(), 1);
    }

    ~PosixSysInfo() override
    {
        if (m_path)
            setenv("PATH", m_path->c_str(), 1);
        else
            unsetenv("PATH");
    }

    const fs::path &Dir() const { return m_dir.Path(); }

private:
    TempDir m_dir;
    std::optional<std::string> m_path;
};

TEST_F(PosixSysInfo, StartsTheProgramFoundOnPath)
{
    const fs::path program = Dir() / "gnome-system-monitor";
    PlaceMarkerProgram(program);
    RecordingMessages messages;

    StartPlatformSysInfo(messages);

    EXPECT_TRUE(WaitForMarker(program));
    EXPECT_EQ(messages.shown, std::vector<std::string>{});
}

TEST_F(PosixSysInfo, WithoutAProgramShowsTheMessageOnce)
{
    PlaceMarkerProgram(Dir() / "msinfo32");
    RecordingMessages messages;

    StartPlatformSysInfo(messages);

    EXPECT_EQ(messages.shown, std::vector<std::string>{"此时系统信息不可用"});
}

TEST_F(PosixSysInfo, ProgramThatFailsToStartShowsTheMessageOnce)
{
    // Found and trusted, but no format the system can execute.
    WriteFile(Dir() / "kinfocenter", "no program\n");
    fs::permissions(Dir() / "kinfocenter", fs::perms::owner_all);
    RecordingMessages messages;

    StartPlatformSysInfo(messages);

    EXPECT_EQ(messages.shown, std::vector<std::string>{"此时系统信息不可用"});
}

}  // namespace
}  // namespace velmora
