// Text between the ANSI code pages of the registry's ANSI calls, UTF-8 and
// the UTF-16 of the wide calls.
#include "sysinfo/windows_text.h"

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace velmora {
namespace {

using namespace std::string_literals;

struct AnsiCase {
    const char *tag;
    unsigned codePage;
    std::string ansi;
    std::string utf8;
};

void PrintTo(const AnsiCase &c, std::ostream *os)
{
    *os << c.tag;
}

class AnsiText : public ::testing::TestWithParam<AnsiCase> {};

TEST_P(AnsiText, BecomesUtf8)
{
    EXPECT_EQ(AnsiToUtf8(GetParam().ansi, GetParam().codePage), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    sysinfo, AnsiText,
    ::testing::Values(AnsiCase{"empty", 936, "", ""},
                      AnsiCase{"asciiPath", 936, "C:\\Windows\\msinfo32.exe", "C:\\Windows\\msinfo32.exe"},
                      AnsiCase{"chineseGbk", 936, "\xB2\xE2\xCA\xD4", "测试"},
                      AnsiCase{"chinesePathGbk", 936,
                               "C:\\\xCF\xB5\xCD\xB3\xD0\xC5\xCF\xA2\\\xC6\xF4\xB6\xAF.exe",
                               "C:\\系统信息\\启动.exe"},
                      AnsiCase{"westernEurope", 1252, "\xE9t\xE9 \x80", "été €"},
                      AnsiCase{"japanese", 932, "\x83\x65\x83\x58\x83\x67", "テスト"},
                      AnsiCase{"embeddedNul", 936, "a\0b"s, "a\0b"s}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(sysinfo_AnsiToUtf8, AnsiCodePageIsTheSystems)
{
    const std::string sample = "C:\\\xB2\xE2\xCA\xD4\xE9";
    EXPECT_EQ(AnsiToUtf8(sample, kAnsiCodePage), AnsiToUtf8(sample, GetACP()));
}

struct WideCase {
    const char *tag;
    std::string utf8;
    std::wstring wide;
};

void PrintTo(const WideCase &c, std::ostream *os)
{
    *os << c.tag;
}

class Utf8Text : public ::testing::TestWithParam<WideCase> {};

TEST_P(Utf8Text, BecomesUtf16AndBack)
{
    EXPECT_EQ(Utf8ToWide(GetParam().utf8), GetParam().wide);
    EXPECT_EQ(WideToUtf8(GetParam().wide), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(sysinfo, Utf8Text,
                         ::testing::Values(WideCase{"empty", "", L""},
                                           WideCase{"asciiPath", "C:\\a b\\c.exe", L"C:\\a b\\c.exe"},
                                           WideCase{"chinese", "系统信息", L"\u7CFB\u7EDF\u4FE1\u606F"},
                                           WideCase{"outsideBmp", "😀", L"\xD83D\xDE00"}),
                         [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmora
