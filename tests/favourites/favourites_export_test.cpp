#include "favourites/favourites_export.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace velmora;

constexpr std::int64_t kJan31 = 1769846400000;  // 2026-01-31T08:00:00.000Z
constexpr std::int64_t kFeb1 = 1769990399999;   // 2026-02-01T23:59:59.999Z

const Favourite kOuyang{"欧阳明", NameKind::Male, kJan31};
const Favourite kDaiyu{"林黛玉", NameKind::Female, std::nullopt};
const Favourite kVillage{"桃花村", NameKind::Place, kFeb1};

// As the real readings do, a name without Chinese characters reads as itself.
std::string Reading(const Favourite &favourite)
{
    static const std::map<std::string, std::string> readings = {
        {"欧阳明", "Ōuyáng Míng"}, {"林黛玉", "Lín Dàiyù"}, {"桃花村", "Táohuā Cūn"}};
    const auto found = readings.find(favourite.name);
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
        EXPECT_EQ(ExportFavourites(c.favourites, format, c.withReading ? Reading : FavouriteReading()),
                  c.expected);
    }
}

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
          });
}

TEST(ExportFavourites, Tsv)
{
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
          });
}

TEST(ExportFavourites, Csv)
{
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
          });
}

TEST(SpreadsheetCsv, StartsWithAByteOrderMarkAndShowsTheWindowsWords)
{
    // value() throws for a favourite without a time: the export must not ask.
    const auto shownTime = [](const Favourite &favourite) {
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpreadsheetCsv(c.favourites, shownTime, c.withReading ? Reading : FavouriteReading()),
                  c.expected);
    }
}

TEST(NamesAsText, OneNameALine)
{
    EXPECT_EQ(NamesAsText({}), "");
    EXPECT_EQ(NamesAsText({kOuyang, kVillage, Male("a\nb"), Male("c\xE2\x80\xA8" "d")}),
              "欧阳明\n桃花村\na\\nb\nc\\u2028d\n");
}

}  // namespace
