/*
 * Tests every format the favourites exporter writes (plain text, TSV, CSV and JSON lines), plus
 * the spreadsheet CSV and NamesAsText, by comparing each whole output string with the expected
 * text. Each format's rows go through Check. A row's withReading picks either Reading or an empty
 * FavouriteReading, which decides whether a pinyin column or field appears. The shared favourites
 * cover all three kinds, a missing time, a source with an empty author, and source fields that
 * hold tabs, quotes, backslashes, a leading '=' and a line break.
 */
#include "favourites/favourites_export.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace velmora;

constexpr std::int64_t kJan31 = 1769846400000;  // 2026-01-31T08:00:00.000Z
constexpr std::int64_t kFeb1 = 1769990399999;   // 2026-02-01T23:59:59.999Z

// added is in milliseconds: kJan31 prints with a .000Z fraction, and the spreadsheet test divides
// it by 1000.
const Favourite kOuyang{"欧阳明", NameKind::Male, kJan31};
// With no time, TSV and CSV leave the added cell empty and JSON lines writes null.
const Favourite kDaiyu{"林黛玉", NameKind::Female, std::nullopt};
const Favourite kVillage{"桃花村", NameKind::Place, kFeb1};
// Names from the classics: one of a book whose author is unknown, one in
// Traditional characters, one whose fields hold what escapes.
const Favourite kZaizhou{"林在洲", NameKind::Male, kJan31, 1, {"诗经", "周南·关雎", "", "在河之洲"}};
const Favourite kTiancai{"蘇天材", NameKind::Female, std::nullopt, 1, {"唐詩三百首", "將進酒", "李白", "天生我材必有用"}};
// Each source field holds something a format must escape. CSV prefixes the title with an
// apostrophe and quotes it but leaves the book's tab raw. Text, TSV and JSON escape the tab and
// the line's break.
const Favourite kOdd{"甲", NameKind::Male, std::nullopt, 0, {"书\t", "=题,\"目\"", "作\\者", "一\n句"}};

// As the real readings do, a name without Chinese characters reads as itself.
std::string Reading(const Favourite &favourite)
{
    // The map is built once, on the first call.
    static const std::map<std::string, std::string> readings = {
        {"欧阳明", "Ōuyáng Míng"}, {"林黛玉", "Lín Dàiyù"}, {"桃花村", "Táohuā Cūn"}, {"林在洲", "Lín Zàizhōu"}};
    const auto found = readings.find(favourite.name);
    // This fallback is why the escaping rows expect the reading to be the name, escaped the same
    // way.
    return found != readings.end() ? found->second : favourite.name;
}

struct Case {
    const char *what;
    std::vector<Favourite> favourites;
    bool withReading;
    std::string expected;
};

void Check(ExportFormat format, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Reading converts to FavouriteReading, so both arms share a type. A default-constructed
        // FavouriteReading gives output with no reading column.
        EXPECT_EQ(ExportFavourites(c.favourites, format, c.withReading ? Reading : FavouriteReading()),
                  c.expected);
    }
}

// Makes a male favourite with no time and the default part length and source, so only the name
// varies.
Favourite Male(std::string name)
{
    return {std::move(name), NameKind::Male, std::nullopt};
}

TEST(ExportFavourites, Text)
{
    Check(ExportFormat::Text,
          {
              {"empty", {}, true, ""},
              {"names", {kOuyang, kDaiyu, kVillage}, false, "欧阳明\n林黛玉\n桃花村\n"},
              {"readings", {kOuyang, kVillage}, true, "欧阳明\tŌuyáng Míng\n桃花村\tTáohuā Cūn\n"},
              {"breaks escaped", {Male("a\tb\\c\nd\re")}, true, "a\\tb\\\\c\\nd\\re\ta\\tb\\\\c\\nd\\re\n"},
              // Python's splitlines() and editors break lines at these too.
              {"other breaks escaped", {Male("林\v黛\f玉\xC2\x85" "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c")}, false,
               "林\\v黛\\f玉\\u0085a\\u2028b\\u2029c\n"},
              {"a cut character is left as it is", {Male("a\xE2\x80"), Male("b\xC2")}, false, "a\xE2\x80\nb\xC2\n"},
              {"lines beside the names", {kZaizhou, kOuyang, kTiancai}, false,
               "林在洲\t在河之洲\n欧阳明\n蘇天材\t天生我材必有用\n"},
              {"lines after the readings", {kZaizhou, kOuyang}, true,
               "林在洲\tLín Zàizhōu\t在河之洲\n欧阳明\tŌuyáng Míng\n"},
              {"a line's break escaped", {kOdd}, false, "甲\t一\\n句\n"},
          });
}

