#include "cli/run.h"
#include "cli/cli_run.h"
#include "core/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

using namespace velmora::cli;
using namespace velmora::cli::testing;

// The same seed gives these names on Linux and on Windows alike; the test
// runs on both. A change here changes every seeded run users have kept.
TEST(CliSeededRuns, GiveTheSameNamesEverywhere)
{
    EXPECT_EQ(Cli({"male", "--seed", "42", "-n", "5"}).out, "暴轮河\n东方进强\n公西克友\n宗政炎\n巫马风\n");
    EXPECT_EQ(Cli({"female", "--seed", "42", "-n", "5"}).out, "轩辕玛\n宋琼\n万俟勤灵\n尉迟素纯\n淳于盼\n");
    EXPECT_EQ(Cli({"place", "--seed", "7", "-n", "5"}).out, "生琼邦\n庆卿湾\n友白乡\n成绿苑\n刚涵湖\n");
    EXPECT_EQ(Cli({"female", "--seed", "18446744073709551615", "-n", "3", "--surname-is", "林",
                   "--format", "jsonl"})
                  .out,
              "{\"name\":\"林梅\"}\n{\"name\":\"林叶莉\"}\n{\"name\":\"林寻\"}\n");
    EXPECT_EQ(Cli({"male", "--seed", "42", "--unique", "-n", "5"}).out,
              "亓官光\n皇甫士中\n竺良\n匡波\n和固学\n");
}

TEST(CliSeededRuns, DifferBySeed)
{
    EXPECT_NE(Cli({"male", "--seed", "1"}).out, Cli({"male", "--seed", "2"}).out);
    // Each pass re-seeds; a source that folded in the same reading every
    // time would still differ from pass to pass, so compare whole runs too.
    EXPECT_EQ(Cli({"male", "--seed", "1"}).out, Cli({"male", "--seed", "1"}).out);
}

// One seed gives each generator names of its own: male and female lists
// that do not share their surnames line by line, and place names that do
// not take their first character from the male given names. By chance two
// lines of 200 may agree; drawn from one stream, all of them did.
TEST(CliSeededRuns, GiveEachGeneratorItsOwnNames)
{
    for (const char *seed : {"0", "42", "18446744073709551615"}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> male = Lines(Cli({"male", "--seed", seed, "-n", "200"}).out);
        const std::vector<std::string> female = Lines(Cli({"female", "--seed", seed, "-n", "200"}).out);
        const std::vector<std::string> place = Lines(Cli({"place", "--seed", seed, "-n", "200"}).out);
        ASSERT_EQ(male.size(), 200u);
        ASSERT_EQ(female.size(), 200u);
        ASSERT_EQ(place.size(), 200u);
        int sameSurname = 0;
        int placeFromGivenName = 0;
        for (std::size_t i = 0; i < 200; ++i) {
            // Every character here is three bytes of UTF-8.
            sameSurname += male[i].substr(0, 3) == female[i].substr(0, 3);
            placeFromGivenName += place[i].substr(0, 3) == male[i].substr(male[i].size() - 3);
        }
        EXPECT_LT(sameSurname, 10);
        EXPECT_LT(placeFromGivenName, 10);
    }
}

