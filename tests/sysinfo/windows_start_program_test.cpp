// Starting a program on Windows: the exact path runs, with no search and no
// command interpreter, and what cannot be started is reported.
#include "launched_program.h"
#include "sysinfo/windows_launcher.h"

#include <gtest/gtest.h>

#include <functional>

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
    const wchar_t *name;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.tag;
}

class WindowsLaunchName : public ::testing::TestWithParam<NameCase> {};

TEST_P(WindowsLaunchName, RunsExactlyThatProgram)
{
    TempDir dir;
    const fs::path program = dir.Path() / GetParam().name;
    PlaceMarkerProgram(program);

    ASSERT_TRUE(WindowsLauncher().Start(Utf8(program)));

    ASSERT_TRUE(WaitForMarker(program));
    // Started with its own path as its only argument.
    EXPECT_EQ(ReadFile(MarkerOf(program)), "1\n");
}

// A command interpreter would split these names or act on their signs.
INSTANTIATE_TEST_SUITE_P(sysinfo, WindowsLaunchName,
                         ::testing::Values(NameCase{"plain", L"msinfo32.exe"},
                                           NameCase{"blanks", L"system information.exe"},
                                           NameCase{"commandSigns", L"a&b;c^d(e)%PATH%.exe"},
                                           NameCase{"chinese", L"\u7CFB\u7EDF\u4FE1\u606F.exe"}),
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
        {"missing", [](const fs::path &dir) { return Utf8(dir / "msinfo32.exe"); }},
        {"empty", [](const fs::path &) { return std::string(); }},
        {"directory", [](const fs::path &dir) { return Utf8(dir); }},
        {"notAProgram", [](const fs::path &dir) {
             WriteFile(dir / "notes.exe", "echo ran\r\n");
             return Utf8(dir / "notes.exe");
         }},
        // Named outright, a program is not looked for along PATH.
        {"bareName", [](const fs::path &) { return std::string("cmd.exe"); }},
    };
}

class WindowsLaunchFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WindowsLaunchFailure, IsReported)
{
    TempDir dir;
    EXPECT_FALSE(WindowsLauncher().Start(GetParam().make(dir.Path())));
}

INSTANTIATE_TEST_SUITE_P(sysinfo, WindowsLaunchFailure, ::testing::ValuesIn(FailureCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmora
