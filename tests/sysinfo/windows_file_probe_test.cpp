// Which paths count as a plain file on Windows: the file attributes decide.
#include "temp_dir.h"
#include "sysinfo/windows_file_probe.h"

#include <gtest/gtest.h>

#include <functional>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::Utf8;
using testing::WriteFile;

struct AttributeCase {
    const char *tag;
    const wchar_t *name;
    DWORD attributes;  // set on a file of that name; 0 leaves them alone
    bool found;
};

void PrintTo(const AttributeCase &c, std::ostream *os)
{
    *os << c.tag;
}

class WindowsPlainFile : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(WindowsPlainFile, FollowsTheAttributes)
{
    const AttributeCase &c = GetParam();
    TempDir dir;
    const fs::path path = dir.Path() / c.name;
    WriteFile(path, "x");
    if (c.attributes != 0) {
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), c.attributes));
    }

    EXPECT_EQ(WindowsFileProbe().IsPlainFile(Utf8(path)), c.found);

    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    sysinfo, WindowsPlainFile,
    ::testing::Values(AttributeCase{"normal", L"MSINFO32.EXE", FILE_ATTRIBUTE_NORMAL, true},
                      AttributeCase{"readOnly", L"MSINFO32.EXE", FILE_ATTRIBUTE_READONLY, true},
                      AttributeCase{"archive", L"MSINFO32.EXE", FILE_ATTRIBUTE_ARCHIVE, true},
                      AttributeCase{"chineseName", L"\u7CFB\u7EDF\u4FE1\u606F.exe", 0, true},
                      AttributeCase{"hidden", L"MSINFO32.EXE", FILE_ATTRIBUTE_HIDDEN, false},
                      AttributeCase{"system", L"MSINFO32.EXE", FILE_ATTRIBUTE_SYSTEM, false},
                      AttributeCase{"hiddenReadOnly", L"MSINFO32.EXE",
                                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(sysinfo_WindowsFileProbe, FindsNoDirectoryAndNothingMissing)
{
    TempDir dir;
    fs::create_directory(dir.Path() / "MSINFO32.EXE");
    const WindowsFileProbe files;

    EXPECT_FALSE(files.IsPlainFile(Utf8(dir.Path())));
    EXPECT_FALSE(files.IsPlainFile(Utf8(dir.Path() / "MSINFO32.EXE")));
    EXPECT_FALSE(files.IsPlainFile(Utf8(dir.Path() / "missing.exe")));
    EXPECT_FALSE(files.IsPlainFile(Utf8(dir.Path() / "missing" / "MSINFO32.EXE")));
    EXPECT_FALSE(files.IsPlainFile(""));
}

}  // namespace
}  // namespace velmora