// A seed gives the same names in every script, only written otherwise: a
// script draws nothing of its own. Literal lines show it names as names are
// written (淳于 keeps 于; 钟 is 鍾).
TEST(CliScripts, WriteTheSameDrawsOtherwise)
{
    EXPECT_EQ(Cli({"male", "--seed", "42", "-n", "5", "--script", "traditional"}).out,
              "暴輪河\n東方進強\n公西克友\n宗政炎\n巫馬風\n");
    EXPECT_EQ(Cli({"female", "--seed", "42", "-n", "5", "--script", "hongkong", "--pinyin"}).out,
              "軒轅瑪\tXuānyuán Mǎ\n宋瓊\tSòng Qióng\n万俟勤靈\tMòqí Qínlíng\n尉遲素純\tYùchí Sùchún\n"
              "淳于盼\tChúnyú Pàn\n");
    // Typed text is written as the part it is: 范 as a surname, 发 as a name.
    for (const std::string &line : Lines(Cli({"male", "-n", "20", "--surname-is", "范", "--script", "taiwan"}).out))
        EXPECT_EQ(line.rfind("范", 0), 0u) << line;
    for (const std::string &line : Lines(Cli({"male", "-n", "20", "--given-is", "发", "--script", "taiwan"}).out))
        EXPECT_TRUE(line.ends_with("發")) << line;

    // Many names, each script: line by line the same draws, the same count,
    // and --unique as unique as without.
    for (const char *generator : {"male", "female", "place"}) {
        for (const char *unique : {"", "--unique"}) {
            std::vector<std::string_view> args{generator, "--seed", "9", "-n", "3000"};
            if (*unique)
                args.push_back(unique);
            const std::vector<std::string> simplified = Lines(Cli(args).out);
            args.insert(args.end(), {"--script", "traditional"});
            const std::vector<std::string> traditional = Lines(Cli(args).out);
            ASSERT_EQ(traditional.size(), simplified.size()) << generator;
            std::size_t differ = 0;
            for (std::size_t i = 0; i < simplified.size(); ++i)
                differ += traditional[i] != simplified[i];
            // Most names have a character written otherwise, never all.
            EXPECT_GT(differ, simplified.size() / 3) << generator;
            EXPECT_LT(differ, simplified.size()) << generator;
            if (*unique) {
                EXPECT_EQ(std::set<std::string>(traditional.begin(), traditional.end()).size(), traditional.size())
                    << generator;
            }
        }
    }
}

TEST(CliScripts, WithoutDictionariesNothingIsWritten)
{
    const Request request = ParseArguments({"male", "--script", "traditional", "-n", "3"});
    const Options &options = std::get<Options>(request);
    const std::string missing = (std::filesystem::temp_directory_path() / "velmora-no-dictionaries").string();
    for (const auto language : {velmora::Language::English, velmora::Language::Chinese}) {
        velmora::testing::ScriptedRandom random({0.5f});
        std::string out;
        std::string error;
        const int status = WriteNames(
            options, random,
            [&out](std::string_view bytes) {
                out += bytes;
                return true;
            },
            error, language, missing);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(out, "");
        const std::string file = (std::filesystem::path(missing) / "STPhrases.ocd2").string();
        EXPECT_EQ(error, language == velmora::Language::Chinese
                             ? "velmora-cli: 无法读取繁体字转换词典 " + file + "：找不到该文件\n"
                             : "velmora-cli: cannot read the dictionary for Traditional characters " + file +
                                   ": no such file\n");
    }
    // Simplified needs no dictionary.
    const Request simplified = ParseArguments({"male", "-n", "3"});
    velmora::testing::ScriptedRandom random({0.5f});
    std::string out;
    std::string error;
    EXPECT_EQ(WriteNames(std::get<Options>(simplified), random,
                         [&out](std::string_view bytes) {
                             out += bytes;
                             return true;
                         },
                         error, velmora::Language::English, missing),
              0);
    EXPECT_EQ(Lines(out).size(), 3u);
}

TEST(CliRuns, WriteTheDefaultCounts)
{
    EXPECT_EQ(Lines(Cli({"male"}).out).size(), 101u);
    EXPECT_EQ(Lines(Cli({"female"}).out).size(), 100u);
    EXPECT_EQ(Lines(Cli({"place"}).out).size(), 101u);
    EXPECT_EQ(Lines(Cli({"place", "--format", "csv"}).out).size(), 102u);  // and a header
}

// No names, but the header that tells a reader of tsv and csv the columns.
TEST(CliRuns, ZeroNamesWriteOnlyTheHeader)
{
    const struct {
        std::vector<std::string_view> args;
        std::string out;
    } rows[] = {
        {{"female", "-n", "0", "--format", "text"}, ""},
        {{"female", "-n", "0", "--format", "tsv"}, "name\n"},
        {{"male", "-n", "0", "--format", "csv"}, kCsvStart + "name\r\n"},
        {{"place", "-n", "0", "--format", "jsonl"}, ""},
        {{"place", "-n", "0", "--format", "csv", "--pinyin"}, kCsvStart + "name,pinyin\r\n"},
        {{"male", "-n", "0", "--format", "tsv", "--unique"}, "name\n"},
    };
    for (const auto &row : rows) {
        const Result r = Cli(row.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, row.out) << row.args[4];
        EXPECT_EQ(r.writes, row.out.empty() ? 0 : 1);
        EXPECT_EQ(r.error, "");
    }
}

