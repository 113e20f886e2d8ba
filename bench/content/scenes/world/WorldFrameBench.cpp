// One rendered frame of the first world's map at 540 x 960 in SDL's offscreen OpenGL context
// (run with LP_NUM_THREADS=2) while the figure walks the map from gate to gate: the landscape,
// the nodes' models, the figure, the camera on its track and the map's UI.
#include <benchmark/benchmark.h>

#include "content/app/ApplicationObject.h"
#include "game/map/MapGraph.h"
#include "game/map/PlayerController.h"
#include "game/map/WorldMapFile.h"
#include "game/progress/RubblexApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"
#include "platform/window/Window.h"
#include "support/OffscreenWindow.h"

namespace {
using namespace platform;

void BM_WorldFrameWalking(benchmark::State& state) {
    Engine engine;
    AudioSystem::UseSilentOutput(true);
    Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
    auto window = benchsupport::OpenOffscreenWindow(state);
    if (!window)
        return;
    content::CreateApplicationObject();
    auto* app = game::RubblexApp::Instance();
    app->EnsureInitialized();
    app->Flow().ShowMenuInWorld(false);
    game::ProgressStore().SetMadeTutorial("Move", true);
    auto map = game::LoadWorldMap("Medieval");
    for (int i = 0; map.map && i < map.map->NumberOfLevels(); ++i)
        game::ProgressStore().SetLevelClear(0, i, true);
    SceneManager::LoadScene("World_00");
    engine.RunFrames(30);  // the fade-in, uploads and shader compiles out of the way
    auto* player = GameObject::FindObjectOfType<game::PlayerController>();
    auto* graph = GameObject::FindObjectOfType<game::MapGraph>();
    if (!player || !graph || graph->GetNumberOfMapNodes() < 2) {
        state.SkipWithError("the first world's map did not open");
        return;
    }
    game::MapNode* ends[] = {graph->GetMapNode(graph->GetNumberOfMapNodes() - 2),
                             graph->GetMapNode(1)};
    int next = 0;
    RenderPipeline& pipeline = RenderPipeline::Current();
    pipeline.backend().Finish();
    for (auto _ : state) {
        if (!player->IsMoving())
            player->StartMovementToNode(ends[next++ % 2], nullptr);
        engine.Step();
        pipeline.backend().Finish();
    }
    state.counters["instances"] = static_cast<double>(pipeline.lastFrame().instances.size());
    state.counters["batches"] = static_cast<double>(pipeline.lastFrame().batches.size());
}
BENCHMARK(BM_WorldFrameWalking)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}  // namespace
