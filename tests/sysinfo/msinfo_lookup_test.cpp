// Which program the Windows registry names, every way the two values can be
// held, over test doubles of the registry and the file system. The real
// registry's side is in windows_sys_info_test.cpp.
#include "sysinfo/get_key_value.h"
#include "sysinfo/msinfo_lookup.h"
#include "sysinfo_doubles.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

using testing::FakeFiles;
using testing::FakeRegistry;
using testing::StoredValue;
using testing::Sz;

constexpr char kFirstKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kSecondKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";

constexpr char kProgram[] = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
constexpr char kFolder[] = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
constexpr char kFolderProgram[] = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\MSINFO32.EXE";

struct LookupCase {
    const char *tag;
    std::optional<StoredValue> first;   // "PATH" under the first key
    std::optional<StoredValue> second;  // "MSINFO" under the second key
    std::set<std::string> files;        // plain files that exist
    std::optional<std::string> found;   // nullopt: ValueNotTerminated is thrown
};

void PrintTo(const LookupCase &c, std::ostream *os)
{
    *os << c.tag;
}

std::string Quoted(const std::string &text)
{
    return '"' + text + '"';
}

std::vector<LookupCase> LookupCases()
{
    const std::set<std::string> folderProgram = {kFolderProgram};
    const StoredValue unterminated = {kRegSz, std::string(1024, 'x')};
    const auto expand = [](const std::string &text) { return StoredValue{kRegExpandSz, text + '\0'}; };
    return {
        {"firstLocation", Sz(kProgram), std::nullopt, {}, kProgram},
        {"firstLocationWins", Sz(kProgram), Sz(kFolder), folderProgram, kProgram},
        {"secondLocation", std::nullopt, Sz(kFolder), folderProgram, kFolderProgram},
        {"secondLocationWithoutProgram", std::nullopt, Sz(kFolder), {}, ""},
        {"neither", std::nullopt, std::nullopt, folderProgram, ""},
        // A first value that is there ends the lookup, whatever it holds.
        {"firstOfOtherType", StoredValue{kRegBinary, "\x01\x02"}, Sz(kFolder), folderProgram, ""},
        {"firstNumber", StoredValue{kRegDword, "\x39\x30"}, Sz(kFolder), folderProgram, ""},
        {"firstEmpty", Sz(""), Sz(kFolder), folderProgram, ""},
        {"firstRelative", Sz("msinfo32.exe"), Sz(kFolder), folderProgram, ""},
        // Values as installers write them.
        {"firstQuoted", Sz(Quoted(kProgram)), std::nullopt, {}, kProgram},
        {"firstExpanded", expand("%SystemRoot%\\system32\\msinfo32.exe"), std::nullopt, {},
         "C:\\Windows\\system32\\msinfo32.exe"},
        {"firstExpandedQuoted", expand(Quoted("%SystemRoot%\\system32\\msinfo32.exe")), std::nullopt, {},
         "C:\\Windows\\system32\\msinfo32.exe"},
        {"firstForwardSlashes", Sz("c:/Windows/msinfo32.exe"), std::nullopt, {}, "c:/Windows/msinfo32.exe"},
        {"firstNetworkPath", Sz("\\\\server\\tools\\msinfo32.exe"), std::nullopt, {},
         "\\\\server\\tools\\msinfo32.exe"},
        // Only one pair, and only around the whole value.
        {"firstQuoteAtStartOnly", Sz("\"" + std::string(kProgram)), std::nullopt, {}, ""},
        {"firstTwoPairsOfQuotes", Sz(Quoted(Quoted(kProgram))), std::nullopt, {}, ""},
        {"firstQuotedWithArgument", Sz(Quoted(kProgram) + " /nfo \"x\""), std::nullopt, {}, ""},
        {"firstQuotedRelative", Sz(Quoted("msinfo32.exe")), std::nullopt, {}, ""},
        // Paths that hang on the current drive or folder.
        {"firstRootRelative", Sz("\\Windows\\msinfo32.exe"), std::nullopt, {}, ""},
        {"firstDriveRelative", Sz("C:msinfo32.exe"), std::nullopt, {}, ""},
        {"secondQuoted", std::nullopt, Sz(Quoted(kFolder)), folderProgram, kFolderProgram},
        {"secondExpanded", std::nullopt, expand("%SystemRoot%\\MSInfo"), {"C:\\Windows\\MSInfo\\MSINFO32.EXE"},
         "C:\\Windows\\MSInfo\\MSINFO32.EXE"},
        {"secondRelative", std::nullopt, Sz("MSInfo"), {"MSInfo\\MSINFO32.EXE"}, ""},
        // Another type leaves the folder empty: "\MSINFO32.EXE" is on
        // whichever drive is current.
        {"secondOfOtherType", std::nullopt, StoredValue{kRegBinary, "\x01"}, {"\\MSINFO32.EXE"}, ""},
        // Data filling the whole buffer are a failure of their own: the
        // lookup ends there instead of trying the second location.
        {"firstUnterminated", unterminated, Sz(kFolder), folderProgram, std::nullopt},
        {"secondUnterminated", std::nullopt, unterminated, {}, std::nullopt},
        // Data too long for the buffer are not read at all: not found.
        {"firstTooLong", Sz(std::string(1024, 'x')), Sz(kFolder), folderProgram, kFolderProgram},
    };
}

class MsInfoLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(MsInfoLookup, NamesTheProgramAndClosesEveryKey)
{
    const LookupCase &c = GetParam();
    FakeRegistry registry;
    if (c.first)
        registry.Set(kFirstKey, "PATH", *c.first);
    if (c.second)
        registry.Set(kSecondKey, "MSINFO", *c.second);
    FakeFiles files(c.files);

    if (c.found) {
        EXPECT_EQ(FindMsInfo(registry, files), *c.found);
    } else {
        EXPECT_THROW(FindMsInfo(registry, files), ValueNotTerminated);
    }

    EXPECT_EQ(registry.openKeys, std::set<Registry::KeyHandle>{});
}

INSTANTIATE_TEST_SUITE_P(sysinfo, MsInfoLookup, ::testing::ValuesIn(LookupCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(sysinfo_MsInfoLookup, ReadsTheTwoLocationsInOrder)
{
    FakeRegistry registry;
    FakeFiles files;
    registry.Set(kSecondKey, "MSINFO", Sz(kFolder));

    EXPECT_EQ(FindMsInfo(registry, files), "");

    ASSERT_EQ(registry.opens.size(), 2u);
    EXPECT_EQ(registry.opens[0].root, 0x80000002u);
    EXPECT_EQ(registry.opens[0].subKey, kFirstKey);
    EXPECT_EQ(registry.opens[1].root, 0x80000002u);
    EXPECT_EQ(registry.opens[1].subKey, kSecondKey);
    EXPECT_EQ(registry.queries, std::vector<std::string>{"MSINFO"});
    EXPECT_EQ(files.asked, std::vector<std::string>{kFolderProgram});
}

TEST(sysinfo_MsInfoLookup, AbsoluteWindowsPaths)
{
    struct Case {
        const char *path;
        bool absolute;
    };
    for (const Case &c : {
             Case{"C:\\a.exe", true},
             Case{"z:/a.exe", true},
             Case{"C:\\", true},
             Case{"\\\\server\\share\\a.exe", true},
             Case{"//server/share/a.exe", true},
             Case{"\\\\?\\C:\\a.exe", true},
             Case{"C:", false},
             Case{"C:a.exe", false},
             Case{"1:\\a.exe", false},
             Case{"\\a.exe", false},
             Case{"\\\\\\a.exe", false},
             Case{"a.exe", false},
             Case{"..\\a.exe", false},
             Case{"\"C:\\a.exe\"", false},
             Case{"", false},
         }) {
        EXPECT_EQ(IsAbsoluteWindowsPath(c.path), c.absolute) << c.path;
    }
}

}  // namespace
}  // namespace velmora