TEST(ExportFavourites, Tsv)
{
    // TSV always writes its header, even for an empty list. The pinyin column comes only with a
    // reading. The line, book, title and author columns are added only when some favourite has a
    // source, and favourites without one get empty cells. A leading '=' is not altered here.
    Check(ExportFormat::Tsv,
          {
              {"empty", {}, false, "name\tkind\tadded\n"},
              {"empty with readings", {}, true, "name\tkind\tadded\tpinyin\n"},
              {"kinds and times",
               {kOuyang, kDaiyu, kVillage},
               false,
               "name\tkind\tadded\n"
               "欧阳明\tmale\t2026-01-31T08:00:00.000Z\n"
               "林黛玉\tfemale\t\n"
               "桃花村\tplace\t2026-02-01T23:59:59.999Z\n"},
              {"readings",
               {kOuyang, kDaiyu},
               true,
               "name\tkind\tadded\tpinyin\n"
               "欧阳明\tmale\t2026-01-31T08:00:00.000Z\tŌuyáng Míng\n"
               "林黛玉\tfemale\t\tLín Dàiyù\n"},
              {"breaks escaped",
               {Male("a\tb\\\r\n")},
               true,
               "name\tkind\tadded\tpinyin\n"
               "a\\tb\\\\\\r\\n\tmale\t\ta\\tb\\\\\\r\\n\n"},
              {"sources in columns at the end",
               {kZaizhou, kOuyang, kTiancai},
               false,
               "name\tkind\tadded\tline\tbook\ttitle\tauthor\n"
               "林在洲\tmale\t2026-01-31T08:00:00.000Z\t在河之洲\t诗经\t周南·关雎\t\n"
               "欧阳明\tmale\t2026-01-31T08:00:00.000Z\t\t\t\t\n"
               "蘇天材\tfemale\t\t天生我材必有用\t唐詩三百首\t將進酒\t李白\n"},
              {"sources after the readings",
               {kOuyang, kZaizhou},
               true,
               "name\tkind\tadded\tpinyin\tline\tbook\ttitle\tauthor\n"
               "欧阳明\tmale\t2026-01-31T08:00:00.000Z\tŌuyáng Míng\t\t\t\t\n"
               "林在洲\tmale\t2026-01-31T08:00:00.000Z\tLín Zàizhōu\t在河之洲\t诗经\t周南·关雎\t\n"},
              {"sources escaped",
               {kOdd},
               false,
               "name\tkind\tadded\tline\tbook\ttitle\tauthor\n"
               "甲\tmale\t\t一\\n句\t书\\t\t=题,\"目\"\t作\\\\者\n"},
          });
}

