// The About box's system-information button on Windows, end to end: values
// written to the real registry, real files, and a real program started.
#include "launched_program.h"
#include "scratch_registry.h"
#include "sysinfo_doubles.h"
#include "sysinfo/start_sys_info.h"
#include "sysinfo/windows_file_probe.h"
#include "sysinfo/windows_launcher.h"
#include "sysinfo/windows_registry.h"

#include <functional>
#include <optional>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::AnsiCodePageHolds;
using testing::kSysInfoKey;
using testing::kSysInfoLocationKey;
using testing::MarkerOf;
using testing::PlaceMarkerProgram;
using testing::RecordingMessages;
using testing::ScratchRegistryTest;
using testing::SetRegistryText;
using testing::SetRegistryValue;
using testing::TempDir;
using testing::Utf8;
using testing::WaitForMarker;

// Passes every start on to the real launcher, and notes it.
class NotingLauncher : public ProgramLauncher {
public:
    bool Start(const std::string &path) override
    {
        attempts.push_back(path);
        return m_launcher.Start(path);
    }

    std::vector<std::string> attempts;

private:
    WindowsLauncher m_launcher;
};

// What a case expects: the programs StartSysInfo tries to start, and the one
// that runs, if any; none running means the message.
struct Expected {
    std::vector<fs::path> attempts;
    std::optional<fs::path> runs;
};

struct EndToEndCase {
    const char *tag;
    std::function<Expected(const fs::path &dir)> arrange;  // writes the registry and files in dir
};

void PrintTo(const EndToEndCase &c, std::ostream *os)
{
    *os << c.tag;
}

void SetFirst(const fs::path &program)
{
    SetRegistryText(kSysInfoKey, L"PATH", program.wstring());
}

void SetSecond(const fs::path &folder)
{
    SetRegistryText(kSysInfoLocationKey, L"MSINFO", folder.wstring());
}

// A folder holding MSINFO32.EXE, as the second location names it.
fs::path FolderWithProgram(const fs::path &folder)
{
    fs::create_directories(folder);
    PlaceMarkerProgram(folder / "MSINFO32.EXE");
    return folder;
}

std::vector<EndToEndCase> EndToEndCases()
{
    const std::wstring chinese = L"\u7CFB\u7EDF\u4FE1\u606F";  // 系统信息
    return {
        {"firstLocation",
         [](const fs::path &dir) {
             PlaceMarkerProgram(dir / "msinfo32.exe");
             SetFirst(dir / "msinfo32.exe");
             return Expected{{dir / "msinfo32.exe"}, dir / "msinfo32.exe"};
         }},
        {"firstLocationBeforeSecond",
         [](const fs::path &dir) {
             PlaceMarkerProgram(dir / "msinfo32.exe");
             SetFirst(dir / "msinfo32.exe");
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Expected{{dir / "msinfo32.exe"}, dir / "msinfo32.exe"};
         }},
        {"secondLocation",
         [](const fs::path &dir) {
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Expected{{dir / "MSInfo" / "MSINFO32.EXE"}, dir / "MSInfo" / "MSINFO32.EXE"};
         }},
        {"secondLocationWithoutProgram",
         [](const fs::path &dir) {
             fs::create_directories(dir / "MSInfo");
             SetSecond(dir / "MSInfo");
             return Expected{};
         }},
        {"secondLocationProgramHidden",
         [](const fs::path &dir) {
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             SetFileAttributesW((dir / "MSInfo" / "MSINFO32.EXE").c_str(), FILE_ATTRIBUTE_HIDDEN);
             return Expected{};
         }},
        {"neither", [](const fs::path &) { return Expected{}; }},
        {"firstNamesNoProgram",
         [](const fs::path &dir) {
             SetFirst(dir / "msinfo32.exe");
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Expected{{dir / "msinfo32.exe"}, std::nullopt};
         }},
        // Found, but of another type: the empty path is tried and fails.
        {"firstOfOtherType",
         [](const fs::path &dir) {
             const BYTE data[] = {1, 2, 3};
             SetRegistryValue(kSysInfoKey, L"PATH", REG_BINARY, data, sizeof data);
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Expected{{""}, std::nullopt};
         }},
        // No NUL in the whole buffer: the lookup ends without the second try.
        {"firstFillingBuffer",
         [](const fs::path &dir) {
             SetRegistryText(kSysInfoKey, L"PATH", std::wstring(1024, L'x'), false);
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Expected{};
         }},
        // Too long to be read at all: not found, so the second try starts.
        {"firstLongerThanBuffer",
         [](const fs::path &dir) {
             SetRegistryText(kSysInfoKey, L"PATH", std::wstring(1500, L'x'));
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Expected{{dir / "MSInfo" / "MSINFO32.EXE"}, dir / "MSInfo" / "MSINFO32.EXE"};
         }},
        // The path passes through the ANSI code page: with the Chinese one
        // the program runs; with one that lacks the characters it cannot be
        // found, and the user gets the message.
        {"chineseFirstLocation",
         [chinese](const fs::path &dir) {
             const fs::path program = dir / chinese / (chinese + L".exe");
             fs::create_directories(program.parent_path());
             PlaceMarkerProgram(program);
             SetFirst(program);
             if (AnsiCodePageHolds(chinese))
                 return Expected{{program}, program};
             return Expected{{dir / L"????" / L"????.exe"}, std::nullopt};
         }},
        {"chineseSecondLocation",
         [chinese](const fs::path &dir) {
             SetSecond(FolderWithProgram(dir / chinese));
             if (AnsiCodePageHolds(chinese))
                 return Expected{{dir / chinese / "MSINFO32.EXE"}, dir / chinese / "MSINFO32.EXE"};
             return Expected{};
         }},
    };
}

class RealSysInfoLookup : public ScratchRegistryTest, public ::testing::WithParamInterface<EndToEndCase> {};

TEST_P(RealSysInfoLookup, StartsTheProgramOrShowsTheMessageOnce)
{
    TempDir dir;
    const Expected expected = GetParam().arrange(dir.Path());
    WindowsRegistry registry;
    WindowsFileProbe files;
    NotingLauncher launcher;
    RecordingMessages messages;

    StartSysInfo(registry, files, launcher, messages);

    std::vector<std::string> attempts;
    for (const fs::path &path : expected.attempts)
        attempts.push_back(Utf8(path));
    EXPECT_EQ(launcher.attempts, attempts);
    if (expected.runs) {
        EXPECT_TRUE(WaitForMarker(*expected.runs));
        EXPECT_EQ(messages.shown, std::vector<std::string>{});
    } else {
        EXPECT_EQ(messages.shown, std::vector<std::string>{"此时系统信息不可用"});
    }
}

INSTANTIATE_TEST_SUITE_P(sysinfo, RealSysInfoLookup, ::testing::ValuesIn(EndToEndCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmora
