// The favourites file: reading a long list, and one name added with its write.
#include "ui/favourites/favourites_store.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using velmora::Favourite;
using velmora::FavouritesStore;

namespace {

// A folder holding n favourites of every kind.
void Fill(const QString &folder, int n)
{
    static const QString kinds[] = {QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("地名")};
    QList<Favourite> favourites;
    favourites.reserve(n);
    for (int i = 0; i < n; ++i)
        favourites.append(Favourite{QStringLiteral("欧阳%1").arg(i), kinds[i % 3], {}});
    FavouritesStore(folder).add(favourites);
}

// Goal: under 200 ms for 100,000.
void BM_Load(benchmark::State &state)
{
    QTemporaryDir dir;
    Fill(dir.path(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FavouritesStore store(dir.path());
        benchmark::DoNotOptimize(store.items().size());
    }
}
BENCHMARK(BM_Load)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Goal: under 20 ms for a list of 10,000, the write to disk included.
void BM_AddOne(benchmark::State &state)
{
    QTemporaryDir dir;
    Fill(dir.path(), static_cast<int>(state.range(0)));
    FavouritesStore store(dir.path());
    store.items();
    int next = 0;
    for (auto _ : state) {
        if (store.add({Favourite{QStringLiteral("新名%1").arg(next++), QStringLiteral("女"), {}}}) != 1)
            state.SkipWithError("not added");
    }
}
BENCHMARK(BM_AddOne)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
