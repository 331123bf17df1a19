// The favourites file: reading a long list, one name added with its write,
// and how long a window waits when another program holds the file; the
// 收藏夹 window's find box over a long list.
#include "core/name_generator.h"
#include "core/utf8.h"
#include "favourites/favourites_store.h"
#include "window_logic/favourites_list.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>

using velmora::Favourite;
using velmora::FavouritesStore;
using velmora::NameKind;

namespace {

// A folder of its own, gone at the end.
struct Folder {
    Folder()
    {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(seed()));
        std::filesystem::create_directory(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// n favourites of every kind.
void Fill(const std::filesystem::path &folder, int n)
{
    const NameKind kinds[] = {NameKind::Male, NameKind::Female, NameKind::Place};
    std::vector<Favourite> favourites;
    favourites.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        favourites.push_back(Favourite{"欧阳" + std::to_string(i), kinds[i % 3], std::nullopt});
    FavouritesStore(folder).add(std::move(favourites));
}

// Goal: under 200 ms for 100,000.
void BM_Load(benchmark::State &state)
{
    Folder folder;
    Fill(folder.path, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FavouritesStore store(folder.path);
        benchmark::DoNotOptimize(store.items().size());
    }
}
BENCHMARK(BM_Load)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Goal: under 20 ms for a list of 10,000, the write to disk included.
void BM_AddOne(benchmark::State &state)
{
    Folder folder;
    Fill(folder.path, static_cast<int>(state.range(0)));
    FavouritesStore store(folder.path);
    store.items();
    int next = 0;
    for (auto _ : state) {
        if (store.add({Favourite{"新名" + std::to_string(next++), NameKind::Female, std::nullopt}}).added != 1)
            state.SkipWithError("not added");
    }
}
BENCHMARK(BM_AddOne)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long a window's thread waits when the user keeps a name, with the
// list of range(0) names saved on the caller's thread (range(1) = 0) or in
// the background (1): the keep itself, and taking in the save that ended.
// Goal: under 100 ms at any size. Reported: the mean, and "longest" the
// longest single wait.
void BM_KeepWait(benchmark::State &state)
{
    Folder folder;
    Fill(folder.path, static_cast<int>(state.range(0)));
    FavouritesStore store(folder.path);
    const bool background = state.range(1) != 0;
    std::mutex mutex;
    std::condition_variable wake;
    bool ended = false;
    if (background) {
        store.saveInBackground([&] {
            std::lock_guard lock(mutex);
            ended = true;
            wake.notify_all();
        });
    }
    benchmark::DoNotOptimize(store.items().size());  // loaded before the first keep
    double longest = 0;
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.add({Favourite{"新名" + std::to_string(i++), NameKind::Female, std::nullopt, 1}});
        double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (background) {
            state.PauseTiming();
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return ended; });
                ended = false;
            }
            state.ResumeTiming();
            const auto settling = std::chrono::steady_clock::now();
            store.settle();
            waited += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - settling).count();
        }
        longest = std::max(longest, waited);
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_KeepWait)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"names", "background"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// Goal: a window's save waits at most about 100 ms while another program
// holds the lock, and then leaves the change to be tried again.
void BM_AddWhileLocked(benchmark::State &state)
{
    Folder folder;
    Fill(folder.path, 10000);
    FavouritesStore store(folder.path);
    store.items();
    velmora::files::FileLock other;
    if (velmora::files::FileLock::Take(store.lockPath(), std::chrono::milliseconds(0), other)) {
        state.SkipWithError("no lock");
        return;
    }
    int next = 0;
    for (auto _ : state) {
        store.add({Favourite{"等" + std::to_string(next++), NameKind::Male, std::nullopt}});
        if (!store.waitingForLock())
            state.SkipWithError("saved through another program's lock");
    }
}
BENCHMARK(BM_AddWhileLocked)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

// n male names as a list of random surnames draws them, from the pools.
std::vector<Favourite> PoolNames(int n)
{
    velmora::ClockSeededRandom random;
    velmora::NameGenerator generator(random);
    generator.InitPools();
    const velmora::Pools &pools = generator.pools();
    std::vector<Favourite> favourites;
    favourites.reserve(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        std::u16string name{pools.singleSurnames[i % pools.singleSurnames.size()],
                            pools.maleChars[i * 7 % pools.maleChars.size()],
                            pools.maleChars[i * 13 % pools.maleChars.size()]};
        std::string utf8;
        velmora::AppendUtf8(utf8, name);
        favourites.push_back(Favourite{std::move(utf8), NameKind::Male, static_cast<std::int64_t>(i), 1});
    }
    return favourites;
}

// The first letter typed into the find box: every reading is worked out.
void BM_FirstFind(benchmark::State &state)
{
    const std::vector<Favourite> favourites = PoolNames(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        velmora::FavouritesList list(velmora::KeptNameReading);
        list.reload(favourites);
        list.find(u"w");
        benchmark::DoNotOptimize(list.foundRows().size());
    }
}
BENCHMARK(BM_FirstFind)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each letter after it, the readings known: goal, a keystroke's worth.
void BM_FindKeystroke(benchmark::State &state)
{
    velmora::FavouritesList list(velmora::KeptNameReading);
    list.reload(PoolNames(static_cast<int>(state.range(0))));
    list.find(u"w");
    benchmark::DoNotOptimize(list.foundRows().size());
    const std::u16string_view typed[] = {u"wa", u"wan", u"wang", u"wangm", u"wangmi"};
    std::size_t next = 0;
    for (auto _ : state) {
        list.find(typed[next++ % std::size(typed)]);
        benchmark::DoNotOptimize(list.foundRows().size());
    }
}
BENCHMARK(BM_FindKeystroke)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
