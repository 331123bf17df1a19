// Starting a program on POSIX systems: the exact path runs, nothing reads it
// as a command, the program is left to run on its own, and what cannot be
// executed is reported.
#include "launched_program.h"
#include "ui/sysinfo/posix_launcher.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <sys/wait.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::MarkerOf;
using testing::PlaceMarkerProgram;
using testing::ReadFile;
using testing::TempDir;
using testing::Utf8;
using testing::WaitForMarker;
using testing::WriteFile;

struct NameCase {
    const char *tag;
    const char8_t *name;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.tag;
}

class PosixLaunchName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PosixLaunchName, RunsExactlyThatProgramDetached)
{
    TempDir dir;
    const fs::path program = dir.Path() / GetParam().name;
    PlaceMarkerProgram(program);

    ASSERT_TRUE(PosixLauncher().Start(Utf8(program)));

    ASSERT_TRUE(WaitForMarker(program));
    // Started with its own path as its only argument.
    EXPECT_EQ(ReadFile(MarkerOf(program)), "1\n");
    // Not a child of ours: nothing is left to wait for.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// A shell would split these names, expand them or run a second command.
INSTANTIATE_TEST_SUITE_P(sysinfo, PosixLaunchName,
                         ::testing::Values(NameCase{"plain", u8"kinfocenter"},
                                           NameCase{"blanks", u8"system information"},
                                           NameCase{"semicolon", u8"info; touch injected"},
                                           NameCase{"quotesAndDollar", u8"it's \"$HOME\" `id`"},
                                           NameCase{"chinese", u8"系统信息"}),
                         [](const auto &info) { return std::string(info.param.tag); });

struct FailureCase {
    const char *tag;
    std::function<std::string(const fs::path &dir)> make;  // makes the path to start in dir
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.tag;
}

std::vector<FailureCase> FailureCases()
{
    return {
        {"missing", [](const fs::path &dir) { return Utf8(dir / "kinfocenter"); }},
        {"empty", [](const fs::path &) { return std::string(); }},
        {"directory", [](const fs::path &dir) { return Utf8(dir); }},
        {"notExecutable", [](const fs::path &dir) {
             PlaceMarkerProgram(dir / "program");
             fs::permissions(dir / "program", fs::perms::owner_read | fs::perms::owner_write);
             return Utf8(dir / "program");
         }},
        // A text without "#!" is run by sh only when a shell or execvp steps in.
        {"commandsWithoutInterpreter", [](const fs::path &dir) {
             WriteFile(dir / "commands", "touch '" + Utf8(dir / "ran") + "'\n");
             fs::permissions(dir / "commands", fs::perms::owner_all);
             return Utf8(dir / "commands");
         }},
        // No PATH search: a bare name is not looked up.
        {"bareName", [](const fs::path &) { return std::string("true"); }},
    };
}

class PosixLaunchFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PosixLaunchFailure, IsReported)
{
    TempDir dir;
    const std::string path = GetParam().make(dir.Path());

    EXPECT_FALSE(PosixLauncher().Start(path)) << path;

    EXPECT_FALSE(fs::exists(dir.Path() / "ran"));
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

INSTANTIATE_TEST_SUITE_P(sysinfo, PosixLaunchFailure, ::testing::ValuesIn(FailureCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmora
