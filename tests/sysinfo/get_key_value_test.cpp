// Reading one registry value: what each value type turns into, what a missing
// key or value gives, that the key is always closed, and that it is opened
// for reading only.
#include "sysinfo_doubles.h"
#include "sysinfo/get_key_value.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

using namespace std::string_literals;
using testing::FakeRegistry;
using testing::StoredValue;
using testing::Sz;

constexpr char kKey[] = "SOFTWARE\\Velmora\\Test";
constexpr char kValue[] = "Value";

std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

struct ValueCase {
    const char *tag;
    StoredValue stored;
    std::optional<std::string> expected;  // nullopt: KeyVal keeps what it had
};

void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.tag;
}

std::vector<ValueCase> ValueCases()
{
    std::vector<ValueCase> cases;
    const auto add = [&](const char *tag, StoredValue stored, std::optional<std::string> expected) {
        cases.push_back({tag, std::move(stored), std::move(expected)});
    };
    add("text", Sz("C:\\Program Files\\msinfo32.exe"), "C:\\Program Files\\msinfo32.exe");
    add("textWithoutNul", {kRegSz, "abc"}, "abc");
    add("textCutAtFirstNul", {kRegSz, "abc\0def\0"s}, "abc");
    add("emptyText", Sz(""), "");
    add("longestTextThatFits", {kRegSz, std::string(1023, 'x')}, std::string(1023, 'x'));
    add("nonAsciiBytesKept", Sz("\xB2\xE2\xCA\xD4"), "\xB2\xE2\xCA\xD4");
    add("dword", {kRegDword, Bytes({0x39, 0x30, 0x00, 0x00})}, "12345");
    add("dwordAllFourBytes", {kRegDword, Bytes({0x78, 0x56, 0x34, 0x12})}, "305419896");
    add("dwordLargest", {kRegDword, Bytes({0xFF, 0xFF, 0xFF, 0xFF})}, "4294967295");
    // Each byte gives its digits without a leading zero: 05 01 reads as "1"
    // "5", 0x15, not 0x0105.
    add("dwordBytesUnpadded", {kRegDword, Bytes({0x05, 0x01, 0x00, 0x00})}, "21");
    // Cut at the zero low byte, nothing is left.
    add("dwordLowByteZero", {kRegDword, Bytes({0x00, 0x01, 0x00, 0x00})}, "0");
    add("dwordTooManyDigits", {kRegDword, std::string(9, '\x11')}, "&h" + std::string(18, '1'));
    // Environment strings are expanded in REG_EXPAND_SZ values only.
    add("expandText", {kRegExpandSz, Sz("%SystemRoot%\\system32\\msinfo32.exe").data},
        "C:\\Windows\\system32\\msinfo32.exe");
    add("expandTextUnknownName", {kRegExpandSz, Sz("%NoSuchName%\\a.exe").data}, "%NoSuchName%\\a.exe");
    add("textNotExpanded", Sz("%SystemRoot%\\a.exe"), "%SystemRoot%\\a.exe");
    // Other types leave KeyVal as it was.
    add("binary", {kRegBinary, Bytes({0x01, 0x02})}, std::nullopt);
    add("noType", {0, ""}, std::nullopt);
    return cases;
}

class GetKeyValueTypes : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTypes, GiveTheirTextAndCloseTheKey)
{
    FakeRegistry registry;
    registry.Set(kKey, kValue, GetParam().stored);
    std::string keyVal = "before";

    EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal));

    EXPECT_EQ(keyVal, GetParam().expected.value_or("before"));
    ASSERT_EQ(registry.opens.size(), 1u);
    EXPECT_EQ(registry.queries, std::vector<std::string>{kValue});
    EXPECT_EQ(registry.closes, std::vector<Registry::KeyHandle>{FakeRegistry::kFirstHandle});
}

