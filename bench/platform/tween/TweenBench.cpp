// Costs of the tween runner: many objects walking at once.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

// One frame of N objects each moving and turning toward its target.
void BM_TweenFrame(benchmark::State& state) {
    Engine engine;
    int n = static_cast<int>(state.range(0));
    std::vector<GameObject*> objects;
    for (int i = 0; i < n; ++i)
        objects.push_back(GameObject::Create("walker"));
    auto start = [&] {
        for (int i = 0; i < n; ++i) {
            Vector3 dest{static_cast<float>(i), 0, 1000};
            Tween::MoveTo(objects[i],
                          Tween::Hash("position", dest, "time", 1e7f, "easetype", "easeInOutQuad",
                                      "looktarget", dest, "looktime", 1.0f));
        }
    };
    start();
    for (auto _ : state)
        engine.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Starting a tween from its named parameters (what every leg of a walk pays).
void BM_MoveToStart(benchmark::State& state) {
    Engine engine;
    GameObject* go = GameObject::Create("walker");
    for (auto _ : state) {
        Tween::MoveTo(go, Tween::Hash("position", Vector3{30, 0, 0}, "time", 1.5f, "easetype",
                                      "linear", "oncomplete", "MoveToNextNode", "Looktarget",
                                      Vector3{30, 0, 0}, "looktime", 1.0f));
    }
}
BENCHMARK(BM_MoveToStart);

}  // namespace