// Only a CSV starts with the byte-order mark, once, before its header; the
// other formats are for scripts, which would take it for part of the text.
TEST(CliRuns, OnlyCsvStartsWithTheByteOrderMark)
{
    const std::string seeded = "--seed=7";
    const struct {
        std::vector<std::string_view> args;
        std::string start;
    } rows[] = {
        {{"male", "-n", "3", seeded, "--format", "csv"}, kCsvStart + "name\r\n"},
        {{"place", "-n", "3", seeded, "--format", "csv", "--pinyin"}, kCsvStart + "name,pinyin\r\n"},
        {{"female", "-n", "3", seeded, "--format", "csv", "--unique"}, kCsvStart + "name\r\n"},
        {{"male", "-n", "3", seeded, "--format", "tsv"}, "name\n"},
        {{"male", "-n", "3", seeded, "--format", "text"}, ""},
        {{"male", "-n", "3", seeded, "--format", "jsonl"}, "{\"name\":"},
    };
    for (const auto &row : rows) {
        const Result r = Cli(row.args);
        EXPECT_EQ(r.status, 0) << row.args[5];
        EXPECT_EQ(r.out.substr(0, row.start.size()), row.start) << row.args[5];
        EXPECT_NE(static_cast<unsigned char>(r.out[row.start.size()]), 0xEF) << row.args[5];
        EXPECT_EQ(r.out.find("\xEF\xBB\xBF", 1), std::string::npos) << row.args[5];
    }
}

// Names go out in blocks as they are made: many writes, none much bigger
// than a block, so memory does not grow with the count and a reader sees
// them come. With --unique too, up to the last name there is.
TEST(CliRuns, StreamInBlocks)
{
    const struct {
        std::vector<std::string_view> args;
        std::uint64_t lines;
    } rows[] = {
        {{"female", "-n", "200000", "--seed", "3"}, 200000},
        {{"place", "--level-is", "县", "--unique", "-n", "41978"}, 41978},  // every such name
    };
    for (const auto &row : rows) {
        Result r;
        std::size_t largest = 0;
        std::uint64_t lines = 0;
        r.status = RunCommandLine(
            row.args,
            [&](std::string_view block) {
                ++r.writes;
                largest = std::max(largest, block.size());
                lines += static_cast<std::uint64_t>(std::count(block.begin(), block.end(), '\n'));
                return true;
            },
            r.error);
        EXPECT_EQ(r.status, 0) << r.error;
        EXPECT_EQ(lines, row.lines);
        EXPECT_GT(r.writes, 5);
        EXPECT_LE(largest, 66u * 1024);
    }
}

// A reader that goes away stops the run at the next block, however many names
// were asked for.
TEST(CliRuns, StopAtTheFirstFailedWrite)
{
    int writes = 0;
    std::string error;
    const int status = RunCommandLine(
        {"male", "-n", "18446744073709551615"},
        [&writes](std::string_view) {
            ++writes;
            return false;
        },
        error);
    EXPECT_EQ(status, kExitWriteFailed);
    EXPECT_EQ(writes, 1);
}

TEST(CliUnique, WritesEveryPossibleNameOnce)
{
    const Result r = Cli({"male", "--surname-is", "林", "--given", "1", "--unique", "-n", "151",
                          "--seed", "5"});
    ASSERT_EQ(r.status, 0) << r.error;
    const std::vector<std::string> lines = Lines(r.out);
    EXPECT_EQ(lines.size(), 151u);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 151u);
    for (const std::string &line : lines)
        EXPECT_EQ(line.substr(0, 3), "林") << line;
}

