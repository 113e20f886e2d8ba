// One scene change from the first world's level to the same level again, headless (no pictures),
// with the fades off: the old scene torn down, the new one built, its first frame run.
#include <benchmark/benchmark.h>

#include "content/scenes/level/LevelHandOver.h"
#include "framework/app/MireloApp.h"
#include "game/progress/RubblexApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"

namespace {
using namespace platform;

void BM_SceneChangeLevelToLevel(benchmark::State& state) {
    Engine engine;
    AudioSystem::UseSilentOutput(true);
    Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
    if (auto error = content::HandOverLevel(0, 0)) {
        state.SkipWithError(error->c_str());
        return;
    }
    game::RubblexApp* app = game::RubblexApp::Instance();
    app->fadeAllTransitions = false;
    for (const char* id : {"Break", "SelectSolution"})
        game::ProgressStore().SetMadeTutorial(id, true);
    SceneManager::LoadScene("Level_00");
    engine.RunFrames(3);
    for (auto _ : state) {
        app->Flow().LoadRubblexScene("Level_00");
        engine.Step();  // the load happens at the end of this frame
        engine.Step();  // the new scene's first frame: every component starts
    }
    if (app->IsFading() || SceneManager::GetActiveScene().name() != "Level_00")
        state.SkipWithError("the scene change did not happen as measured");
}
BENCHMARK(BM_SceneChangeLevelToLevel)->Unit(benchmark::kMillisecond);

}  // namespace
