#pragma once
// The first world's first level handed over as the map would and loaded in the running engine;
// false (and the benchmark skipped) when its files are missing.
#include <benchmark/benchmark.h>

#include "content/scenes/level/LevelHandOver.h"
#include "platform/core/Scene.h"

inline bool OpenFirstLevel(benchmark::State& state) {
    if (auto error = content::HandOverLevel(0, 0)) {
        state.SkipWithError(error->c_str());
        return false;
    }
    platform::SceneManager::LoadScene("Level_00");
    return true;
}
