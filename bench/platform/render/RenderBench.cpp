// One rendered frame of a puzzle-sized scene (1000 lit cubes sharing a mesh) at 540 x 960 in
// SDL's offscreen OpenGL context. Run with LP_NUM_THREADS=2 to match the phones' budget on
// software GL. GL works on threads of its own, so the frames are timed in real time, and
// `gl_cpu_ms` counts the processor time of every thread per frame.
#include <benchmark/benchmark.h>

#include <ctime>

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Render.h"
#include "platform/window/Window.h"
#include "support/OffscreenWindow.h"

#include <vector>

namespace {
using namespace platform;

void AddCamera() {
    GameObject* cam = GameObject::Create("Camera");
    cam->tag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->position({13, 15, -21});
    cam->transform()->LookAt(Vector3::zero());
}

void BuildCubes() {
    AddCamera();
    GameObject::Create("Light")->AddComponent<Light>()->transform()->rotation(
        Quaternion::Euler(50, -30, 0));
    auto cube = Mesh::Cube();
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("Cube");
        go->transform()->position({i % 10 - 4.5f, i / 10 % 10 - 4.5f, i / 100 - 4.5f});
        go->transform()->localScale(Vector3::one() * 0.9f);
        go->AddComponent<MeshRenderer>(cube)->material()->color(
            Color(0.5f + i % 10 * 0.04f, 0.6f, 0.7f));
    }
}

double ProcessCpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Frames of whatever `build` puts in the scene.
void RunFrames(benchmark::State& state, void (*build)()) {
    Engine engine;
    auto window = benchsupport::OpenOffscreenWindow(state);
    if (!window)
        return;
    build();
    RenderPipeline& pipeline = RenderPipeline::Current();
    engine.RunFrames(3);  // uploads and shader compiles out of the way
    pipeline.backend().Finish();
    double cpu = ProcessCpuMs();
    for (auto _ : state) {
        engine.Step();
        pipeline.backend().Finish();
    }
    state.counters["gl_cpu_ms"] = (ProcessCpuMs() - cpu) / static_cast<double>(state.iterations());
    state.counters["instances"] = static_cast<double>(pipeline.lastFrame().instances.size());
    state.counters["batches"] = static_cast<double>(pipeline.lastFrame().batches.size());
}

void BM_Frame1000Cubes(benchmark::State& state) {
    RunFrames(state, &BuildCubes);
}
BENCHMARK(BM_Frame1000Cubes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The fixed cost of a frame: clearing and finishing with nothing to draw.
void BM_FrameEmpty(benchmark::State& state) {
    RunFrames(state, &AddCamera);
}
BENCHMARK(BM_FrameEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame's gathering and batching alone (no GL): the CPU side of the renderer.
void BM_Gather1000Cubes(benchmark::State& state) {
    Engine engine;
    BuildCubes();
    engine.RunFrames(1);
    RenderPipeline& pipeline = RenderPipeline::Current();
    for (auto _ : state) {
        pipeline.Render();
        benchmark::DoNotOptimize(pipeline.lastFrame().instances.data());
    }
}
BENCHMARK(BM_Gather1000Cubes)->Unit(benchmark::kMicrosecond);

// The same grid of 1000 cubes drawn through a voxel grid renderer: its mesh of visible faces
// made again after one member left (a blow's worth of changes costs one such rebuild). The
// broken cube has every seventh voxel gone, so its walls are cut into many small rectangles.
void VoxelGridRebuild(benchmark::State& state, bool broken) {
    Engine engine;
    GameObject* container = GameObject::Create("Grid");
    auto* grid = container->AddComponent<VoxelGridRenderer>();
    grid->size(10, 10, 10);
    auto cube = Mesh::Cube();
    std::vector<MeshRenderer*> members;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("Cube", container->transform());
        go->transform()->localPosition({i / 100 + 0.5f, i / 10 % 10 + 0.5f, i % 10 + 0.5f});
        members.push_back(go->AddComponent<MeshRenderer>(cube));
        grid->Add(members.back(), i / 100, i / 10 % 10, i % 10);
        if (broken && i % 7 == 3)
            members.back()->enabled(false);
    }
    size_t i = 0;
    for (auto _ : state) {
        // Off in one run, back on in the next: the cube stays as it was but for one voxel.
        MeshRenderer* r = members[(i++ / 2 * 37) % members.size()];
        r->enabled(!r->enabled());
        benchmark::DoNotOptimize(grid->parts().front().mesh->vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(grid->parts().front().mesh->vertices.size());
}
void BM_VoxelGridRebuild1000(benchmark::State& state) {
    VoxelGridRebuild(state, false);
}
BENCHMARK(BM_VoxelGridRebuild1000)->Unit(benchmark::kMicrosecond);
void BM_VoxelGridRebuildBroken1000(benchmark::State& state) {
    VoxelGridRebuild(state, true);
}
BENCHMARK(BM_VoxelGridRebuildBroken1000)->Unit(benchmark::kMicrosecond);

}  // namespace