TEST(ExportFavourites, Csv)
{
    // CSV rows end in CRLF. A field starting with '=', '+', '-', '@', tab or CR gets a leading
    // apostrophe. Only the first character counts, so "a=1" is untouched. A field holding a comma,
    // quote, LF or CR is quoted with its quotes doubled. "\rx" needs both, so the apostrophe goes
    // inside the quotes.
    Check(ExportFormat::Csv,
          {
              {"empty", {}, false, "name,kind,added\r\n"},
              {"kinds and times",
               {kOuyang, kDaiyu, kVillage},
               false,
               "name,kind,added\r\n"
               "欧阳明,male,2026-01-31T08:00:00.000Z\r\n"
               "林黛玉,female,\r\n"
               "桃花村,place,2026-02-01T23:59:59.999Z\r\n"},
              {"readings",
               {kOuyang, kVillage},
               true,
               "name,kind,added,pinyin\r\n"
               "欧阳明,male,2026-01-31T08:00:00.000Z,Ōuyáng Míng\r\n"
               "桃花村,place,2026-02-01T23:59:59.999Z,Táohuā Cūn\r\n"},
              // The reading column too: a reading can begin as its name does.
              {"formulas made inert",
               {Male("=1+2"), Male("+1"), Male("-1"), Male("@SUM(A1)"), Male("\tx"), Male("\rx"),
                Male("a=1")},
               true,
               "name,kind,added,pinyin\r\n"
               "'=1+2,male,,'=1+2\r\n"
               "'+1,male,,'+1\r\n"
               "'-1,male,,'-1\r\n"
               "'@SUM(A1),male,,'@SUM(A1)\r\n"
               "'\tx,male,,'\tx\r\n"
               "\"'\rx\",male,,\"'\rx\"\r\n"
               "a=1,male,,a=1\r\n"},
              {"quoted",
               {Male("a,b"), Male("say \"hi\""), Male("a\nb"), Male("=a,b")},
               false,
               "name,kind,added\r\n"
               "\"a,b\",male,\r\n"
               "\"say \"\"hi\"\"\",male,\r\n"
               "\"a\nb\",male,\r\n"
               "\"'=a,b\",male,\r\n"},
              {"sources in columns at the end",
               {kZaizhou, kOuyang, kTiancai},
               false,
               "name,kind,added,line,book,title,author\r\n"
               "林在洲,male,2026-01-31T08:00:00.000Z,在河之洲,诗经,周南·关雎,\r\n"
               "欧阳明,male,2026-01-31T08:00:00.000Z,,,,\r\n"
               "蘇天材,female,,天生我材必有用,唐詩三百首,將進酒,李白\r\n"},
              {"sources after the readings, quoted and inert",
               {kZaizhou, kOdd},
               true,
               "name,kind,added,pinyin,line,book,title,author\r\n"
               "林在洲,male,2026-01-31T08:00:00.000Z,Lín Zàizhōu,在河之洲,诗经,周南·关雎,\r\n"
               "甲,male,,甲,\"一\n句\",书\t,\"'=题,\"\"目\"\"\",作\\者\r\n"},
          });
}

TEST(ExportFavourites, Jsonl)
{
    Check(ExportFormat::Jsonl,
          {
              {"empty", {}, true, ""},
              {"kinds and times",
               {kOuyang, kDaiyu, kVillage},
               false,
               "{\"name\":\"欧阳明\",\"kind\":\"male\",\"added\":\"2026-01-31T08:00:00.000Z\"}\n"
               "{\"name\":\"林黛玉\",\"kind\":\"female\",\"added\":null}\n"
               "{\"name\":\"桃花村\",\"kind\":\"place\",\"added\":\"2026-02-01T23:59:59.999Z\"}\n"},
              {"readings",
               {kOuyang, kDaiyu},
               true,
               "{\"name\":\"欧阳明\",\"kind\":\"male\",\"added\":\"2026-01-31T08:00:00.000Z\",\"pinyin\":"
               "\"Ōuyáng Míng\"}\n"
               "{\"name\":\"林黛玉\",\"kind\":\"female\",\"added\":null,\"pinyin\":\"Lín Dàiyù\"}\n"},
              {"escaped",
               {Male("q\"b\\s/\x01\x1F\x7F\b\f\n\r\t😀")},
               true,
               "{\"name\":\"q\\\"b\\\\s/\\u0001\\u001f\x7F\\b\\f\\n\\r\\t😀\","
               "\"kind\":\"male\",\"added\":null,"
               "\"pinyin\":\"q\\\"b\\\\s/\\u0001\\u001f\x7F\\b\\f\\n\\r\\t😀\"}\n"},
              {"sources, the unknown author left out",
               {kZaizhou, kOuyang, kTiancai},
               false,
               "{\"name\":\"林在洲\",\"kind\":\"male\",\"added\":\"2026-01-31T08:00:00.000Z\","
               "\"source\":{\"book\":\"诗经\",\"title\":\"周南·关雎\",\"line\":\"在河之洲\"}}\n"
               "{\"name\":\"欧阳明\",\"kind\":\"male\",\"added\":\"2026-01-31T08:00:00.000Z\"}\n"
               "{\"name\":\"蘇天材\",\"kind\":\"female\",\"added\":null,"
               "\"source\":{\"book\":\"唐詩三百首\",\"title\":\"將進酒\",\"author\":\"李白\",\"line\":\"天生我材必有用\"}}\n"},
              {"a source after the reading, escaped",
               {kOdd},
               true,
               "{\"name\":\"甲\",\"kind\":\"male\",\"added\":null,\"pinyin\":\"甲\","
               "\"source\":{\"book\":\"书\\t\",\"title\":\"=题,\\\"目\\\"\",\"author\":\"作\\\\者\",\"line\":\"一\\n句\"}}\n"},
          });
}

