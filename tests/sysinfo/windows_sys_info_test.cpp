// The About box's system-information button on Windows, end to end: values
// written to the real registry, as installers write them, real files with
// their attributes, the ANSI code page's part, and a real program started.
#include "launched_program.h"
#include "scratch_registry.h"
#include "sysinfo/sys_info.h"
#include "sysinfo_doubles.h"

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::AnsiCodePageHolds;
using testing::kSysInfoKey;
using testing::kSysInfoLocationKey;
using testing::PlaceMarkerProgram;
using testing::RecordingMessages;
using testing::ScratchRegistryTest;
using testing::SetRegistryText;
using testing::SetRegistryValue;
using testing::TempDir;
using testing::WaitForMarker;

// The program a case expects to run; none means the message.
using Runs = std::optional<fs::path>;

struct EndToEndCase {
    const char *tag;
    std::function<Runs(const fs::path &dir)> arrange;  // writes the registry and files in dir
};

void PrintTo(const EndToEndCase &c, std::ostream *os)
{
    *os << c.tag;
}

// An environment variable of the test's own, for the expandable values.
constexpr wchar_t kDirVariable[] = L"VELMORA_SYSINFO_DIR";

void SetFirst(const std::wstring &value, DWORD type = REG_SZ)
{
    SetRegistryText(kSysInfoKey, L"PATH", value, true, type);
}

void SetSecond(const std::wstring &value, DWORD type = REG_SZ)
{
    SetRegistryText(kSysInfoLocationKey, L"MSINFO", value, true, type);
}

std::wstring Quoted(const fs::path &path)
{
    return L"\"" + path.wstring() + L"\"";
}

// A folder holding MSINFO32.EXE, as the second location names it.
fs::path FolderWithProgram(const fs::path &folder)
{
    fs::create_directories(folder);
    PlaceMarkerProgram(folder / "MSINFO32.EXE");
    return folder;
}

fs::path Program(const fs::path &path)
{
    fs::create_directories(path.parent_path());
    PlaceMarkerProgram(path);
    return path;
}

