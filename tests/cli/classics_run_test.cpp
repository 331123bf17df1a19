#include "cli/run.h"
#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmora::cli;
using namespace velmora::cli::testing;

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(const std::string &text)
{
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

bool InOrder(const std::string &given, const std::string &line)
{
    std::size_t at = 0;
    for (const std::string &c : Characters(given)) {
        at = line.find(c, at);
        if (at == std::string::npos)
            return false;
        at += c.size();
    }
    return true;
}

// A seed's names from the classics, in every format. A change here changes
// every seeded run users have kept.
TEST(CliClassics, SeededNamesInEveryFormat)
{
    EXPECT_EQ(Cli({"male", "--given-from", "诗经", "--seed", "42", "-n", "2"}).out,
              "暴穀以\t式穀以女——《诗经·小雅·小明》\n"
              "广来\t兄弟具来——《诗经·小雅·頍弁》\n");
    EXPECT_EQ(Cli({"male", "--given-from", "诗经", "--seed", "42", "-n", "2", "--format", "tsv"}).out,
              "name\tline\tbook\ttitle\tauthor\n"
              "暴穀以\t式穀以女\t诗经\t小雅·小明\t\n"
              "广来\t兄弟具来\t诗经\t小雅·頍弁\t\n");
    EXPECT_EQ(Cli({"male", "--given-from", "诗经", "--seed", "42", "-n", "1", "--format", "csv", "--pinyin"}).out,
              kCsvStart +
              "name,pinyin,line,book,title,author\r\n"
              "暴穀以,Bào Gǔyǐ,式穀以女,诗经,小雅·小明,\r\n");
    // 诗经 has no author, and jsonl leaves the field out.
    EXPECT_EQ(Cli({"male", "--given-from", "诗经", "--seed", "42", "-n", "1", "--format", "jsonl"}).out,
              "{\"name\":\"暴穀以\",\"given\":\"穀以\",\"source\":{\"book\":\"诗经\",\"title\":\"小雅·小明\","
              "\"line\":\"式穀以女\"}}\n");
    EXPECT_EQ(Cli({"female", "--given-from", "唐诗", "--seed", "42", "-n", "1", "--format", "jsonl", "--pinyin"}).out,
              "{\"name\":\"轩辕尝\",\"given\":\"尝\",\"pinyin\":\"Xuānyuán Cháng\",\"source\":{\"book\":\"唐诗三百首\","
              "\"title\":\"新嫁娘词三首·三\",\"author\":\"王建\",\"line\":\"先遣小姑尝\"}}\n");
}

// The same draws in Traditional characters: the name as names are written,
// the line, title and author as the poem is.
TEST(CliClassics, TraditionalWritesTheLineToo)
{
    EXPECT_EQ(Cli({"female", "--given-from", "唐诗", "--seed", "42", "-n", "2", "--script", "taiwan"}).out,
              "軒轅嘗\t先遣小姑嘗——王建《新嫁娘詞三首·三》\n"
              "司馬妙\t神妙獨數江都王——杜甫《韋諷錄事宅觀曹將軍畫馬圖》\n");
}

// Over many names of every book: the given name stands in order in its line,
// leaves out the characters no name takes, and keeps the choices.
TEST(CliClassics, EveryGivenNameStandsInOrderInItsLine)
{
    const std::regex record(
        R"re(^\{"name":"([^"]*)","given":"([^"]*)","source":\{"book":"([^"]*)","title":"[^"]*",(?:"author":"[^"]*",)?"line":"([^"]*)"\}\}$)re");
    const std::set<std::string> leftOut = {"之", "兮", "其", "而", "死", "病", "哀", "乎", "也", "矣"};
    const struct {
        std::string_view book;
        std::string_view title;  // as the records cite it
    } books[] = {{"诗经", "诗经"}, {"楚辞", "楚辞"}, {"唐诗", "唐诗三百首"}, {"宋词", "宋词三百首"}};
    for (const auto &[book, title] : books) {
        for (std::string_view given : {"1", "2"}) {
            const Result r = Cli({"female", "--given-from", book, "--given", given, "--surname-is", "林", "--seed",
                                  "3", "-n", "800", "--format", "jsonl"});
            ASSERT_EQ(r.status, 0) << r.error;
            const std::vector<std::string> lines = Lines(r.out);
            ASSERT_EQ(lines.size(), 800u);
            for (const std::string &line : lines) {
                std::smatch m;
                ASSERT_TRUE(std::regex_match(line, m, record)) << line;
                const std::string name = m[1], givenName = m[2], cited = m[3], source = m[4];
                EXPECT_EQ(name, "林" + givenName);
                EXPECT_EQ(Characters(givenName).size(), given == "1" ? 1u : 2u) << line;
                EXPECT_EQ(cited, title);
                EXPECT_TRUE(InOrder(givenName, source)) << line;
                for (const std::string &c : Characters(givenName))
                    EXPECT_FALSE(leftOut.contains(c)) << line;
            }
        }
    }
}

TEST(CliClassics, UniqueNamesOrNothing)
{
    const Result many = Cli({"male", "--given-from", "classics", "--unique", "--seed", "9", "-n", "3000"});
    ASSERT_EQ(many.status, 0);
    std::set<std::string> names;
    for (const std::string &line : Lines(many.out))
        names.insert(line.substr(0, line.find('\t')));
    EXPECT_EQ(names.size(), 3000u);

    // One surname, one character: a few thousand names at most.
    const Result tooMany = Cli({"male", "--given-from", "诗经", "--surname-is", "林", "--given", "1", "--unique",
                                "-n", "100000"});
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_EQ(tooMany.out, "");
    EXPECT_NE(tooMany.error.find("fewer than 100000"), std::string::npos) << tooMany.error;
}

}  // namespace