// Every name of a larger space, a two-character given name or one, once
// each; the readings see the typed surname as the surname.
TEST(CliUnique, WritesEveryNameOfALargerSpaceOnce)
{
    const Result r = Cli({"female", "--surname-is", "单", "--unique", "-n", "77562", "--seed", "9",
                          "--pinyin=ascii", "--format", "tsv"});
    ASSERT_EQ(r.status, 0) << r.error;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 77563u);  // 278 + 278 * 278, and the header
    EXPECT_EQ(lines[0], "name\tpinyin");
    std::set<std::string> names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        names.insert(lines[i].substr(0, tab));
        EXPECT_EQ(lines[i].substr(0, 3), "单") << lines[i];
        EXPECT_EQ(lines[i].substr(tab + 1, 5), "Shan ") << lines[i];
    }
    EXPECT_EQ(names.size(), 77562u);
}

TEST(CliUnique, RefusesMoreThanPossibleBeforeWriting)
{
    struct Row {
        std::vector<std::string_view> args;
        std::string error;
    };
    const Row rows[] = {
        {{"male", "--surname-is", "林", "--given", "1", "--unique", "-n", "152"},
         "velmora-cli: --unique: these choices give at most 151 different names, fewer than 152\n"},
        {{"place", "--name-is", "桃花", "--unique"},
         "velmora-cli: --unique: these choices give at most 45 different names, fewer than 101\n"},
        {{"female", "--surname", "compound", "--given-is", "", "--unique", "-n", "41"},
         "velmora-cli: --unique: these choices give at most 40 different names, fewer than 41\n"},
    };
    for (const Row &row : rows) {
        const Result r = Cli(row.args);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.error, row.error + "Try 'velmora-cli --help' for more information.\n");
    }
}

TEST(CliUsage, ErrorsWriteNothingAndPointToHelp)
{
    const Result r = Cli({"male", "-n", "many"});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.writes, 0);
    EXPECT_EQ(r.error, "velmora-cli: count 'many' is not a whole number\n"
                       "Try 'velmora-cli --help' for more information.\n");
}

