// Start-up: opening the resources (every loader of the resource root) alone, and a returning
// player's whole start, from an empty engine to the first frame of the map the start scene sends
// them to: headless, and drawn at 540 x 960 in SDL's offscreen OpenGL context (window, context,
// shaders and uploads included; run with LP_NUM_THREADS=2).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "game/progress/PlayerPlacement.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"
#include "platform/window/Window.h"

namespace {
using namespace platform;

void BM_ResourcesOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            state.ResumeTiming();
            Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResourcesOpen)->Unit(benchmark::kMillisecond);

// The store of a player who has played the first world before.
void ReturningPlayer() {
    Prefs::UseMemoryStore();
    Prefs::SetString("gdpr/consent", "personalized");
    Prefs::SetInt("gdpr/privacyversion", 2);
    Prefs::SetString("misc/introplayed", "yes");
    Prefs::SetString("tutorials/Move", "yes");
    game::PlayerPlacement placement = game::PlayerPlacement::CreateNew(0, 3);
    Prefs::SetString("misc/lastplayerplacement", placement.GetAsString());
    Prefs::SetInt("misc/lastvisitedworldindex", 0);
}

// From an empty engine to the first frame of the first world's map; with `drawn`, every frame is
// drawn offscreen and finished. The frames it took, or nullopt with the reason.
std::optional<int> StartToMap(benchmark::State& state, bool drawn, std::string& error) {
    int frames = 0;
    Engine engine;
    AudioSystem::UseSilentOutput(true);
    ReturningPlayer();
    state.ResumeTiming();
    std::unique_ptr<Window> window;
    if (drawn)
        window = Window::Open({540, 960, WindowMode::Offscreen}, &error);
    if (drawn && !window) {
        state.PauseTiming();
        return std::nullopt;
    }
    Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
    SceneManager::LoadScene("Start");
    for (frames = 0; frames < 600; ++frames) {
        engine.Step();
        if (SceneManager::GetActiveScene().name() == "World_00")
            break;
    }
    engine.Step();  // the map's first frame
    if (drawn)
        RenderPipeline::Current().backend().Finish();
    state.PauseTiming();
    const bool reached = SceneManager::GetActiveScene().name() == "World_00";
    Prefs::Close();
    if (!reached) {
        error = "the start did not reach the first world's map";
        return std::nullopt;
    }
    return frames;
}

void BM_StartUpToReturningPlayersMap(benchmark::State& state, bool drawn) {
    int frames = 0;
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<int> took = StartToMap(state, drawn, error);
        if (!took) {
            state.ResumeTiming();
            state.SkipWithError(error.c_str());
            break;
        }
        frames = *took;
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK_CAPTURE(BM_StartUpToReturningPlayersMap, Headless, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToReturningPlayersMap, Offscreen, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}  // namespace
