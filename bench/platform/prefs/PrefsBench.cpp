// One committed set in the on-disk preference store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/prefs/backends/PrefsStore.h"

using namespace platform;

namespace {
void BM_StoreSetInt(benchmark::State& state) {
    auto dir =
        std::filesystem::temp_directory_path() / ("rubblex-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        auto store = OpenSqlitePrefsStore((dir / "prefs.db").string());
        int i = 0;
        for (auto _ : state)
            store->SetInt("inventory/numcoins", ++i);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond);
}  // namespace
