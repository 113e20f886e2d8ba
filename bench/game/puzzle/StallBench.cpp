// The longest frame after a player's first press of something in the first world's level,
// drawn at 540 x 960 in SDL's offscreen OpenGL context (run with LP_NUM_THREADS=2): the menu
// button, Settings in the menu (a scene button: the fade-out towards the settings screen) and
// the right picture. Each repetition is a fresh run of the game with software GL's shader cache
// off, as on a first start, so whatever the first press makes the driver or the game prepare
// shows in the figure. A frame of a smooth game is at most 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "OpenLevel.h"

#include "game/puzzle/TreasureSolutionButton.h"
#include "platform/app/Runner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "support/OffscreenWindow.h"

namespace {
using namespace platform;

using Clock = std::chrono::steady_clock;

// A tap on the screen centre of a UI element; false when it does not show.
bool TapAt(std::optional<Vector2> point, Engine& engine) {
    if (!point)
        return false;
    InputInjector::TouchDown(0, *point);
    engine.Step();
    InputInjector::TouchUp(0, *point);
    return true;
}

std::optional<Vector2> RightPicture() {
    for (auto* b : GameObject::FindObjectsOfType<game::TreasureSolutionButton>()) {
        if (b->isCorrect)
            return b->GetComponent<RectTransform>()->screenRect().center();
    }
    return std::nullopt;
}

// The frames from the press on (the release, the panels coming in), timed up to the drawing's
// end; the longest of them.
double LongestFrameMs(Engine& engine, RenderPipeline& pipeline, int frames) {
    double longest = 0;
    for (int i = 0; i < frames; ++i) {
        auto start = Clock::now();
        engine.Step();
        pipeline.backend().Finish();
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return longest;
}

// `before` are tapped in turn, a second apart, then `measured`: the frames after it are timed.
void Stall(benchmark::State& state, const std::vector<std::string>& before,
           const std::function<std::optional<Vector2>()>& measured) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    for (auto _ : state) {
        Engine engine;
        AudioSystem::UseSilentOutput(true);
        Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
        auto window = benchsupport::OpenOffscreenWindow(state);
        if (!window)
            return;
        if (!OpenFirstLevel(state, true))
            return;
        engine.RunFrames(60);
        RenderPipeline& pipeline = RenderPipeline::Current();
        for (const std::string& path : before) {
            if (!TapAt(TapPoint(path), engine)) {
                state.SkipWithError(("nothing to tap at " + path).c_str());
                return;
            }
            engine.RunFrames(60);
        }
        pipeline.backend().Finish();
        if (!TapAt(measured(), engine)) {
            state.SkipWithError("nothing to tap");
            return;
        }
        state.SetIterationTime(LongestFrameMs(engine, pipeline, 90) / 1e3);
    }
}

void BM_LongestFrameAfterMenu(benchmark::State& state) {
    Stall(state, {}, [] { return TapPoint("CommonUi/MenuButton"); });
}
BENCHMARK(BM_LongestFrameAfterMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongestFrameAfterSettingsButton(benchmark::State& state) {
    Stall(state, {"CommonUi/MenuButton"}, [] { return TapPoint("CommonUi/LevelMenu/Settings"); });
}
BENCHMARK(BM_LongestFrameAfterSettingsButton)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_LongestFrameAfterRightPick(benchmark::State& state) {
    Stall(state, {}, &RightPicture);
}
BENCHMARK(BM_LongestFrameAfterRightPick)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