// A Chinese locale hears every line in Chinese: the problem, the pointer to
// the help, and the help itself.
TEST(CliUsage, ChineseLocaleHearsChinese)
{
    const velmora::Language chinese = velmora::Language::Chinese;
    const Result r = Cli({"male", "-n", "many"}, chinese);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.error, "velmora-cli: 数目 'many' 不是整数\n"
                       "用 'velmora-cli --help' 查看更多说明。\n");
    const Result unique = Cli({"male", "--surname-is", "林", "--given", "1", "--unique", "-n", "152"}, chinese);
    EXPECT_EQ(unique.error, "velmora-cli: --unique：这些选择最多只能给出 151 个不同的名字，少于 152 个\n"
                            "用 'velmora-cli --help' 查看更多说明。\n");
    const Result help = Cli({"--help"}, chinese);
    EXPECT_EQ(help.out.rfind("用法：velmora-cli male", 0), 0u) << help.out.substr(0, 80);
    for (const char *text : {"velmora-cli female", "velmora-cli place", "velmora-cli favourites", "--unique", "退出状态"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    EXPECT_EQ(help.out.find("Usage"), std::string::npos);
}

TEST(CliUsage, HelpShowsEveryGeneratorAndTheSeedCaveat)
{
    const Result r = Cli({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, "");
    for (const char *text : {"velmora-cli male", "velmora-cli female", "velmora-cli place",
                             "velmora-cli favourites", "may change from one version to the next", "--unique",
                             "jsonl"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
    const Result v = Cli({"--version"});
    EXPECT_EQ(v.out.rfind("velmora-cli ", 0), 0u);
}

namespace fs = std::filesystem;

fs::path ScratchFolder()
{
    return fs::temp_directory_path() / ("velmora-cli-test-" + std::to_string(std::random_device()()));
}

// Every file in folder and its bytes, to show that listing changed nothing.
std::map<std::string, std::string> Contents(const fs::path &folder)
{
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream bytes;
        if (entry.is_regular_file())
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        contents[entry.path().lexically_relative(folder).generic_string()] = bytes.str();
    }
    return contents;
}

// The outcomes of velmora-cli favourites on the real file system, also the
// Windows one under Wine: whatever the file holds, it is only read.
TEST(CliFavourites, ListWhatReadsAndChangeNothing)
{
    const std::string ouyang = "2026-01-31T08:00:00.000Z\t男\t欧阳明\n";
    const struct {
        const char *what;
        std::optional<std::string> file;  // none: a folder in its place
        Format format;
        int status;
        std::string out;
        const char *errorStart;  // nullptr: no error
    } cases[] = {
        {"listed", "velmora-favourites 1\n" + ouyang + "地名\t桃花村\n", Format::Jsonl, 0,
         "{\"name\":\"欧阳明\",\"kind\":\"male\",\"added\":\"2026-01-31T08:00:00.000Z\",\"pinyin\":\"Ōuyáng "
         "Míng\"}\n"
         "{\"name\":\"桃花村\",\"kind\":\"place\",\"added\":null,\"pinyin\":\"Táohuā Cūn\"}\n",
         nullptr},
        {"damaged line", "velmora-favourites 1\n" + ouyang + "2026-01-31\t外星人\t?\n地名\t桃花村\n",
         Format::Text, 1, "欧阳明\tŌuyáng Míng\n桃花村\tTáohuā Cūn\n", "velmora-cli: "},
        {"newer", "velmora-favourites 4\n" + ouyang, Format::Tsv, 0,
         "name\tkind\tadded\tpinyin\n欧阳明\tmale\t2026-01-31T08:00:00.000Z\tŌuyáng Míng\n",
         "velmora-cli: note: "},
        // 贺 + 兰明 as drawn, not the compound surname 贺兰 the name alone suggests.
        {"part length", "velmora-favourites 2\n2026-01-31T08:00:00.000Z\t男\t1\t贺兰明\n", Format::Text, 0,
         "贺兰明\tHè Lánmíng\n", nullptr},
        {"unreadable", std::nullopt, Format::Csv, 1, "", "velmora-cli: "},
        {"from the classics",
         "velmora-favourites 3\n2026-05-01T08:00:00.000Z\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲\n" + ouyang,
         Format::Jsonl, 0,
         "{\"name\":\"林在洲\",\"kind\":\"male\",\"added\":\"2026-05-01T08:00:00.000Z\",\"pinyin\":\"Lín "
         "Zàizhōu\",\"source\":{\"book\":\"诗经\",\"title\":\"周南·关雎\",\"line\":\"在河之洲\"}}\n"
         "{\"name\":\"欧阳明\",\"kind\":\"male\",\"added\":\"2026-01-31T08:00:00.000Z\",\"pinyin\":\"Ōuyáng "
         "Míng\"}\n",
         nullptr},
        {"from the classics, in columns",
         "velmora-favourites 3\n女\t1\t蘇天材\t唐詩三百首\t將進酒\t李白\t天生我材必有用\n" + ouyang,
         Format::Tsv, 0,
         "name\tkind\tadded\tpinyin\tline\tbook\ttitle\tauthor\n"
         "蘇天材\tfemale\t\tSū Tiāncái\t天生我材必有用\t唐詩三百首\t將進酒\t李白\n"
         "欧阳明\tmale\t2026-01-31T08:00:00.000Z\tŌuyáng Míng\t\t\t\t\n",
         nullptr},
    };
    const fs::path folder = ScratchFolder();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.file)
            std::ofstream(folder / "favourites.txt", std::ios::binary) << *c.file;
        else
            fs::create_directory(folder / "favourites.txt");
        const auto before = Contents(folder);

        Result r;
        velmora::FavouritesStore store(folder);
        r.status = ListKeptNames(
            ListFavourites{c.format, velmora::PinyinStyle::Marks}, store,
            [&r](std::string_view bytes) {
                r.out += bytes;
                return true;
            },
            r.error);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        if (c.errorStart) {
            EXPECT_EQ(r.error.rfind(c.errorStart, 0), 0u) << r.error;
            EXPECT_TRUE(r.error.ends_with('\n'));
        } else {
            EXPECT_EQ(r.error, "");
        }
        EXPECT_EQ(Contents(folder), before);
    }
    fs::remove_all(folder);
}

// A kept name with characters that line readers break at (typed into the
// window, or into the file by hand) stays on its line in text and tsv,
// written as escapes beside the \t, \n, \r and \\ that they already have;
// csv quotes and jsonl escapes as their readers expect.
TEST(CliFavourites, KeepEachNameOnItsLine)
{
    const fs::path folder = ScratchFolder();
    fs::create_directories(folder);
    std::ofstream(folder / "favourites.txt", std::ios::binary)
        << "velmora-favourites 1\n2026-01-31T08:00:00.000Z\t女\t林\v黛\f玉\xC2\x85" "a\xE2\x80\xA8"
           "b\xE2\x80\xA9" "c\\\\d\n";
    const struct {
        Format format;
        std::string out;
    } rows[] = {
        {Format::Text, "林\\v黛\\f玉\\u0085a\\u2028b\\u2029c\\\\d\n"},
        {Format::Tsv, "name\tkind\tadded\n林\\v黛\\f玉\\u0085a\\u2028b\\u2029c\\\\d\tfemale\t"
                      "2026-01-31T08:00:00.000Z\n"},
        {Format::Jsonl, "{\"name\":\"林\\u000b黛\\f玉\xC2\x85" "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\\\\d\","
                        "\"kind\":\"female\",\"added\":\"2026-01-31T08:00:00.000Z\"}\n"},
    };
    for (const auto &row : rows) {
        Result r;
        velmora::FavouritesStore store(folder);
        r.status = ListKeptNames(
            ListFavourites{row.format, std::nullopt}, store,
            [&r](std::string_view bytes) {
                r.out += bytes;
                return true;
            },
            r.error);
        EXPECT_EQ(r.status, 0) << r.error;
        EXPECT_EQ(r.out, row.out);
    }
    fs::remove_all(folder);
}

// What the favourites file's trouble is told in: English for an English or
// C locale, with no Chinese word in it (the system's reason included), and
// Chinese for a Chinese one.
TEST(CliFavourites, ProblemsInTheLocalesLanguage)
{
    const fs::path folder = ScratchFolder();
    const auto told = [&folder](velmora::Language language) {
        Result r;
        velmora::FavouritesStore store(folder);
        r.status = ListKeptNames(
            ListFavourites{Format::Text, std::nullopt}, store, [](std::string_view) { return true; }, r.error,
            language);
        return r.error;
    };
    const auto ascii = [](const std::string &text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    fs::create_directories(folder / "favourites.txt");  // unreadable: a folder in its place
    EXPECT_TRUE(ascii(told(velmora::Language::English))) << told(velmora::Language::English);
    EXPECT_NE(told(velmora::Language::English).find("cannot be read: it is not a regular file"), std::string::npos)
        << told(velmora::Language::English);
    EXPECT_NE(told(velmora::Language::Chinese).find("无法读取：它不是普通文件"), std::string::npos)
        << told(velmora::Language::Chinese);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "favourites.txt", std::ios::binary) << "velmora-favourites 2\n猫\t乙\n男\tLi\n";
    EXPECT_EQ(told(velmora::Language::English),
              "velmora-cli: The favourites file " + velmora::files::PathToUtf8(folder / "favourites.txt") +
                  ": 1 line could not be read (the first is line 2) and was skipped; the other names are all there.\n");
    EXPECT_NE(told(velmora::Language::Chinese).find("已跳过；其余的名字都在"), std::string::npos);
    fs::remove_all(folder);
}

// Before the first name is kept there is no file, nor even its folder.
TEST(CliFavourites, AMissingFileListsNothing)
{
    const fs::path folder = ScratchFolder();
    for (const auto &[format, out] :
         {std::pair{Format::Text, std::string()}, std::pair{Format::Tsv, std::string("name\tkind\tadded\n")},
          std::pair{Format::Csv, kCsvStart + "name,kind,added\r\n"}, std::pair{Format::Jsonl, std::string()}}) {
        Result r;
        velmora::FavouritesStore store(folder / "velmora");
        r.status = ListKeptNames(
            ListFavourites{format, std::nullopt}, store,
            [&r](std::string_view bytes) {
                r.out += bytes;
                return true;
            },
            r.error);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, out);
        EXPECT_EQ(r.error, "");
        EXPECT_FALSE(fs::exists(folder)) << "the store made its folder";
    }
}

}  // namespace
