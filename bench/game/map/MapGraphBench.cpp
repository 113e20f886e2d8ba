// Building the walkable graph of a world map of 60 nodes (a start gate, 29 levels, 29 steps and
// the final gate in a chain, every level clear so the whole map is reachable).
#include <benchmark/benchmark.h>

#include <string>

#include "game/map/MapGraph.h"
#include "game/map/MapNodeGate.h"
#include "game/map/MapNodeLevel.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"

namespace {
using namespace platform;

void BM_BuildGraph60Nodes(benchmark::State& state) {
    Engine engine;
    constexpr int LEVELS = 29;
    auto* map = GameObject::Create("Map")->AddComponent<game::MapGraph>();
    // Parents each node to the map's object and hands back the bare GameObject, so the caller
    // picks which node component it carries.
    auto node = [&](const std::string& name, float x, float z) -> GameObject* {
        GameObject* go = GameObject::Create(name, map->transform());
        go->transform()->position({x, 0, z});
        return go;
    };
    // Held as the base MapNode because the loop moves it on to steps; setting isStart therefore
    // needs the cast back to the gate.
    game::MapNode* previous = node("Start", 0, 0)->AddComponent<game::MapNodeGate>();
    static_cast<game::MapNodeGate*>(previous)->isStart = true;
    for (int i = 0; i < LEVELS; ++i) {
        game::ProgressStore().SetLevelClear(0, i, true);
        // Each level and step pair takes 33 units of x: level 0 stands at 35, step 0 at 51, level
        // 1 at 68. Even levels lie at z 10, odd ones at -10.
        auto* level = node("Level " + std::to_string(i), 35.0f + i * 33, i % 2 ? -10 : 10)
                          ->AddComponent<game::MapNodeLevel>();
        auto* step =
            node("Step " + std::to_string(i), 51.0f + i * 33, 0)->AddComponent<game::MapNodeStep>();
        map->edges.push_back({previous, level});
        map->edges.push_back({level, step});
        previous = step;
    }
    auto* finish = node("Finish", 35.0f + LEVELS * 33, 0)->AddComponent<game::MapNodeGate>();
    // Closes the chain: two edges per level plus this one make 59 for the 60 nodes.
    map->edges.push_back({previous, finish});
    // Nodes and edges are made once above, so only the repeated BuildGraph on the same map and the
    // node count are timed.
    for (auto _ : state) {
        map->BuildGraph();
        benchmark::DoNotOptimize(map->GetNumberOfMapNodes());
    }
    state.counters["nodes"] = map->GetNumberOfMapNodes();
}
BENCHMARK(BM_BuildGraph60Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
