// A click's list: its lines, its part length, and the bound on its size.
#include "window_logic/name_list.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <string>

namespace velmora {
namespace {

struct FitCase {
    int passes;
    std::size_t typedLength;
    bool fits;
};

// Names the row in test lists and failures.
void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.passes << " passes, " << c.typedLength << " typed";
}

class ListBound : public ::testing::TestWithParam<FitCase> {};

TEST_P(ListBound, AtTheEdge)
{
    EXPECT_EQ(ListFits(GetParam().passes, GetParam().typedLength), GetParam().fits);
}

// 16 Mi units over the passes, less the five drawn units and line break a
// name may add: 16,777,216 / 101 = 166,111 and / 100 = 167,772.
INSTANTIATE_TEST_SUITE_P(Passes, ListBound,
                         ::testing::Values(FitCase{101, 0, true}, FitCase{101, 100'000, true},
                                           FitCase{101, 166'106, true}, FitCase{101, 166'107, false},
                                           FitCase{100, 167'767, true}, FitCase{100, 167'768, false},
                                           FitCase{100, 1'000'000, false}),
                         [](const auto &info) {
                             const FitCase &c = info.param;
                             return std::to_string(c.passes) + "_" + std::to_string(c.typedLength);
                         });

TEST(BuildNameList, OneNameALineAndPassesWithoutANameLeftOut)
{
    int passes = 0;
    const auto pass = [&passes]() -> std::optional<GeneratedName> {
        ++passes;
        if (passes == 2)
            return std::nullopt;
        return GeneratedName{passes == 1 ? u"万俟云安" : u"赵安", NameKind::Female, passes == 1 ? 2u : 1u};
    };
    const std::optional<NameList> list = BuildNameList(4, 0, pass);
    ASSERT_TRUE(list);
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(list->text, u"万俟云安\n赵安\n赵安\n");
    // Each line its own, as drawn: a compound surname, then single ones.
    EXPECT_EQ(list->partLengths, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(list->partLengthOf(0), 2);
    EXPECT_EQ(list->partLengthOf(2), 1);
    EXPECT_EQ(list->partLengthOf(3), 0) << "no such line";
}

TEST(BuildNameList, PartLengthInCharacters)
{
    // A person's surname at the start, a place's level at the end.
    const auto once = [](GeneratedName name) {
        return BuildNameList(1, 0, [&name] { return std::optional<GeneratedName>(name); })->partLengthOf(0);
    };
    EXPECT_EQ(once({u"𠀀林司", NameKind::Male, 4}), 3);
    EXPECT_EQ(once({u"𠀀林司", NameKind::Male, 2}), 1);
    EXPECT_EQ(once({u"安伟𪚥县", NameKind::Place, 3}), 2);
    EXPECT_EQ(once({u"安伟", NameKind::Place, 0}), 0);
}

TEST(BuildNameList, ATooLongListIsNotBegun)
{
    int passes = 0;
    const auto pass = [&passes]() -> std::optional<GeneratedName> {
        ++passes;
        return GeneratedName{u"楼", NameKind::Place, 1};
    };
    EXPECT_FALSE(BuildNameList(101, 166'107, pass));
    EXPECT_EQ(passes, 0);
}

// The backstop: memory runs out in the middle of a click.
TEST(BuildNameList, RunningOutOfMemoryGivesNoList)
{
    int passes = 0;
    const auto pass = [&passes]() -> std::optional<GeneratedName> {
        if (++passes > 50)
            throw std::bad_alloc();
        return GeneratedName{u"万俟云安", NameKind::Female, 2};
    };
    EXPECT_FALSE(BuildNameList(100, 0, pass));
    EXPECT_EQ(passes, 51);
}

}  // namespace
}  // namespace velmora
