// One frame of the first world's level: rendered at 540 x 960 in SDL's offscreen OpenGL context
// (run with LP_NUM_THREADS=2), and headless on the null renderer (the game's own work per frame:
// updates, physics, gathering the frame). The stone cube, the treasure, the pedestal and the
// level's UI.
#include <benchmark/benchmark.h>

#include <ctime>

#include "OpenLevel.h"

#include "content/app/ApplicationObject.h"
#include "content/scenes/level/LevelScene.h"
#include "game/map/WorldMapFile.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/ResourceProvider.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"
#include "platform/window/Window.h"
#include "support/OffscreenWindow.h"

namespace {
using namespace platform;

double ProcessCpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void Counters(benchmark::State& state) {
    const RenderFrame& frame = RenderPipeline::Current().lastFrame();
    state.counters["instances"] = static_cast<double>(frame.instances.size());
    state.counters["batches"] = static_cast<double>(frame.batches.size());
    double triangles = 0;
    for (const RenderBatch& batch : frame.batches)
        if (batch.mesh)
            triangles += static_cast<double>(batch.mesh->triangleCount()) * batch.instanceCount;
    state.counters["triangles"] = triangles;
}

// The first visit (the tutorial's shade over the screen) and later ones (argument 1).
void BM_LevelFrame(benchmark::State& state) {
    Engine engine;
    AudioSystem::UseSilentOutput(true);
    Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
    auto window = benchsupport::OpenOffscreenWindow(state);
    if (!window)
        return;
    if (!OpenFirstLevel(state, state.range(0) == 1))
        return;
    engine.RunFrames(5);  // the scene loads, uploads and shader compiles out of the way
    RenderPipeline& pipeline = RenderPipeline::Current();
    pipeline.backend().Finish();
    double cpu = ProcessCpuMs();
    for (auto _ : state) {
        engine.Step();
        pipeline.backend().Finish();
    }
    state.counters["gl_cpu_ms"] = (ProcessCpuMs() - cpu) / static_cast<double>(state.iterations());
    Counters(state);
}
BENCHMARK(BM_LevelFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The same level without pictures (the null renderer): what a frame costs the processor before
// any drawing.
void BM_LevelFrameHeadless(benchmark::State& state) {
    Engine engine;
    AudioSystem::UseSilentOutput(true);
    Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
    if (!OpenFirstLevel(state))
        return;
    engine.RunFrames(5);
    for (auto _ : state)
        engine.Step();
    Counters(state);
}
BENCHMARK(BM_LevelFrameHeadless)->Unit(benchmark::kMicrosecond);
}  // namespace
