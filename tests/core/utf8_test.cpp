#include "core/utf8.h"

#include <gtest/gtest.h>

namespace {

using velmora::AppendUtf8;
using velmora::DecodeUtf8;

struct Valid {
    const char *tag;
    std::string bytes;
    std::u16string text;
};

// Tests are listed by their tag, not as bytes.
void PrintTo(const Valid &c, std::ostream *os)
{
    *os << c.tag;
}

class Utf8Valid : public testing::TestWithParam<Valid> {};

// Each boundary of the encoding, both ways.
TEST_P(Utf8Valid, DecodesAndEncodesBack)
{
    const Valid &c = GetParam();
    EXPECT_EQ(DecodeUtf8(c.bytes), c.text);
    std::string back;
    AppendUtf8(back, c.text);
    EXPECT_EQ(back, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Utf8Boundaries, Utf8Valid,
    testing::Values(Valid{"empty", "", u""},
                    Valid{"ascii_and_nul", std::string("a\0~\x7F", 4), std::u16string(u"a\0~\x7F", 4)},
                    Valid{"two_bytes", "\xC2\x80\xDF\xBF", u"\u0080\u07FF"},
                    Valid{"three_bytes", "\xE0\xA0\x80\xEF\xBF\xBF", u"\u0800\uFFFF"},
                    Valid{"around_surrogates", "\xED\x9F\xBF\xEE\x80\x80", u"\uD7FF\uE000"},
                    Valid{"chinese", "欧阳修", u"欧阳修"},
                    Valid{"four_bytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"},
                    Valid{"emoji", "\xF0\x9F\x98\x80", u"\U0001F600"}),
    [](const auto &info) { return std::string(info.param.tag); });

struct Invalid {
    const char *tag;
    std::string bytes;
};

// Tests are listed by their tag, not as bytes.
void PrintTo(const Invalid &c, std::ostream *os)
{
    *os << c.tag;
}

class Utf8Invalid : public testing::TestWithParam<Invalid> {};

TEST_P(Utf8Invalid, IsRejected)
{
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Utf8Malformed, Utf8Invalid,
    testing::Values(Invalid{"lone_continuation", "a\x80"},
                    Invalid{"overlong_two", "\xC0\xAF"},
                    Invalid{"overlong_two_c1", "\xC1\xBF"},
                    Invalid{"overlong_three", "\xE0\x9F\xBF"},
                    Invalid{"overlong_four", "\xF0\x8F\xBF\xBF"},
                    Invalid{"surrogate_high", "\xED\xA0\x80"},
                    Invalid{"surrogate_low", "\xED\xBF\xBF"},
                    Invalid{"above_10FFFF", "\xF4\x90\x80\x80"},
                    Invalid{"lead_F5", "\xF5\x80\x80\x80"},
                    Invalid{"byte_FF", "\xFF"},
                    Invalid{"truncated_at_end", "\xE6\xAC"},
                    Invalid{"truncated_before_ascii", "\xE6\xAC" "a"},
                    Invalid{"two_leads", "\xC3\xC3"}),
    [](const auto &info) { return std::string(info.param.tag); });

// A broken Windows argument, an unpaired surrogate, must come out as bytes the
// decoder refuses, so it reaches the same error as broken UTF-8.
TEST(Utf8, UnpairedSurrogatesEncodeToRejectedBytes)
{
    for (const std::u16string &text : {std::u16string(1, u'\xD800'), std::u16string(u"a\xDC00"),
                                      std::u16string(u"\xD83D" "b")}) {
        std::string bytes;
        AppendUtf8(bytes, text);
        EXPECT_EQ(DecodeUtf8(bytes), std::nullopt);
    }
}

}  // namespace
