// Reading the names of one click: a window lists 101 names at most.
// items_per_second is names read per second on one core; the sizes of the
// character reading table and of the word and name reading tables in the
// program are printed in the context header.
#include "core/name_rules.h"
#include "core/pinyin.h"

#include <benchmark/benchmark.h>

#include <string>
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
