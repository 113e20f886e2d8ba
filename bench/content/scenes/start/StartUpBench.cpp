// Start-up headless: opening the resources (every loader of the resource root) alone, and a
// returning player's whole start, from an empty engine to the first frame of the map the start
// scene sends them to.
#include <benchmark/benchmark.h>

#include "game/progress/PlayerPlacement.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"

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

void BM_StartUpToReturningPlayersMap(benchmark::State& state) {
    int frames = 0;
    bool reached = true;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            AudioSystem::UseSilentOutput(true);
            ReturningPlayer();
            state.ResumeTiming();
            Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
            SceneManager::LoadScene("Start");
            for (frames = 0; frames < 600; ++frames) {
                engine.Step();
                if (SceneManager::GetActiveScene().name() == "World_00")
                    break;
            }
            engine.Step();  // the map's first frame
            state.PauseTiming();
            reached = reached && SceneManager::GetActiveScene().name() == "World_00";
            Prefs::Close();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    if (!reached)
        state.SkipWithError("the start did not reach the first world's map");
}
BENCHMARK(BM_StartUpToReturningPlayersMap)->Unit(benchmark::kMillisecond);
}  // namespace
