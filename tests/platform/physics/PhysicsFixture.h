/*
 * Places colliders for the physics tests in one call each. Every helper creates a game object,
 * sets its transform, adds the collider and hands back a plain pointer, which is valid only as
 * long as that object lives.
 */
#pragma once
// A headless engine with helpers that place colliders, and the puzzle's cube of unit voxels.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace physicstest {

using namespace platform;

// Compares each axis on its own, so the tolerance is not a limit on the distance between the
// points, and a failure names the axis.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class PhysicsTest : public testsupport::EngineTest {
  protected:
    // The values are local: under a parent they are relative to it, without one they are world
    // values.
    BoxCollider* Box(Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one(),
                     Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Box", parent);
        go->transform()->localPosition(position);
        go->transform()->localEulerAngles(euler);
        go->transform()->localScale(scale);
        return go->AddComponent<BoxCollider>();
    }
    SphereCollider* Ball(Vector3 position, float radius) {
        GameObject* go = GameObject::Create("Ball");
        go->transform()->position(position);
        auto* s = go->AddComponent<SphereCollider>();
        s->radius(radius);
        return s;
    }
    MeshCollider* MeshObject(std::shared_ptr<Mesh> mesh, Vector3 position = {}, Vector3 euler = {},
                             Vector3 scale = Vector3::one()) {
        GameObject* go = GameObject::Create("Model");
        go->transform()->position(position);
        go->transform()->eulerAngles(euler);
        go->transform()->localScale(scale);
        auto* m = go->AddComponent<MeshCollider>();
        // The mesh is shared, not copied here, so a test that keeps its own pointer can edit it
        // afterwards.
        m->sharedMesh(std::move(mesh));
        return m;
    }
    // n x n x n unit boxes filling [0, n]^3 under one container, x outermost, as the cube is
    // built.
    std::vector<BoxCollider*> Grid(int n, Transform* container = nullptr) {
        // Box (x, y, z) ends up at index x * n * n + y * n + z: for n = 6, (1, 2, 3) is number 51,
        // centred on (1.5, 2.5, 3.5).
        std::vector<BoxCollider*> boxes;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                for (int z = 0; z < n; ++z)
                    boxes.push_back(
                        Box({x + 0.5f, y + 0.5f, z + 0.5f}, {}, Vector3::one(), container));
        return boxes;
    }
};

}  // namespace physicstest
