// The puzzle's physics load: taps cast into the full 10 x 10 x 10 cube of voxel boxes, hammer
// blows gathering voxels within 1.5, and the 6600 axis-aligned rays that read a treasure off a
// 600-triangle model. Each query runs through the physics world's tree and, side by side, as a
// plain loop over every collider (or triangle).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

// A fresh engine holding the full cube, and taps aimed at it from an orbiting camera.
struct VoxelCube {
    Engine engine;
    std::vector<Collider*> voxels;
    std::vector<Ray> taps;
    std::vector<Vector3> blows;  // where the taps hit

    VoxelCube() {
        GameObject* container = GameObject::Create("voxelContainer");
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                for (int z = 0; z < 10; ++z) {
                    GameObject* v = GameObject::Create("Voxel", container->transform());
                    v->transform()->localPosition({x + 0.5f, y + 0.5f, z + 0.5f});
                    voxels.push_back(v->AddComponent<BoxCollider>());
                }
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> turn(0, 360), tilt(0, 20), aim(-4.0f, 4.0f);
        Vector3 target{5, 5, 5};
        while (taps.size() < 256) {
            Quaternion q = Quaternion::Euler(tilt(rng), turn(rng), 0);
            Vector3 eye = target + q * Vector3{0, 0, -30};
            Vector3 toward = target + Vector3{aim(rng), aim(rng), aim(rng)};
            Ray ray(eye, toward - eye);
            RaycastHit hit;
            if (!Physics::Raycast(ray, hit))
                continue;
            taps.push_back(ray);
            blows.push_back(hit.point);
        }
    }
};

void BM_TapIntoCube_Tree(benchmark::State& state) {
    VoxelCube cube;
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        bool found = Physics::Raycast(cube.taps[i++ & 255], hit);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TapIntoCube_Tree);

// The same with one more collider far off (a ground plane or a map marker elsewhere in the
// scene), which squeezes the cube into a corner of the scene's bounds.
void BM_TapIntoCube_WithFarCollider(benchmark::State& state) {
    VoxelCube cube;
    GameObject* far = GameObject::Create("Far");
    far->transform()->position({5000, -300, 8000});
    far->AddComponent<BoxCollider>();
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        bool found = Physics::Raycast(cube.taps[i++ & 255], hit);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TapIntoCube_WithFarCollider);

// The first query of a frame in which something else moved (the orbiting camera does every
// frame): the world compares every collider's transform stamp before casting.
void BM_TapIntoCube_AfterCameraMoved(benchmark::State& state) {
    VoxelCube cube;
    GameObject* camera = GameObject::Create("Main Camera");
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        camera->transform()->position({0, 0, static_cast<float>(i & 7)});
        bool found = Physics::Raycast(cube.taps[i++ & 255], hit);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TapIntoCube_AfterCameraMoved);

// The first query after a collider left the world and came back: leaving keeps the tree, but
// joining rebuilds it over the 1000 boxes before the ray is cast (BM_TapAfterBlow is a blow's
// colliders leaving for good).
void BM_TapAfterVoxelBroke(benchmark::State& state) {
    VoxelCube cube;
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        Collider* c = cube.voxels[(i * 37) % cube.voxels.size()];
        c->enabled(false);
        c->enabled(true);
        bool found = Physics::Raycast(cube.taps[i++ & 255], hit);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TapAfterVoxelBroke)->Unit(benchmark::kMicrosecond);

