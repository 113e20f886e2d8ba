#pragma once
// The first world's first level handed over as the map would and loaded in the running engine;
// false (and the benchmark skipped) when its files are missing.
#include <benchmark/benchmark.h>

#include "content/scenes/level/LevelHandOver.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/Scene.h"

// With `tutorialsSeen` the level opens as every later visit does, without the tutorial's shade
// over the screen.
inline bool OpenFirstLevel(benchmark::State& state, bool tutorialsSeen = false) {
    if (auto error = content::HandOverLevel(0, 0)) {
        state.SkipWithError(error->c_str());
        return false;
    }
    if (tutorialsSeen) {
        for (const char* id : {"Break", "SelectSolution"})
            game::ProgressStore().SetMadeTutorial(id, true);
    }
    platform::SceneManager::LoadScene("Level_00");
    return true;
}
