// The on-disk preference store: one committed set, one game action (a blow: three sets in one
// batch), a blow's commit with the journal synced at each commit (FULL) and without (NORMAL),
// each with its 99th percentile, and opening a player's store (the full check of the file and
// the last good copy included).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/prefs/backends/PrefsStore.h"

using namespace platform;

namespace {
struct BenchDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rubblex-bench-" + std::to_string(getpid()));
    BenchDir() { std::filesystem::create_directories(path); }
    ~BenchDir() { std::filesystem::remove_all(path); }
    std::string Store() const { return (path / "prefs.db").string(); }
};

void BM_StoreSetInt(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenSqlitePrefsStore(dir.Store());
    int i = 0;
    for (auto _ : state)
        store->SetInt("inventory/numcoins", ++i);
}
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond);

void BM_StoreBlowAction(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenSqlitePrefsStore(dir.Store());
    int i = 0;
    for (auto _ : state) {
        store->BeginBatch();
        store->SetInt("inventory/currenthammerusesleft", i % 20);
        store->SetInt("statistics/hammerhits", ++i);
        store->SetInt("statistics/hammersspent", i / 20);
        store->EndBatch();
    }
}
BENCHMARK(BM_StoreBlowAction)->Unit(benchmark::kMicrosecond);

// The percentile decides whether commits are made durable against a power cut.
void BM_StoreBlowCommitSync(benchmark::State& state) {
    BenchDir dir;
    auto store =
        OpenSqlitePrefsStore(dir.Store(), state.range(0) ? PrefsSync::Full : PrefsSync::Normal);
    std::vector<double> us;
    int i = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        store->BeginBatch();
        store->SetInt("inventory/currenthammerusesleft", i % 20);
        store->SetInt("statistics/hammerhits", ++i);
        store->SetInt("statistics/hammersspent", i / 20);
        store->EndBatch();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(us.begin(), us.end());
    if (!us.empty()) {
        state.counters["p50_us"] = us[us.size() / 2];
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
        state.counters["max_us"] = us.back();
    }
}
BENCHMARK(BM_StoreBlowCommitSync)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A store of `keys` values (four worlds of levels and the rest come to about 150).
void BM_StoreOpen(benchmark::State& state) {
    BenchDir dir;
    {
        auto store = OpenSqlitePrefsStore(dir.Store());
        store->BeginBatch();
        for (int i = 0; i < state.range(0); ++i)
            store->SetString(
                "worlds/" + std::to_string(i / 30) + "/levels/" + std::to_string(i % 30) + "/clear",
                "yes");
        store->EndBatch();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenSqlitePrefsStore(dir.Store()));
}
BENCHMARK(BM_StoreOpen)->Arg(150)->Arg(5000)->Unit(benchmark::kMicrosecond);
}  // namespace