// The spreadsheet CSV starts with a UTF-8 byte order mark and uses Chinese headers. Kinds appear
// as 男名, 女名 and 地名. Time cells come from the caller's function, and the CSV quoting and apostrophe
// rules still apply.
TEST(SpreadsheetCsv, StartsWithAByteOrderMarkAndShowsTheWindowsWords)
{
    // value() throws for a favourite without a time: the export must not ask.
    const auto shownTime = [](const Favourite &favourite) {
        // Integer division truncates. kFeb1, 1769990399999, shows as "at 1769990399".
        return "at " + std::to_string(favourite.added.value() / 1000);
    };
    const struct {
        const char *what;
        std::vector<Favourite> favourites;
        bool withReading;
        std::string expected;
    } cases[] = {
        {"empty", {}, false, "\xEF\xBB\xBF名称,类别,收藏时间\r\n"},
        {"kinds and times",
         {kOuyang, kDaiyu, kVillage},
         false,
         "\xEF\xBB\xBF名称,类别,收藏时间\r\n"
         "欧阳明,男名,at 1769846400\r\n"
         "林黛玉,女名,\r\n"
         "桃花村,地名,at 1769990399\r\n"},
        {"readings, inert and quoted",
         {kOuyang, Male("-1"), Male("a,\"b\"")},
         true,
         "\xEF\xBB\xBF名称,类别,收藏时间,拼音\r\n"
         "欧阳明,男名,at 1769846400,Ōuyáng Míng\r\n"
         "'-1,男名,,'-1\r\n"
         "\"a,\"\"b\"\"\",男名,,\"a,\"\"b\"\"\"\r\n"},
        {"sources",
         {kZaizhou, kDaiyu, kTiancai},
         false,
         "\xEF\xBB\xBF名称,类别,收藏时间,原句,书名,篇名,作者\r\n"
         "林在洲,男名,at 1769846400,在河之洲,诗经,周南·关雎,\r\n"
         "林黛玉,女名,,,,,\r\n"
         "蘇天材,女名,,天生我材必有用,唐詩三百首,將進酒,李白\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpreadsheetCsv(c.favourites, shownTime, c.withReading ? Reading : FavouriteReading()),
                  c.expected);
    }
}

// Gives the same lines as the Text format without readings. Escapes apply, including U+2028, and a
// source's line follows a tab.
TEST(NamesAsText, OneNameALine)
{
    EXPECT_EQ(NamesAsText({}), "");
    EXPECT_EQ(NamesAsText({kOuyang, kVillage, Male("a\nb"), Male("c\xE2\x80\xA8" "d")}),
              "欧阳明\n桃花村\na\\nb\nc\\u2028d\n");
    EXPECT_EQ(NamesAsText({kTiancai, kOuyang}), "蘇天材\t天生我材必有用\n欧阳明\n");
}

}  // namespace
