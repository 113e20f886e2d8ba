// Cost of the text lookups a screen makes when it starts or the language changes, and of
// loading the whole table at start-up.
#include <benchmark/benchmark.h>

#include "framework/text/AppTextProvider.h"
#include "framework/text/TextHost.h"
#include "framework/text/TextProvider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {

// Times text lookups through TextProvider and the loading of both text tables. BenchHost answers
// the provider's questions about language, consent and app texts with fixed values, so runs are
// comparable. Every benchmark calls Host() before its loop, and the first call installs the host
// and loads the texts for all that follow.
class BenchHost : public framework::TextHost {
  public:
    framework::MireloLanguage Language() const override {
        return framework::MireloLanguage::German;
    }
    std::string GetAppText(const std::string& id) const override {
        // Forwards to the second table, which is why Host() loads AppTextProvider's texts as well
        // as TextProvider's.
        return framework::AppTextProvider::GetAppSpecificText(id);
    }
    framework::ConsentChoice ConsentStatus() const override {
        return framework::ConsentChoice::Personalized;
    }
    std::optional<framework::LocalDateTime> ConsentDate() const override {
        return framework::LocalDateTime{2026, 5, 1, 12, 30};
    }
    bool AllowChangeConsent() const override { return true; }
};

// One run for every benchmark of this program: the texts stay loaded between them.
BenchHost& Host() {
    // TextProvider is handed this object's address, so it has to outlive the single benchmark.
    // Statics are destroyed in reverse order, so the engine goes first and the host after it.
    static BenchHost host;
    static platform::Engine engine;
    // The initializer of a static local runs once, so later calls skip the loading and return the
    // host at once.
    static bool installed = [] {
        platform::Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
        framework::TextProvider::Host(&host);
        framework::TextProvider::LoadTexts();
        framework::AppTextProvider::LoadTexts();
        return true;
    }();
    (void)installed;
    return host;
}

void BM_GetTextPlain(benchmark::State& state) {
    Host();
    for (auto _ : state)
        benchmark::DoNotOptimize(framework::TextProvider::GetText("SettingsTitle"));
}
BENCHMARK(BM_GetTextPlain);

void BM_GetTextComposed(benchmark::State& state) {
    Host();
    for (auto _ : state) {
        benchmark::DoNotOptimize(framework::TextProvider::GetText("AboutInfoGdprConsent"));
    }
}
BENCHMARK(BM_GetTextComposed);

void BM_GetTextGameFallback(benchmark::State& state) {
    Host();
    for (auto _ : state)
        benchmark::DoNotOptimize(framework::TextProvider::GetText("WorldNamePolar"));
}
BENCHMARK(BM_GetTextGameFallback);

void BM_AboutBlocks(benchmark::State& state) {
    Host();
    for (auto _ : state) {
        benchmark::DoNotOptimize(framework::TextProvider::GetAboutBlocks("Rubblex", "", {}));
    }
}
BENCHMARK(BM_AboutBlocks);

// Host() has already loaded both tables, so each pass measures loading them again over filled
// ones, not the first load of a fresh process.
void BM_LoadTexts(benchmark::State& state) {
    Host();
    for (auto _ : state) {
        benchmark::DoNotOptimize(framework::TextProvider::LoadTexts());
        benchmark::DoNotOptimize(framework::AppTextProvider::LoadTexts());
    }
}
BENCHMARK(BM_LoadTexts)->Unit(benchmark::kMillisecond);

}  // namespace
