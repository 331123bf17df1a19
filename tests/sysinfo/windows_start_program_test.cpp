// Starting a program on Windows: the exact path runs, with no search and no
// command interpreter, and what cannot be started is reported.
#include "launched_program.h"
#include "sysinfo/platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::FromUtf8;
using testing::MarkerOf;
using testing::PlaceMarkerProgram;
using testing::ReadFile;
using testing::TempDir;
using testing::Utf8;
using testing::WaitForMarker;
using testing::WriteFile;

struct StartCase {
    const char *tag;
    std::function<std::string(const fs::path &dir)> make;  // makes the path to start in dir
    bool started;
};

void PrintTo(const StartCase &c, std::ostream *os)
{
    *os << c.tag;
}

// A marker program called name in dir.
std::function<std::string(const fs::path &)> Marker(const wchar_t *name)
{
    return [name](const fs::path &dir) {
        PlaceMarkerProgram(dir / name);
        return Utf8(dir / name);
    };
}

std::vector<StartCase> StartCases()
{
    return {
        {"plain", Marker(L"msinfo32.exe"), true},
        // A command interpreter would split these names or act on their signs.
        {"blanks", Marker(L"system information.exe"), true},
        {"commandSigns", Marker(L"a&b;c^d(e)%PATH%.exe"), true},
        {"chinese", Marker(L"\u7CFB\u7EDF\u4FE1\u606F.exe"), true},
        {"missing", [](const fs::path &dir) { return Utf8(dir / "msinfo32.exe"); }, false},
        {"empty", [](const fs::path &) { return std::string(); }, false},
        {"directory", [](const fs::path &dir) { return Utf8(dir); }, false},
        {"notAProgram",
         [](const fs::path &dir) {
             WriteFile(dir / "notes.exe", "echo ran\r\n");
             return Utf8(dir / "notes.exe");
         },
         false},
        // Named outright, a program is not looked for along PATH.
        {"bareName", [](const fs::path &) { return std::string("cmd.exe"); }, false},
    };
}

class WindowsStartProgram : public ::testing::TestWithParam<StartCase> {};

TEST_P(WindowsStartProgram, RunsExactlyThatProgramOrReportsFailure)
{
    TempDir dir;
    const std::string path = GetParam().make(dir.Path());

    bool started = StartProgram(path);
    if (!started && GetParam().started) {
        // Under load Wine now and then fails to create a process at all. One
        // more try tells that from a program that cannot start, which fails
        // every time.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        started = StartProgram(path);
    }
    ASSERT_EQ(started, GetParam().started) << path;

    if (GetParam().started) {
        ASSERT_TRUE(WaitForMarker(FromUtf8(path)));
        // Started with its own path as its only argument.
        EXPECT_EQ(ReadFile(MarkerOf(FromUtf8(path))), "arguments 1\n");
    }
}

INSTANTIATE_TEST_SUITE_P(sysinfo, WindowsStartProgram, ::testing::ValuesIn(StartCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmora
