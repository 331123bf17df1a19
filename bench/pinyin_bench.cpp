// Reading the names of one click: a window lists 101 names at most.
// items_per_second is names read per second on one core; the sizes of the
// character reading table and of the word and name reading tables in the
// program are printed in the context header.
#include "core/name_rules.h"
#include "core/pinyin.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

constexpr int kNamesPerClick = 101;

std::vector<Text> DrawPersonNames()
{
    ClockSeededRandom random(12);  // the same names every run
    NameGenerator generator(random);
    generator.InitPools();
    std::vector<Text> names;
    const PersonChoices choices{NameKind::Male, SurnameMode::Random, GivenMode::Random, {}, {}};
    while (names.size() < kNamesPerClick)
        names.emplace_back(PersonNamePass(generator, choices)->text);
    return names;
}

std::vector<Text> DrawPlaceNames()
{
    ClockSeededRandom random(12);  // the same names every run
    NameGenerator generator(random);
    generator.InitPools();
    std::vector<Text> names;
    const PlaceChoices choices{};
    while (names.size() < kNamesPerClick)
        names.emplace_back(PlaceNamePass(generator, choices)->text);
    return names;
}

void ReadPersonNames(benchmark::State &state)
{
    const auto style = static_cast<PinyinStyle>(state.range(0));
    const std::vector<Text> names = DrawPersonNames();
    for (auto _ : state)
        for (const Text &name : names)
            benchmark::DoNotOptimize(PersonNameReading(name, 0, style));
    state.SetItemsProcessed(state.iterations() * kNamesPerClick);
}
BENCHMARK(ReadPersonNames)->ArgName("ascii")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Real names of every shape (compound, clan, single) in Simplified
// characters, or in Traditional ones, each folded before it is read: the
// difference is what folding costs. A click's worth, cycling through them.
void ReadRealNames(benchmark::State &state)
{
    const std::u16string_view simplified[] = {u"欧阳修", u"单雄信", u"钟离春", u"诸葛亮", u"司马迁",
                                               u"万俟卨", u"长孙无忌", u"尉迟恭", u"魏征", u"爱新觉罗玄烨",
                                               u"康有为", u"张飞"};
    const std::u16string_view traditional[] = {u"歐陽修", u"單雄信", u"鍾離春", u"諸葛亮", u"司馬遷",
                                                u"萬俟卨", u"長孫無忌", u"尉遲恭", u"魏徵", u"愛新覺羅玄燁",
                                                u"康有為", u"張飛"};
    const auto &kinds = state.range(0) ? traditional : simplified;
    std::vector<Text> names;
    while (names.size() < kNamesPerClick)
        names.emplace_back(kinds[names.size() % std::size(kinds)]);
    for (auto _ : state)
        for (const Text &name : names)
            benchmark::DoNotOptimize(PersonNameReading(name, 0, PinyinStyle::Marks));
    state.SetItemsProcessed(state.iterations() * kNamesPerClick);
}
BENCHMARK(ReadRealNames)->ArgName("traditional")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void ReadPlaceNames(benchmark::State &state)
{
    const auto style = static_cast<PinyinStyle>(state.range(0));
    const std::vector<Text> names = DrawPlaceNames();
    for (auto _ : state)
        for (const Text &name : names)
            benchmark::DoNotOptimize(PlaceNameReading(name, 0, style));
    state.SetItemsProcessed(state.iterations() * kNamesPerClick);
}
BENCHMARK(ReadPlaceNames)->ArgName("ascii")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("pinyin_table_bytes", std::to_string(velmora::PinyinTableBytes()));
    benchmark::AddCustomContext("pinyin_word_table_bytes",
                                std::to_string(velmora::PinyinWordTableBytes()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
