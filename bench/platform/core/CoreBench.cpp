// Costs of the object model and the frame loop.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {
struct Spinner : Component {
    float angle = 0;
};
struct Counter : Component {
    int n = 0;
};
struct Idle : Component {
    void Update() override {}
};

// Create 1000 objects with two components each, then destroy them (at the end of the frame).
void BM_CreateAndDestroy1000Objects(benchmark::State& state) {
    Engine engine;
    std::vector<GameObject*> objects(1000);
    for (auto _ : state) {
        for (auto& go : objects) {
            go = GameObject::Create("voxel");
            go->AddComponent<Spinner>();
            go->AddComponent<Counter>();
        }
        for (GameObject* go : objects)
            Destroy(go);
        engine.Step();
    }
}
BENCHMARK(BM_CreateAndDestroy1000Objects)->Unit(benchmark::kMicrosecond);

// One frame of 1000 components whose Update does nothing.
void BM_IdleFrame1000Components(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("idle")->AddComponent<Idle>();
    engine.Step();
    for (auto _ : state)
        engine.Step();
}
BENCHMARK(BM_IdleFrame1000Components)->Unit(benchmark::kMicrosecond);
}  // namespace
