// Finding and starting the system-information program, every way it can go,
// over test doubles of the registry, the file system and program start.
#include "sysinfo_doubles.h"
#include "ui/sysinfo/start_sys_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace velmora {
namespace {

using testing::FakeFiles;
using testing::FakeRegistry;
using testing::RecordingLauncher;
using testing::RecordingMessages;
using testing::StoredValue;
using testing::Sz;

constexpr char kFirstKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kSecondKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kUnavailable[] = "此时系统信息不可用";

constexpr char kProgram[] = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
constexpr char kFolder[] = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
constexpr char kFolderProgram[] = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\MSINFO32.EXE";

struct LookupCase {
    const char *tag;
    std::optional<StoredValue> first;   // "PATH" under the first key
    std::optional<StoredValue> second;  // "MSINFO" under the second key
    std::set<std::string> files;        // plain files that exist
    std::set<std::string> startable;    // programs that start
    std::vector<std::string> attempts;  // programs StartSysInfo tries to start
    bool message;                       // whether it ends at the message
};

void PrintTo(const LookupCase &c, std::ostream *os)
{
    *os << c.tag;
}

std::vector<LookupCase> LookupCases()
{
    const std::set<std::string> both = {kProgram, kFolderProgram};
    const StoredValue unterminated = {kRegSz, std::string(1024, 'x')};
    return {
        {"firstLocation", Sz(kProgram), std::nullopt, {}, both, {kProgram}, false},
        {"firstLocationWins", Sz(kProgram), Sz(kFolder), {kFolderProgram}, both, {kProgram}, false},
        {"secondLocation", std::nullopt, Sz(kFolder), {kFolderProgram}, both, {kFolderProgram}, false},
        {"secondLocationWithoutProgram", std::nullopt, Sz(kFolder), {}, both, {}, true},
        {"neither", std::nullopt, std::nullopt, {kFolderProgram}, both, {}, true},
        {"firstLocationFailsToStart", Sz(kProgram), std::nullopt, {}, {}, {kProgram}, true},
        {"secondLocationFailsToStart", std::nullopt, Sz(kFolder), {kFolderProgram}, {}, {kFolderProgram},
         true},
        // Another type counts as found but leaves the path empty, and "" is
        // no program.
        {"firstOfOtherType", StoredValue{kRegBinary, "\x01\x02"}, Sz(kFolder), {kFolderProgram}, both, {""},
         true},
        {"firstEmpty", Sz(""), Sz(kFolder), {kFolderProgram}, both, {""}, true},
        {"secondOfOtherType", std::nullopt, StoredValue{kRegExpandSz, Sz(kFolder).data}, {}, both, {}, true},
        {"secondOfOtherTypeWithRootProgram", std::nullopt, StoredValue{kRegBinary, "\x01"},
         {"\\MSINFO32.EXE"}, {"\\MSINFO32.EXE"}, {"\\MSINFO32.EXE"}, false},
        // Data filling the whole buffer are a failure of their own: the
        // lookup ends there instead of trying the second location.
        {"firstUnterminated", unterminated, Sz(kFolder), {kFolderProgram}, both, {}, true},
        {"secondUnterminated", std::nullopt, unterminated, {}, both, {}, true},
        // Data too long for the buffer are not read at all: not found.
        {"firstTooLong", Sz(std::string(1024, 'x')), Sz(kFolder), {kFolderProgram}, both, {kFolderProgram},
         false},
    };
}

class StartSysInfoLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(StartSysInfoLookup, StartsTheProgramOrShowsTheMessageOnce)
{
    const LookupCase &c = GetParam();
    FakeRegistry registry;
    if (c.first)
        registry.Set(kFirstKey, "PATH", *c.first);
    if (c.second)
        registry.Set(kSecondKey, "MSINFO", *c.second);
    FakeFiles files(c.files);
    RecordingLauncher launcher(c.startable);
    RecordingMessages messages;

    StartSysInfo(registry, files, launcher, messages);

    EXPECT_EQ(launcher.attempts, c.attempts);
    const std::vector<std::string> message = {kUnavailable};
    EXPECT_EQ(messages.shown, c.message ? message : std::vector<std::string>{});
    // Every key that opened was closed again.
    EXPECT_EQ(registry.closes.size(), registry.opens.size());
}

INSTANTIATE_TEST_SUITE_P(sysinfo, StartSysInfoLookup, ::testing::ValuesIn(LookupCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(sysinfo_StartSysInfo, LooksUpTheTwoLocationsInOrder)
{
    FakeRegistry registry;
    FakeFiles files;
    RecordingLauncher launcher;
    RecordingMessages messages;
    registry.Set(kSecondKey, "MSINFO", Sz(kFolder));

    StartSysInfo(registry, files, launcher, messages);

    ASSERT_EQ(registry.opens.size(), 2u);
    EXPECT_EQ(registry.opens[0].root, 0x80000002u);
    EXPECT_EQ(registry.opens[0].subKey, kFirstKey);
    EXPECT_EQ(registry.opens[1].root, 0x80000002u);
    EXPECT_EQ(registry.opens[1].subKey, kSecondKey);
    EXPECT_EQ(registry.queries, std::vector<std::string>{"MSINFO"});
    EXPECT_EQ(files.asked, std::vector<std::string>{kFolderProgram});
}

// Whatever goes wrong inside a collaborator ends at the same message.
class ThrowingFiles : public FakeFiles {
public:
    bool IsPlainFile(const std::string &) const override { throw std::runtime_error("device not ready"); }
};

class ThrowingLauncher : public RecordingLauncher {
public:
    bool Start(const std::string &) override { throw std::runtime_error("out of handles"); }
};

TEST(sysinfo_StartSysInfo, FailureInsideACollaboratorShowsTheMessage)
{
    FakeRegistry registry;
    registry.Set(kSecondKey, "MSINFO", Sz(kFolder));
    ThrowingFiles throwingFiles;
    RecordingLauncher launcher({kFolderProgram});
    RecordingMessages messages;
    StartSysInfo(registry, throwingFiles, launcher, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});

    FakeFiles files({kFolderProgram});
    ThrowingLauncher throwingLauncher;
    messages.shown.clear();
    StartSysInfo(registry, files, throwingLauncher, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});
}

}  // namespace
}  // namespace velmora