// The first tap after a blow: the colliders a blow catches (about 20, radius 1.5) leave the
// world, then a tap is cast. Only the tap is timed; the removals are counted apart in
// `remove_us` (microseconds per blow). Between iterations the voxels come back.
void BM_TapAfterBlow(benchmark::State& state) {
    VoxelCube cube;
    std::vector<Collider*> caught;
    size_t i = 0;
    double removeSeconds = 0.0;
    for (auto _ : state) {
        Physics::OverlapSphereNonAlloc(cube.blows[(i * 37) & 255], 1.5f, caught);
        auto start = std::chrono::steady_clock::now();
        for (Collider* c : caught)
            c->enabled(false);
        auto removed = std::chrono::steady_clock::now();
        RaycastHit hit;
        bool found = Physics::Raycast(cube.taps[i++ & 255], hit);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(found);
        state.SetIterationTime(std::chrono::duration<double>(end - removed).count());
        removeSeconds += std::chrono::duration<double>(removed - start).count();
        for (Collider* c : caught)
            c->enabled(true);
        Physics::CheckSphere({-50, 0, 0}, 1.0f);  // the voxels are sorted in again
    }
    state.counters["remove_us"] = removeSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["caught"] = static_cast<double>(caught.size());
}
BENCHMARK(BM_TapAfterBlow)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_TapIntoCube_BruteForce(benchmark::State& state) {
    VoxelCube cube;
    size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = cube.taps[i++ & 255];
        float best = Physics::Infinity;
        for (Collider* c : cube.voxels) {
            RaycastHit h;
            if (c->Raycast(ray, h, best))
                best = h.distance;
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_TapIntoCube_BruteForce);

void BM_HammerBlow_Tree(benchmark::State& state) {
    VoxelCube cube;
    std::vector<Collider*> caught;
    size_t i = 0;
    for (auto _ : state) {
        int n = Physics::OverlapSphereNonAlloc(cube.blows[i++ & 255], 1.5f, caught);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_HammerBlow_Tree);

void BM_HammerBlow_BruteForce(benchmark::State& state) {
    VoxelCube cube;
    std::vector<Collider*> caught;
    size_t i = 0;
    for (auto _ : state) {
        Vector3 p = cube.blows[i++ & 255];
        caught.clear();
        for (Collider* c : cube.voxels) {
            if ((c->ClosestPoint(p) - p).sqrMagnitude() <= 1.5f * 1.5f)
                caught.push_back(c);
        }
        benchmark::DoNotOptimize(caught.data());
    }
}
BENCHMARK(BM_HammerBlow_BruteForce);

// A 600-triangle model standing in the cube, and the derivation's 600 lines of 11 rays each,
// starting at cell centres and running along the axes.
struct ModelScan {
    Engine engine;
    std::shared_ptr<Mesh> mesh = Mesh::Sphere(20, 15);
    GameObject* model = nullptr;
    std::vector<Ray> rays;

    ModelScan() {
        model = GameObject::Create("Treasure");
        model->transform()->position({5, 4, 5});
        model->transform()->localScale({8, 8, 8});
        model->AddComponent<MeshCollider>()->sharedMesh(mesh);
        auto line = [&](int axis, Vector3 start, float step) {
            for (int a = 0; a < 11; ++a) {
                Vector3 cell = start;
                cell[axis] += a * step;
                Vector3 dir;
                dir[axis] = step;
                rays.emplace_back(cell + Vector3{0.5f, 0.5f, 0.5f}, dir);
            }
        };
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 0; i < 10; ++i)
                for (int j = 0; j < 10; ++j) {
                    Vector3 fwd, back;
                    int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    fwd[u] = back[u] = static_cast<float>(i);
                    fwd[v] = back[v] = static_cast<float>(j);
                    fwd[axis] = -1;
                    back[axis] = 10;
                    line(axis, fwd, 1);
                    line(axis, back, -1);
                }
    }
};

void BM_ModelScan6600_Tree(benchmark::State& state) {
    ModelScan scan;
    RaycastHit hit;
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& r : scan.rays)
            hits += Physics::Raycast(r, hit);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["rays"] = static_cast<double>(scan.rays.size());
}
BENCHMARK(BM_ModelScan6600_Tree)->Unit(benchmark::kMicrosecond);

void BM_ModelScan6600_BruteForce(benchmark::State& state) {
    ModelScan scan;
    // Every triangle in world space once, then every ray against every triangle.
    struct Tri {
        Vector3 a, e1, e2;
    };
    std::vector<Tri> tris;
    const Matrix4x4& m = scan.model->transform()->localToWorldMatrix();
    const auto& v = scan.mesh->vertices;
    for (size_t k = 0; k + 2 < scan.mesh->triangles.size(); k += 3) {
        Vector3 a = m.MultiplyPoint3x4(v[scan.mesh->triangles[k]]);
        Vector3 b = m.MultiplyPoint3x4(v[scan.mesh->triangles[k + 1]]);
        Vector3 c = m.MultiplyPoint3x4(v[scan.mesh->triangles[k + 2]]);
        tris.push_back({a, b - a, c - a});
    }
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& r : scan.rays) {
            float best = Physics::Infinity, t, u, w;
            for (const Tri& tri : tris) {
                if (Geometry::RayTriangle(r.origin, r.direction, tri.a, tri.e1, tri.e2, best, t, u,
                                          w))
                    best = t;
            }
            hits += best < Physics::Infinity;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["triangles"] = static_cast<double>(tris.size());
}
BENCHMARK(BM_ModelScan6600_BruteForce)->Unit(benchmark::kMicrosecond);

}  // namespace
