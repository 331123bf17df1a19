#include "cli/format.h"

#include <gtest/gtest.h>

namespace {

using velmora::cli::AppendRecord;
using velmora::cli::Format;
using velmora::cli::Header;

struct Case {
    const char *tag;
    Format format;
    std::u16string name;
    std::string record;
};

// Tests are listed by their tag, not as bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.tag;
}

class Records : public testing::TestWithParam<Case> {};

TEST_P(Records, AreWrittenExactly)
{
    const Case &c = GetParam();
    std::string out = "before|";
    AppendRecord(out, c.format, c.name);
    EXPECT_EQ(out, "before|" + c.record);
}

INSTANTIATE_TEST_SUITE_P(
    CliFormats, Records,
    testing::Values(
        Case{"text", Format::Text, u"欧阳修", "欧阳修\n"},
        Case{"tsv", Format::Tsv, u"林黛玉", "林黛玉\n"},
        Case{"csv_plain", Format::Csv, u"欧阳修", "欧阳修\r\n"},
        Case{"csv_comma", Format::Csv, u"林,某", "\"林,某\"\r\n"},
        Case{"csv_quote", Format::Csv, u"林\"某\"", "\"林\"\"某\"\"\"\r\n"},
        Case{"csv_line_breaks", Format::Csv, u"a\r\nb", "\"a\r\nb\"\r\n"},
        Case{"csv_empty", Format::Csv, u"", "\"\"\r\n"},
        Case{"csv_spaces_kept", Format::Csv, u" 林 ", " 林 \r\n"},
        // A typed text a spreadsheet would run as a formula is made inert,
        // as in the kept names' CSV.
        Case{"csv_formula", Format::Csv, u"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\"\r\n"},
        Case{"csv_plus", Format::Csv, u"+1林", "'+1林\r\n"},
        Case{"csv_minus", Format::Csv, u"-林", "'-林\r\n"},
        Case{"csv_at_with_comma", Format::Csv, u"@a,b", "\"'@a,b\"\r\n"},
        Case{"csv_tab_first", Format::Csv, u"\t林", "'\t林\r\n"},
        Case{"csv_formula_inside_is_text", Format::Csv, u"林=1", "林=1\r\n"},
        Case{"jsonl_plain", Format::Jsonl, u"欧阳修", "{\"name\":\"欧阳修\"}\n"},
        Case{"jsonl_quote_backslash", Format::Jsonl, u"a\"b\\c", "{\"name\":\"a\\\"b\\\\c\"}\n"},
        Case{"jsonl_named_controls", Format::Jsonl, u"\b\f\n\r\t",
             "{\"name\":\"\\b\\f\\n\\r\\t\"}\n"},
        Case{"jsonl_other_controls", Format::Jsonl, std::u16string(u"\0\x01\x1F\x7F", 4),
             "{\"name\":\"\\u0000\\u0001\\u001f\x7F\"}\n"},
        Case{"jsonl_beyond_bmp", Format::Jsonl, u"\U0001F600/", "{\"name\":\"\xF0\x9F\x98\x80/\"}\n"}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(CliHeaders, NameTheColumnInTsvAndCsvOnly)
{
    EXPECT_EQ(Header(Format::Text), "");
    EXPECT_EQ(Header(Format::Tsv), "name\n");
    EXPECT_EQ(Header(Format::Csv), "name\r\n");
    EXPECT_EQ(Header(Format::Jsonl), "");
    EXPECT_EQ(Header(Format::Text, true), "");
    EXPECT_EQ(Header(Format::Tsv, true), "name\tpinyin\n");
    EXPECT_EQ(Header(Format::Csv, true), "name,pinyin\r\n");
    EXPECT_EQ(Header(Format::Jsonl, true), "");
}

// The reading is a second column, quoted and escaped on its own.
TEST(CliFormats, ReadingFollowsTheName)
{
    const std::u16string reading = u"Ōuyáng Xiū";
    const std::u16string awkward = u"a,\"b\"";
    const struct {
        Format format;
        std::u16string_view name;
        const std::u16string *reading;
        std::string record;
    } rows[] = {
        {Format::Text, u"欧阳修", &reading, "欧阳修\tŌuyáng Xiū\n"},
        {Format::Tsv, u"欧阳修", &reading, "欧阳修\tŌuyáng Xiū\n"},
        {Format::Csv, u"欧阳修", &reading, "欧阳修,Ōuyáng Xiū\r\n"},
        {Format::Csv, u"林,某", &awkward, "\"林,某\",\"a,\"\"b\"\"\"\r\n"},
        {Format::Jsonl, u"欧阳修", &reading, "{\"name\":\"欧阳修\",\"pinyin\":\"Ōuyáng Xiū\"}\n"},
        {Format::Jsonl, u"x", &awkward, "{\"name\":\"x\",\"pinyin\":\"a,\\\"b\\\"\"}\n"},
    };
    for (const auto &row : rows) {
        std::string out;
        AppendRecord(out, row.format, row.name, row.reading);
        EXPECT_EQ(out, row.record);
    }
}

}  // namespace
