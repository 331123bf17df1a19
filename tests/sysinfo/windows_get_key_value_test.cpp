// GetKeyValue against the real registry, through its ANSI calls: the values
// the registry itself stores and hands over, including text the ANSI code
// page must carry and data with no room for a NUL.
#include "scratch_registry.h"
#include "sysinfo/get_key_value.h"
#include "sysinfo/windows_registry.h"
#include "sysinfo/windows_text.h"

#include <functional>
#include <optional>

namespace velmora {
namespace {

using testing::AnsiCodePageHolds;
using testing::kSysInfoKey;
using testing::ScratchRegistryTest;
using testing::SetRegistryText;
using testing::SetRegistryValue;

constexpr char kKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

enum class Outcome { Found, Missing, Unterminated };

struct RealValueCase {
    const char *tag;
    std::function<void()> store;   // writes "PATH" under kKey, or not
    Outcome outcome;
    std::function<std::optional<std::string>()> expected;  // when found; nullopt: KeyVal unchanged
};

void PrintTo(const RealValueCase &c, std::ostream *os)
{
    *os << c.tag;
}

// The Windows folder as the environment names it, checked to be a real path.
std::string SystemRoot()
{
    wchar_t root[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"SystemRoot", root, MAX_PATH);
    EXPECT_GT(length, 2u);
    EXPECT_EQ(root[1], L':');
    return WideToUtf8(std::wstring(root, length));
}

std::vector<RealValueCase> RealValueCases()
{
    const auto text = [](std::wstring value, bool withNul = true, DWORD type = REG_SZ) {
        return [=] { SetRegistryText(kSysInfoKey, L"PATH", value, withNul, type); };
    };
    const auto is = [](std::optional<std::string> value) { return [=] { return value; }; };
    const DWORD dword = 12345;
    const BYTE binary[] = {1, 2};
    return {
        {"text", text(L"C:\\Windows\\system32\\msinfo32.exe"), Outcome::Found,
         is("C:\\Windows\\system32\\msinfo32.exe")},
        {"textWithoutNul", text(L"abc", false), Outcome::Found, is("abc")},
        {"emptyText", text(L""), Outcome::Found, is("")},
        {"longestTextThatFits", text(std::wstring(1023, L'x')), Outcome::Found, is(std::string(1023, 'x'))},
        // The registry says the data do not fit: no value read.
        {"textLongerThanBuffer", text(std::wstring(1500, L'x')), Outcome::Missing, is("")},
        // The registry hands over exactly 1024 bytes and no NUL.
        {"textFillingBuffer", text(std::wstring(1024, L'x'), false), Outcome::Unterminated, is(std::nullopt)},
        // Characters the ANSI code page lacks arrive as its default
        // character; the Chinese code page carries them.
        {"chineseText", text(L"C:\\\u6D4B\u8BD5\\a.exe"), Outcome::Found,
         [] {
             return std::optional<std::string>(AnsiCodePageHolds(L"\u6D4B\u8BD5") ? "C:\\测试\\a.exe"
                                                                                   : "C:\\??\\a.exe");
         }},
        {"dword", [=] { SetRegistryValue(kSysInfoKey, L"PATH", REG_DWORD, &dword, sizeof dword); },
         Outcome::Found, is("12345")},
        {"binary", [=] { SetRegistryValue(kSysInfoKey, L"PATH", REG_BINARY, binary, sizeof binary); },
         Outcome::Found, is(std::nullopt)},
        // Expanded from this process's environment, in UTF-16.
        {"expandText", text(L"%SystemRoot%\\system32\\msinfo32.exe", true, REG_EXPAND_SZ), Outcome::Found,
         [] { return std::optional<std::string>(SystemRoot() + "\\system32\\msinfo32.exe"); }},
        {"expandTextUnknownName", text(L"%NoSuchName%\\a.exe", true, REG_EXPAND_SZ), Outcome::Found,
         is("%NoSuchName%\\a.exe")},
        {"plainTextNotExpanded", text(L"%SystemRoot%\\a.exe"), Outcome::Found, is("%SystemRoot%\\a.exe")},
        {"missingValue", [] { SetRegistryText(kSysInfoKey, L"Other", L"C:\\x.exe"); }, Outcome::Missing,
         is("")},
        {"missingKey", [] {}, Outcome::Missing, is("")},
    };
}

class RealRegistryValue : public ScratchRegistryTest, public ::testing::WithParamInterface<RealValueCase> {};

TEST_P(RealRegistryValue, ReadsAsStored)
{
    const RealValueCase &c = GetParam();
    c.store();
    WindowsRegistry registry;
    std::string keyVal = "before";

    switch (c.outcome) {
    case Outcome::Found:
        EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kKey, "PATH", keyVal));
        break;
    case Outcome::Missing:
        EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kKey, "PATH", keyVal));
        break;
    case Outcome::Unterminated:
        EXPECT_THROW(GetKeyValue(registry, kHkeyLocalMachine, kKey, "PATH", keyVal), ValueNotTerminated);
        break;
    }
    EXPECT_EQ(keyVal, c.expected().value_or("before"));
}

INSTANTIATE_TEST_SUITE_P(sysinfo, RealRegistryValue, ::testing::ValuesIn(RealValueCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmora
