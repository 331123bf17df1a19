#include "cli/run.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using namespace velmora::cli;

struct Result {
    int status = -1;
    std::string out;
    std::string error;
    int writes = 0;
};

Result Cli(std::vector<std::string_view> args)
{
    Result r;
    r.status = RunCommandLine(
        args,
        [&r](std::string_view bytes) {
            ++r.writes;
            r.out += bytes;
            return true;
        },
        r.error);
    return r;
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The same seed gives these names on Linux and on Windows alike; the test
// runs on both. A change here changes every seeded run users have kept.
TEST(CliSeededRuns, GiveTheSameNamesEverywhere)
{
    EXPECT_EQ(Cli({"male", "--seed", "42", "-n", "5"}).out, "仉督成勇\n宇文先\n贝祥\n司寇中\n孔广\n");
    EXPECT_EQ(Cli({"female", "--seed", "42", "-n", "5"}).out, "仉督兰贤\n宇文育\n贝映\n司寇萍\n孔听\n");
    EXPECT_EQ(Cli({"place", "--seed", "7", "-n", "5"}).out, "江倩乡\n山白郡\n旭碧府\n致育楼\n心秀郡\n");
    EXPECT_EQ(Cli({"female", "--seed", "18446744073709551615", "-n", "3", "--surname-is", "林",
                   "--format", "jsonl"})
                  .out,
              "{\"name\":\"林绿阳\"}\n{\"name\":\"林园\"}\n{\"name\":\"林笑萍\"}\n");
}

TEST(CliSeededRuns, DifferBySeed)
{
    EXPECT_NE(Cli({"male", "--seed", "1"}).out, Cli({"male", "--seed", "2"}).out);
    // Each pass re-seeds; a source that folded in the same reading every
    // time would still differ from pass to pass, so compare whole runs too.
    EXPECT_EQ(Cli({"male", "--seed", "1"}).out, Cli({"male", "--seed", "1"}).out);
}

TEST(CliRuns, WriteTheDefaultCounts)
{
    EXPECT_EQ(Lines(Cli({"male"}).out).size(), 101u);
    EXPECT_EQ(Lines(Cli({"female"}).out).size(), 100u);
    EXPECT_EQ(Lines(Cli({"place"}).out).size(), 101u);
    EXPECT_EQ(Lines(Cli({"place", "--format", "csv"}).out).size(), 102u);  // and a header
}

TEST(CliRuns, ZeroNamesWriteNothing)
{
    for (const char *format : {"text", "tsv", "csv", "jsonl"}) {
        const Result r = Cli({"female", "-n", "0", "--format", format});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "") << format;
        EXPECT_EQ(r.writes, 0);
        EXPECT_EQ(r.error, "");
    }
}

// Names go out in blocks as they are made: many writes, none much bigger
// than a block, so memory does not grow with the count.
TEST(CliRuns, StreamInBlocks)
{
    Result r;
    std::size_t largest = 0;
    std::uint64_t bytes = 0;
    r.status = RunCommandLine(
        {"female", "-n", "200000", "--seed", "3"},
        [&](std::string_view block) {
            ++r.writes;
            largest = std::max(largest, block.size());
            bytes += block.size();
            return true;
        },
        r.error);
    EXPECT_EQ(r.status, 0);
    EXPECT_GT(r.writes, 20);
    EXPECT_LE(largest, 66u * 1024);
    EXPECT_GT(bytes, 200000u * 7);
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

TEST(CliUsage, HelpShowsEveryGeneratorAndTheSeedCaveat)
{
    const Result r = Cli({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, "");
    for (const char *text : {"velmora-cli male", "velmora-cli female", "velmora-cli place",
                             "may change from one version to the next", "--unique", "jsonl"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
    const Result v = Cli({"--version"});
    EXPECT_EQ(v.out.rfind("velmora-cli ", 0), 0u);
}

}  // namespace
