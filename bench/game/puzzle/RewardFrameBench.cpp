// One frame of the first world's level after a right pick: the treasure, five reward coins
// flying to the counter and the camera turning by itself; headless (the game's work without
// drawing, as `--headless` runs), and drawn at 540 x 960 in SDL's offscreen OpenGL context (run
// with LP_NUM_THREADS=2). Beside it, the headless frame of the fresh cube it compares with.
#include <benchmark/benchmark.h>

#include "OpenLevel.h"

#include <memory>

#include "content/app/ApplicationObject.h"
#include "content/scenes/level/LevelScene.h"
#include "game/map/CameraController.h"
#include "game/map/WorldMapFile.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/Coin.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"
#include "platform/window/Window.h"
#include "support/OffscreenWindow.h"

namespace {
using namespace platform;

void Prepare() {
    AudioSystem::UseSilentOutput(true);
    Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
}

void BM_HeadlessLevelFrame(benchmark::State& state) {
    Engine engine;
    Prepare();
    if (!OpenFirstLevel(state))
        return;
    engine.RunFrames(5);
    for (auto _ : state)
        engine.Step();
}
BENCHMARK(BM_HeadlessLevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Argument 0: headless; 1: drawn.
void BM_LevelFrameWithCoinsInFlight(benchmark::State& state) {
    Engine engine;
    Prepare();
    std::unique_ptr<Window> window;
    if (state.range(0) == 1) {
        window = benchsupport::OpenOffscreenWindow(state);
        if (!window)
            return;
    }
    if (!OpenFirstLevel(state))
        return;
    engine.RunFrames(5);

    // The right pick, then a draw of five coins; the coins land, are tapped, and never arrive.
    auto* vdc = GameObject::FindObjectOfType<game::VoxelDestructionController>();
    vdc->OnClear(true);
    for (int seed = 0; vdc->NumberOfCoinsThrown() != 5; ++seed) {
        for (game::Coin* coin : GameObject::FindObjectsOfType<game::Coin>())
            DestroyImmediate(coin->transform()->parent()->gameObject());
        Random::InitState(seed);
        vdc->RewardCoins();
    }
    engine.RunFrames(60);
    for (game::Coin* coin : GameObject::FindObjectsOfType<game::Coin>()) {
        coin->lerpTime = 1e9f;
        coin->Collect();
    }
    engine.RunFrames(2);
    RenderPipeline* pipeline = window ? &RenderPipeline::Current() : nullptr;
    if (pipeline)
        pipeline->backend().Finish();
    auto* orbit = GameObject::FindObjectOfType<game::CameraController>();
    float turnedFrom = orbit->rotationYAxis;
    for (auto _ : state) {
        engine.Step();
        if (pipeline)
            pipeline->backend().Finish();
    }
    state.counters["coins"] =
        static_cast<double>(GameObject::FindObjectsOfType<game::Coin>().size());
    state.counters["turn_per_frame"] =
        (orbit->rotationYAxis - turnedFrom) / static_cast<double>(state.iterations());
    if (pipeline)
        state.counters["instances"] = static_cast<double>(pipeline->lastFrame().instances.size());
}
BENCHMARK(BM_LevelFrameWithCoinsInFlight)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(2.0);
}  // namespace
