// Starting a program on POSIX systems: the exact path runs, nothing reads it
// as a command, the program is left to run on its own and inherits neither
// Velmora's descriptors nor its signal settings, and what cannot be executed
// is reported.
#include "launched_program.h"
#include "sysinfo/platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
std::function<std::string(const fs::path &)> Marker(const char8_t *name)
{
    return [name](const fs::path &dir) {
        PlaceMarkerProgram(dir / name);
        return Utf8(dir / name);
    };
}

std::vector<StartCase> StartCases()
{
    return {
        {"plain", Marker(u8"kinfocenter"), true},
        // A shell would split these names, expand them or run a second
        // command.
        {"blanks", Marker(u8"system information"), true},
        {"semicolon", Marker(u8"info; touch injected"), true},
        {"quotesAndDollar", Marker(u8"it's \"$HOME\" `id`"), true},
        {"chinese", Marker(u8"系统信息"), true},
        {"missing", [](const fs::path &dir) { return Utf8(dir / "kinfocenter"); }, false},
        {"empty", [](const fs::path &) { return std::string(); }, false},
        {"directory", [](const fs::path &dir) { return Utf8(dir); }, false},
        {"notExecutable",
         [](const fs::path &dir) {
             PlaceMarkerProgram(dir / "program");
             fs::permissions(dir / "program", fs::perms::owner_read | fs::perms::owner_write);
             return Utf8(dir / "program");
         },
         false},
        // A text without "#!" is run by sh only when a shell or execvp steps in.
        {"commandsWithoutInterpreter",
         [](const fs::path &dir) {
             WriteFile(dir / "commands", "touch '" + Utf8(dir / "ran") + "'\n");
             fs::permissions(dir / "commands", fs::perms::owner_all);
             return Utf8(dir / "commands");
         },
         false},
        // No PATH search: a bare name is not looked up.
        {"bareName", [](const fs::path &) { return std::string("true"); }, false},
    };
}

class PosixStartProgram : public ::testing::TestWithParam<StartCase> {};

TEST_P(PosixStartProgram, RunsExactlyThatProgramDetachedOrReportsFailure)
{
    TempDir dir;
    const std::string path = GetParam().make(dir.Path());

    ASSERT_EQ(StartProgram(path), GetParam().started) << path;

    if (GetParam().started) {
        ASSERT_TRUE(WaitForMarker(testing::FromUtf8(path)));
        // Started with its own path as its only argument.
        EXPECT_TRUE(ReadFile(MarkerOf(testing::FromUtf8(path))).starts_with("arguments 1\n"));
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "ran"));
    // Not a child of ours: nothing is left to wait for.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

INSTANTIATE_TEST_SUITE_P(sysinfo, PosixStartProgram, ::testing::ValuesIn(StartCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

// The numbers on the record's line that starts with key.
std::vector<int> RecordLine(const std::string &record, const std::string &key)
{
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first != key)
            continue;
        std::vector<int> numbers;
        for (int number; words >> number;)
            numbers.push_back(number);
        return numbers;
    }
    ADD_FAILURE() << "no line " << key << " in " << record;
    return {};
}

// Descriptors opened without close-on-exec (by a library, or inherited from
// whoever started Velmora), ignored and blocked signals: the program gets
// none of them, only standard input, output and error.
TEST(sysinfo_PosixStartProgram, ProgramInheritsNoDescriptorsAndDefaultSignals)
{
    TempDir dir;
    const fs::path program = dir.Path() / "probe";
    PlaceMarkerProgram(program);
    const int held = open((dir.Path() / "held").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(held, 3);
    const int high = fcntl(held, F_DUPFD, 200);
    ASSERT_GE(high, 200);
    const auto hup = signal(SIGHUP, SIG_IGN);
    const auto usr1 = signal(SIGUSR1, SIG_IGN);
    sigset_t usr2;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    sigset_t mask;
    sigprocmask(SIG_BLOCK, &usr2, &mask);

    const bool started = StartProgram(Utf8(program));

    sigprocmask(SIG_SETMASK, &mask, nullptr);
    signal(SIGUSR1, usr1);
    signal(SIGHUP, hup);
    close(high);
    close(held);
    ASSERT_TRUE(started);
    ASSERT_TRUE(WaitForMarker(program));
    const std::string record = ReadFile(MarkerOf(program));
    for (int fd : RecordLine(record, "descriptors"))
        EXPECT_LT(fd, 3) << record;
    EXPECT_EQ(RecordLine(record, "ignored"), std::vector<int>{}) << record;
    EXPECT_EQ(RecordLine(record, "blocked"), std::vector<int>{}) << record;
}

}  // namespace
}  // namespace velmora