INSTANTIATE_TEST_SUITE_P(sysinfo, GetKeyValueTypes, ::testing::ValuesIn(ValueCases()),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(sysinfo_GetKeyValue, OpensTheNamedKeyForReadingOnly)
{
    FakeRegistry registry;
    registry.Set(kKey, kValue, Sz("x"));
    std::string keyVal;

    GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal);

    ASSERT_EQ(registry.opens.size(), 1u);
    EXPECT_EQ(registry.opens[0].root, 0x80000002u);
    EXPECT_EQ(registry.opens[0].subKey, kKey);
    // Read control, query value, enumerate sub keys and notify: no right to
    // change anything, which HKEY_LOCAL_MACHINE grants only to administrators.
    EXPECT_EQ(registry.opens[0].access, 0x20019u);
}

struct MissingCase {
    const char *tag;
    bool keyExists;
    std::uint32_t root;
    std::string data;  // the value's data when the key exists; empty: no value
    Registry::KeyHandle closedHandle;
};

void PrintTo(const MissingCase &c, std::ostream *os)
{
    *os << c.tag;
}

class GetKeyValueMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(GetKeyValueMissing, EmptiesKeyValAndStillCloses)
{
    const MissingCase &c = GetParam();
    FakeRegistry registry;
    if (c.keyExists)
        registry.AddKey(kKey);
    if (!c.data.empty())
        registry.Set(kKey, kValue, {kRegSz, c.data});
    std::string keyVal = "before";

    EXPECT_FALSE(GetKeyValue(registry, c.root, kKey, kValue, keyVal));

    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(registry.closes, std::vector<Registry::KeyHandle>{c.closedHandle});
}

INSTANTIATE_TEST_SUITE_P(sysinfo, GetKeyValueMissing,
                         ::testing::Values(
                             // A key that never opened is closed as handle 0.
                             MissingCase{"key", false, kHkeyLocalMachine, "", 0},
                             MissingCase{"keyUnderOtherRoot", true, 0x80000001, "", 0},
                             MissingCase{"value", true, kHkeyLocalMachine, "", FakeRegistry::kFirstHandle},
                             MissingCase{"dataLongerThanBuffer", true, kHkeyLocalMachine,
                                         std::string(1025, 'x'), FakeRegistry::kFirstHandle}),
                         [](const auto &info) { return std::string(info.param.tag); });

// Data that fill all 1024 bytes leave no NUL to cut at; that is reported as
// its own failure, not as a missing value, and the key is closed first.
TEST(sysinfo_GetKeyValue, UnterminatedDataThrowAfterClosingTheKey)
{
    for (std::uint32_t type : {kRegSz, kRegDword, kRegBinary}) {
        SCOPED_TRACE(type);
        FakeRegistry registry;
        registry.Set(kKey, kValue, {type, std::string(1024, 'x')});
        std::string keyVal = "before";

        EXPECT_THROW(GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal), ValueNotTerminated);

        EXPECT_EQ(keyVal, "before");
        EXPECT_EQ(registry.closes, std::vector<Registry::KeyHandle>{FakeRegistry::kFirstHandle});
    }
}

// The registry decides how its text bytes become UTF-8; only text values go
// through that.
class GbkRegistry : public FakeRegistry {
public:
    std::string TextToUtf8(const std::string &text) const override
    {
        return text == "\xB2\xE2\xCA\xD4" ? "测试" : "unexpected";
    }
};

TEST(sysinfo_GetKeyValue, TextPassesThroughTheRegistrysConversion)
{
    GbkRegistry registry;
    registry.Set(kKey, "Text", Sz("\xB2\xE2\xCA\xD4"));
    registry.Set(kKey, "Number", {kRegDword, "\xB2\xE2\xCA\xD4"});
    std::string text;
    std::string number;

    EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kKey, "Text", text));
    EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kKey, "Number", number));

    EXPECT_EQ(text, "测试");
    EXPECT_EQ(number, std::to_string(0xD4CAE2B2u));
}

}  // namespace
}  // namespace velmora
