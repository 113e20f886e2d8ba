// The cube's costs: building 1000 stone voxels with their colliders, and one hammer blow on a
// full cube (the ray, the sphere query and the broken voxels with their bursts).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "content/scenes/level/LevelAssets.h"
#include "game/puzzle/Voxel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleBursts.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VoxelGridRenderer.h"

using namespace platform;

// Counts the allocations made while `g_counting` is on (the blow's steady state).
namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting)
        ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
// The voxels of the last cube built, by cell, as the controller keeps them.
std::array<game::Voxel*, 1000> g_cells{};

// The boom box of the puzzle as the controller builds it: the stone voxel template in every
// cell, drawn through the container's voxel grid.
GameObject* BuildCube() {
    static const Template voxel = content::StoneVoxelTemplate();
    GameObject* container = GameObject::Create("voxelContainer");
    auto* grid = container->AddComponent<VoxelGridRenderer>();
    grid->size(10, 10, 10);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            for (int z = 0; z < 10; ++z) {
                GameObject* v = Instantiate(voxel, container->transform());
                v->transform()->localPosition({x + 0.5f, float(y), z + 0.5f});
                grid->Add(v->GetComponent<MeshRenderer>(), x, y, z);
                g_cells[(x * 10 + y) * 10 + z] = v->GetComponent<game::Voxel>();
            }
    return container;
}

// The voxel a collider of the cube belongs to, found by its cell as the controller finds it.
game::Voxel* VoxelAt(Collider* c) {
    Vector3 p = c->transform()->localPosition();
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y + 0.5f), z = static_cast<int>(p.z);
    game::Voxel* v = g_cells[(x * 10 + y) * 10 + z];
    return v && v->gameObject() == c->gameObject() ? v : nullptr;
}

void BM_BuildCube1000Voxels(benchmark::State& state) {
    Engine engine;
    long allocations = 0;
    for (auto _ : state) {
        g_allocations = 0;
        g_counting = true;
        GameObject* cube = BuildCube();
        g_counting = false;
        allocations = g_allocations;
        state.PauseTiming();
        DestroyImmediate(cube);
        engine.Step();
        state.ResumeTiming();
    }
    state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_BuildCube1000Voxels)->Unit(benchmark::kMicrosecond);

// The cube built and the first tap into it: the physics takes the new boxes and sorts them
// into its tree before the ray is cast.
void BM_BuildCubeAndFirstTap(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        GameObject* cube = BuildCube();
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(Ray({5.2f, 5.3f, -20.0f}, {0, 0, 1}), hit));
        state.PauseTiming();
        DestroyImmediate(cube);
        engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildCubeAndFirstTap)->Unit(benchmark::kMicrosecond);

// One blow on the front face of a full cube, as the controller makes it.
void BM_HammerBlowOnFullCube(benchmark::State& state) {
    Engine engine;
    AudioSystem::UseSilentOutput(true);
    GameObject* cube = BuildCube();
    engine.Step();
    Physics::CheckSphere({-50, 0, 0}, 1.0f);
    long allocations = 0, broken = 0;
    for (auto _ : state) {
        g_counting = true;
        RaycastHit hit;
        Physics::Raycast(Ray({5.2f, 5.3f, -20.0f}, {0, 0, 1}), hit);
        for (Collider* c : Physics::OverlapSphere(hit.point, 1.5f)) {
            if (auto* v = VoxelAt(c)) {
                v->ExplodeVoxel(hit);
                ++broken;
            }
        }
        g_counting = false;
        allocations += g_allocations;
        g_allocations = 0;
        state.PauseTiming();
        DestroyImmediate(cube);
        engine.Step();
        cube = BuildCube();
        engine.Step();
        Physics::CheckSphere({-50, 0, 0},
                             1.0f);  // the physics sorts the new cube in before the blow
        state.ResumeTiming();
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["voxels"] = static_cast<double>(broken) / n;
    state.counters["allocs"] = static_cast<double>(allocations) / n;
}
BENCHMARK(BM_HammerBlowOnFullCube)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// The blow's two physics queries alone, on a full cube.
void BM_HammerBlowQueries(benchmark::State& state) {
    Engine engine;
    BuildCube();
    engine.Step();
    for (auto _ : state) {
        RaycastHit hit;
        Physics::Raycast(Ray({5.2f, 5.3f, -20.0f}, {0, 0, 1}), hit);
        benchmark::DoNotOptimize(Physics::OverlapSphere(hit.point, 1.5f).size());
    }
}
BENCHMARK(BM_HammerBlowQueries)->Unit(benchmark::kMicrosecond);

// One stone burst made and one voxel destroyed.
void BM_OneBurst(benchmark::State& state) {
    Engine engine;
    static const Template burst = content::StoneBurstTemplate();
    for (auto _ : state) {
        GameObject* b = Instantiate(burst, Vector3(1, 1, 1), Quaternion::identity());
        benchmark::DoNotOptimize(b);
        state.PauseTiming();
        DestroyImmediate(b);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneBurst)->Unit(benchmark::kMicrosecond);

// One stone burst emitted into the shared system of the stone bursts, as a broken voxel makes
// it (the particles die off between runs so the system stays the size of a blow's bursts).
void BM_OneSharedBurst(benchmark::State& state) {
    Engine engine;
    static const Template burst = content::StoneBurstTemplate();
    ParticleBursts& bursts = ParticleBursts::Current();
    int n = 0;
    for (auto _ : state) {
        bursts.Play(burst, Vector3(1, 1, 1), Quaternion::identity());
        if (++n % 20 == 0)
            bursts.SystemOf("StoneBurst")->Clear();
    }
}
BENCHMARK(BM_OneSharedBurst)->Unit(benchmark::kMicrosecond);

// A blow on a full cube and the frame after it: the updates, the physics, and the grid's mesh of
// visible faces made again (on the null renderer).
void BM_BlowAndNextFrame(benchmark::State& state) {
    Engine engine;
    AudioSystem::UseSilentOutput(true);
    GameObject* cube = BuildCube();
    engine.Step();
    for (auto _ : state) {
        RaycastHit hit;
        Physics::Raycast(Ray({5.2f, 5.3f, -20.0f}, {0, 0, 1}), hit);
        for (Collider* c : Physics::OverlapSphere(hit.point, 1.5f)) {
            if (auto* v = VoxelAt(c))
                v->ExplodeVoxel(hit);
        }
        engine.Step();
        state.PauseTiming();
        if (ParticleSystem* bursts = ParticleBursts::Current().SystemOf("StoneBurst"))
            bursts->Clear();  // each blow's bursts alone
        DestroyImmediate(cube);
        engine.Step();
        cube = BuildCube();
        engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BlowAndNextFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
