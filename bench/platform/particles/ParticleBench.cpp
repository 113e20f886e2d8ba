// Costs of particle effects: simulation and the camera-facing mesh, apart and together.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/particles/Particles.h"
#include "platform/random/Random.h"

using namespace platform;

namespace {

ParticleSystem* Fountain(int particles) {
    auto* ps = GameObject::Create("effect")->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 1e7f;  // outlives any run of the benchmark
    ps->main.maxParticles = particles;
    ps->main.gravityModifier = 0.5f;
    ps->emission.burstCount = particles;
    ps->colorOverLifetime =
        Gradient({{0.0f, Color::white()}, {0.5f, Color::yellow()}, {1.0f, Color::clear()}});
    ps->Simulate(1.0f / 60.0f);
    return ps;
}

void BM_SimulateParticles(benchmark::State& state) {
    Engine engine;
    Random::InitState(1);
    ParticleSystem* ps = Fountain(static_cast<int>(state.range(0)));
    for (auto _ : state)
        ps->Simulate(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimulateParticles)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_BuildParticleMesh(benchmark::State& state) {
    Engine engine;
    Random::InitState(1);
    ParticleSystem* ps = Fountain(static_cast<int>(state.range(0)));
    Mesh mesh;
    for (auto _ : state) {
        ParticleMesh::Build(ps->particles(), Vector3::right(), Vector3::up(), Matrix4x4::identity(),
                            mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildParticleMesh)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame of 50 hit bursts of 20 particles (a hammer blow breaks a handful of voxels), drawn
// through their renderers on the null backend.
void BM_HitBurstFrame(benchmark::State& state) {
    Engine engine;
    Random::InitState(1);
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("hit");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.startLifetime = 1e7f;  // outlives any run of the benchmark
        ps->emission.burstCount = 20;
        go->AddComponent<ParticleSystemRenderer>();
    }
    engine.Step();
    for (auto _ : state)
        engine.Step();
}
BENCHMARK(BM_HitBurstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
