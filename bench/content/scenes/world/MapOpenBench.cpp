// Opening each world map and the universe headless: from the previous scene's last frame to the
// map's first frame (the scene's build, the landscape's meshes, its controllers' start), one
// benchmark per map so that a slow world cannot hide behind the others.
#include <benchmark/benchmark.h>

#include <string>

#include "content/app/ApplicationObject.h"
#include "game/progress/RubblexApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"

namespace {
using namespace platform;

void BM_MapOpen(benchmark::State& state, const std::string& scene) {
    Engine engine;
    AudioSystem::UseSilentOutput(true);
    Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
    content::CreateApplicationObject();
    auto* app = game::RubblexApp::Instance();
    app->EnsureInitialized();
    for (const char* id : {"Move", "Universe"})
        game::ProgressStore().SetMadeTutorial(id, true);
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadScene("Settings");  // the scene the map is opened from
        engine.RunFrames(2);
        state.ResumeTiming();
        SceneManager::LoadScene(scene);
        engine.Step();
    }
    if (SceneManager::GetActiveScene().name() != scene)
        state.SkipWithError(("the map did not open: " + scene).c_str());
}

BENCHMARK_CAPTURE(BM_MapOpen, World_00, std::string("World_00"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapOpen, World_01, std::string("World_01"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapOpen, World_02, std::string("World_02"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapOpen, World_03, std::string("World_03"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapOpen, World_04, std::string("World_04"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapOpen, World_05, std::string("World_05"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapOpen, Universe, std::string("Universe"))->Unit(benchmark::kMillisecond);
}  // namespace