std::vector<EndToEndCase> EndToEndCases()
{
    const std::wstring chinese = L"\u7CFB\u7EDF\u4FE1\u606F";  // 系统信息
    return {
        {"firstLocation",
         [](const fs::path &dir) {
             SetFirst(Program(dir / "msinfo32.exe"));
             return Runs(dir / "msinfo32.exe");
         }},
        {"firstLocationBeforeSecond",
         [](const fs::path &dir) {
             SetFirst(Program(dir / "msinfo32.exe"));
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Runs(dir / "msinfo32.exe");
         }},
        {"secondLocation",
         [](const fs::path &dir) {
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Runs(dir / "MSInfo" / "MSINFO32.EXE");
         }},
        {"secondLocationWithoutProgram",
         [](const fs::path &dir) {
             fs::create_directories(dir / "MSInfo");
             SetSecond(dir / "MSInfo");
             return Runs();
         }},
        {"secondLocationProgramHidden",
         [](const fs::path &dir) {
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             SetFileAttributesW((dir / "MSInfo" / "MSINFO32.EXE").c_str(), FILE_ATTRIBUTE_HIDDEN);
             return Runs();
         }},
        {"neither", [](const fs::path &) { return Runs(); }},
        {"firstNamesNoProgram",
         [](const fs::path &dir) {
             SetFirst(dir / "msinfo32.exe");
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Runs();
         }},
        // Found, but of another type: the lookup ends there.
        {"firstOfOtherType",
         [](const fs::path &dir) {
             const BYTE data[] = {1, 2, 3};
             SetRegistryValue(kSysInfoKey, L"PATH", REG_BINARY, data, sizeof data);
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Runs();
         }},
        // No NUL in the whole buffer: the lookup ends without the second try.
        {"firstFillingBuffer",
         [](const fs::path &dir) {
             SetRegistryText(kSysInfoKey, L"PATH", std::wstring(1024, L'x'), false);
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Runs();
         }},
        // Too long to be read at all: not found, so the second try starts.
        {"firstLongerThanBuffer",
         [](const fs::path &dir) {
             SetFirst(std::wstring(1500, L'x'));
             SetSecond(FolderWithProgram(dir / "MSInfo"));
             return Runs(dir / "MSInfo" / "MSINFO32.EXE");
         }},
        // Values as installers write them: in quotes, or expandable.
        {"firstQuoted",
         [](const fs::path &dir) {
             SetFirst(Quoted(Program(dir / "Program Files" / "msinfo32.exe")));
             return Runs(dir / "Program Files" / "msinfo32.exe");
         }},
        {"firstExpanded",
         [](const fs::path &dir) {
             Program(dir / "msinfo32.exe");
             SetEnvironmentVariableW(kDirVariable, dir.c_str());
             SetFirst(L"%VELMORA_SYSINFO_DIR%\\msinfo32.exe", REG_EXPAND_SZ);
             return Runs(dir / "msinfo32.exe");
         }},
        // The value passes the ANSI code page as plain ASCII; what the
        // variable holds is expanded in UTF-16 and runs in every code page.
        {"firstExpandedToChinese",
         [chinese](const fs::path &dir) {
             Program(dir / chinese / "msinfo32.exe");
             SetEnvironmentVariableW(kDirVariable, (dir / chinese).c_str());
             SetFirst(L"\"%VELMORA_SYSINFO_DIR%\\msinfo32.exe\"", REG_EXPAND_SZ);
             return Runs(dir / chinese / "msinfo32.exe");
         }},
        {"secondQuoted",
         [](const fs::path &dir) {
             SetSecond(Quoted(FolderWithProgram(dir / "MS Info")));
             return Runs(dir / "MS Info" / "MSINFO32.EXE");
         }},
        {"secondExpanded",
         [](const fs::path &dir) {
             FolderWithProgram(dir / "MSInfo");
             SetEnvironmentVariableW(kDirVariable, dir.c_str());
             SetSecond(L"%VELMORA_SYSINFO_DIR%\\MSInfo", REG_EXPAND_SZ);
             return Runs(dir / "MSInfo" / "MSINFO32.EXE");
         }},
        // A relative path leads wherever the current folder is, here to a
        // program that would run if it were taken.
        {"firstRelative",
         [](const fs::path &dir) {
             Program(dir / "msinfo32.exe");
             fs::current_path(dir);
             SetFirst(L"msinfo32.exe");
             return Runs();
         }},
        {"firstRootRelative",
         [](const fs::path &dir) {
             Program(dir / "msinfo32.exe");
             fs::current_path(dir);
             SetFirst(dir.wstring().substr(2) + L"\\msinfo32.exe");  // without its drive
             return Runs();
         }},
        {"secondRelative",
         [](const fs::path &dir) {
             FolderWithProgram(dir / "MSInfo");
             fs::current_path(dir);
             SetSecond(L"MSInfo");
             return Runs();
         }},
        // The path passes through the ANSI code page: with the Chinese one
        // the program runs; with one that lacks the characters it cannot be
        // found, and the user gets the message.
        {"chineseFirstLocation",
         [chinese](const fs::path &dir) {
             const fs::path program = Program(dir / chinese / (chinese + L".exe"));
             SetFirst(program);
             return AnsiCodePageHolds(chinese) ? Runs(program) : Runs();
         }},
        {"chineseSecondLocation",
         [chinese](const fs::path &dir) {
             SetSecond(FolderWithProgram(dir / chinese));
             return AnsiCodePageHolds(chinese) ? Runs(dir / chinese / "MSINFO32.EXE") : Runs();
         }},
    };
}

// Puts back the current folder and the test's variable, before the
// temporary folder is removed (Windows keeps the current folder in use).
class Restore {
public:
    Restore()
        : m_folder(fs::current_path())
    {
    }
    ~Restore()
    {
        fs::current_path(m_folder);
        SetEnvironmentVariableW(kDirVariable, nullptr);
    }

private:
    fs::path m_folder;
};

class RealSysInfoLookup : public ScratchRegistryTest, public ::testing::WithParamInterface<EndToEndCase> {};

TEST_P(RealSysInfoLookup, StartsTheProgramOrShowsTheMessageOnce)
{
    TempDir dir;
    const Restore restore;
    const Runs runs = GetParam().arrange(dir.Path());
    RecordingMessages messages;

    StartPlatformSysInfo(messages);
    if (runs && !messages.shown.empty()) {
        // Under load Wine now and then fails to create a process at all. One
        // more try tells that from a lookup or start that fails every time.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        messages.shown.clear();
        StartPlatformSysInfo(messages);
    }

    if (runs) {
        EXPECT_TRUE(WaitForMarker(*runs));
        EXPECT_EQ(messages.shown, std::vector<std::string>{});
    } else {
        EXPECT_EQ(messages.shown, std::vector<std::string>{"此时系统信息不可用"});
    }
}

INSTANTIATE_TEST_SUITE_P(sysinfo, RealSysInfoLookup, ::testing::ValuesIn(EndToEndCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmora
