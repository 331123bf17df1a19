// One whole pass per iteration: DrawPieces with its clock re-seed, then the
// rule cell. items_per_second is names per second on one core.
#include "core/name_rules.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

void PersonPass(benchmark::State &state)
{
    const auto surname = static_cast<SurnameMode>(state.range(0));
    const auto given = static_cast<GivenMode>(state.range(1));
    ClockSeededRandom random;
    NameGenerator generator(random);
    generator.InitPools();
    const PersonChoices choices{NameKind::Female, surname, given, u"欧阳", u"明月"};
    for (auto _ : state)
        benchmark::DoNotOptimize(PersonNamePass(generator, choices));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PersonPass)
    ->ArgNames({"surname", "given"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}});

void PlacePass(benchmark::State &state)
{
    const auto placeName = static_cast<PlaceNameMode>(state.range(0));
    const auto level = static_cast<LevelMode>(state.range(1));
    ClockSeededRandom random;
    NameGenerator generator(random);
    generator.InitPools();
    const PlaceChoices choices{placeName, level, u"桃花", u"县"};
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceNamePass(generator, choices));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlacePass)->ArgNames({"place", "level"})->ArgsProduct({{0, 1}, {0, 1}});

void ReseedFromClock(benchmark::State &state)
{
    ClockSeededRandom random;
    for (auto _ : state)
        random.ReseedFromClock();
}
BENCHMARK(ReseedFromClock);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
