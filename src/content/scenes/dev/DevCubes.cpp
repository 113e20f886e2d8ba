// Developer scene "DevCubes": the size of a puzzle cube (10 x 10 x 10 voxels) in lit cubes of
// warm stone grey with gently varied shades, seen from above one corner, so the renderer and its
// batching can be looked at and measured.
#include "content/scenes/dev/DevScenes.h"

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Render.h"

namespace content {

namespace {
constexpr int GRID = 10;
constexpr float CUBE_SIZE = 0.9f;  // a gap between neighbours shows the grid
}  // namespace

void BuildDevCubes() {
    using namespace platform;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor(Color(0.16f, 0.18f, 0.24f));
    cameraObject->transform()->position({13.0f, 15.0f, -21.0f});
    cameraObject->transform()->LookAt(Vector3::zero());

    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->transform()->rotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = lightObject->AddComponent<Light>();
    light->color(Color(1.0f, 0.96f, 0.88f));
    RenderSettings::ambientLight(Color(0.38f, 0.40f, 0.45f));

    // One mesh for all: the renderer draws them as one instanced batch.
    std::shared_ptr<Mesh> cube = Mesh::Cube();
    GameObject* grid = GameObject::Create("Cubes");
    const float half = (GRID - 1) * 0.5f;
    for (int x = 0; x < GRID; ++x) {
        for (int y = 0; y < GRID; ++y) {
            for (int z = 0; z < GRID; ++z) {
                GameObject* voxel = GameObject::Create("Cube", grid->transform());
                voxel->transform()->localPosition({x - half, y - half, z - half});
                voxel->transform()->localScale(Vector3::one() * CUBE_SIZE);
                auto* renderer = voxel->AddComponent<MeshRenderer>(cube);
                // Warm grey stone, a little lighter towards the top, each cube a shade off.
                unsigned h = static_cast<unsigned>(x * 73 + y * 151 + z * 283) * 2654435761u;
                float jitter = ((h >> 24) / 255.0f - 0.5f) * 0.08f;
                float shade = 0.56f + 0.10f * y / (GRID - 1) + jitter;
                renderer->material()->color(Color(shade + 0.05f, shade + 0.01f, shade - 0.04f));
            }
        }
    }
}

}  // namespace content
