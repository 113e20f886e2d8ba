/*
 * Lays five treasure spots along a curve, joins them with path stones, swaps the treasures for
 * markers and back, and sets up the camera, sky and lights. SpotPosition is the one source of the
 * curve: IntroPath and BuildIntroMap both read it, so the spots agree with whatever is laid out
 * along that path. BuildIntroMap fills treasures with holder objects; AllTreasuresToStoneInIntro
 * hides these and fills markers, and ShowAllTreasuresInIntro destroys the markers and shows the
 * holders again, so the map has to be built before either is of use.
 */
#include "content/scenes/start/IntroMap.h"

#include <cmath>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Resources.h"

namespace content {
using namespace platform;

namespace {
// BuildIntroMap reads one name per spot, so this list needs at least SPOTS entries.
constexpr const char* TREASURES[] = {"crown", "goblet", "sword", "shield", "bell"};
constexpr int SPOTS = 5;

Vector3 SpotPosition(int i) {
    // a gentle S-curve from the gate towards the camera
    float t = static_cast<float>(i) / (SPOTS - 1);
    // With t from 0 to 1, z runs from 10 down to -10 while x swings out and back: spot 0 is at (0,
    // 0, 10), spot 2 at about (6, 0, 0) and spot 4 at about (0.25, 0, -10).
    return {std::sin(t * 3.1f) * 6.0f, 0.0f, 10.0f - t * 20.0f};
}
}  // namespace

std::vector<Vector3> IntroPath() {
    std::vector<Vector3> path;
    for (int i = 0; i < SPOTS; ++i)
        path.push_back(SpotPosition(i));
    return path;
}

GameObject* Block(const std::string& name, Transform* parent, Vector3 position, Vector3 scale,
                  Color color, std::shared_ptr<Mesh> mesh) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(position);
    go->transform()->localScale(scale);
    // Each block gets a material of its own, so recolouring one leaves the others as they are.
    go->AddComponent<MeshRenderer>(mesh ? mesh : Mesh::Cube(), std::make_shared<Material>(color));
    return go;
}

void IntroMap::ShowAllTreasuresInIntro() {
    // With no markers yet this loop does nothing, so the call also serves to set the map's first
    // state.
    for (auto& marker : markers)
        if (GameObject* go = marker.Get())
            Destroy(go);
    markers.clear();
    for (auto& treasure : treasures)
        if (GameObject* go = treasure.Get())
            go->SetActive(true);
}

void IntroMap::AllTreasuresToStoneInIntro(const Template& levelMarkerTemplate) {
    markers.clear();
    for (auto& treasure : treasures) {
        GameObject* go = treasure.Get();
        if (!go)
            continue;
        // The holder is switched off, not destroyed, so that ShowAllTreasuresInIntro can bring it
        // back.
        go->SetActive(false);
        if (levelMarkerTemplate) {
            // The marker goes under the spot, beside the holder and at its local position; as a
            // child of the switched-off holder it would be hidden too. With an empty template the
            // treasures are just hidden.
            GameObject* marker = Instantiate(levelMarkerTemplate, go->transform()->parent());
            marker->transform()->localPosition(go->transform()->localPosition());
            markers.emplace_back(marker);
        }
    }
}

Template StoneMarkerTemplate() {
    return {"StoneMarker", [](GameObject& go) {
                // Only the size is set here; the place comes from AllTreasuresToStoneInIntro,
                // which copies the holder's position.
                go.transform()->localScale({1.8f, 1.8f, 1.8f});
                go.AddComponent<MeshRenderer>(
                    Mesh::Cube(), std::make_shared<Material>(Color(0.55f, 0.54f, 0.52f)));
            }};
}

IntroMap* BuildIntroMap(Transform* parent) {
    GameObject* root = GameObject::Create("Map", parent);
    auto* map = root->AddComponent<IntroMap>();
    for (int i = 0; i < SPOTS; ++i) {
        Vector3 p = SpotPosition(i);
        GameObject* spot = GameObject::Create("Level" + std::to_string(i), root->transform());
        spot->transform()->localPosition(p);
        Block("Pedestal", spot->transform(), {0, -0.05f, 0}, {2.6f, 0.2f, 2.6f},
              Color(0.78f, 0.70f, 0.52f));
        // The holder is what gets shown and hidden, so a model and a placeholder behave alike, and
        // the model's small scale stays on the child and off the marker.
        GameObject* holder = GameObject::Create("Treasure", spot->transform());
        holder->transform()->localPosition({0, 1.0f, 0});
        std::string path = std::string("Models/Worlds/Medieval/treasures/") + TREASURES[i];
        if (const Template* model = Resources::LoadTemplate(path)) {
            GameObject* treasure = Instantiate(*model, holder->transform());
            treasure->transform()->localScale({0.22f, 0.22f, 0.22f});
            treasure->transform()->localPosition({0, 0.2f, 0});
        } else {
            Block("Placeholder", holder->transform(), {0, 0.4f, 0}, {1.2f, 1.2f, 1.2f},
                  Color(1.0f, 0.8f, 0.2f), Mesh::Sphere());
        }
        map->treasures.emplace_back(holder);
        // the path's stones towards the next spot
        if (i + 1 < SPOTS) {
            Vector3 q = SpotPosition(i + 1);
            // Three stones at a quarter, a half and three quarters of the way: between spots 0 and
            // 1 they lie at z = 8.75, 7.5 and 6.25. They hang under the root because p and q are
            // in its coordinates.
            for (int k = 1; k < 4; ++k) {
                Vector3 s = p + (q - p) * (k / 4.0f);
                Block("PathStone", root->transform(), {s.x, -0.05f, s.z}, {0.9f, 0.1f, 0.9f},
                      Color(0.86f, 0.80f, 0.62f));
            }
        }
    }
    return map;
}

namespace {
// A quad far in front of the camera, carried with it: the sky's gradient, unlit, from the zenith
// colour at the top of the screen to the horizon's a little above the screen's middle.
void AddSky(GameObject* cameraObject, Color zenith, Color horizon, float distance) {
    auto mesh = std::make_shared<Mesh>();
    const float h = distance * 0.6f, w = distance * 0.6f;
    // At distance 190 the rows are at 114, 85.5, 9.5 and -114. The zenith colour is flat between
    // the first two, the blend lies between the middle two, and the horizon colour fills the rest.
    const float ys[] = {h, distance * 0.45f, distance * 0.05f, -h};
    const Color colours[] = {zenith, zenith, horizon, horizon};
    for (int r = 0; r < 4; ++r)
        for (float x : {-w, w}) {
            mesh->vertices.push_back({x, ys[r], distance});
            mesh->normals.push_back({0, 0, -1});
            mesh->colors.push_back(Color32(colours[r]));
        }
    for (uint32_t r = 0; r < 3; ++r) {
        // Every row added two vertices, left then right, so a and b are the upper edge of a band
        // and c and d the lower one; four rows make three bands.
        const uint32_t a = 2 * r, b = a + 1, c = a + 2, d = a + 3;
        mesh->triangles.insert(mesh->triangles.end(), {a, b, d, a, d, c});
    }
    auto material = std::make_shared<Material>(Color::white());
    // Unlit, so the sun and the ambient light don't tint the gradient.
    material->lit(false);
    GameObject* sky = GameObject::Create("Sky", cameraObject->transform());
    sky->AddComponent<MeshRenderer>(mesh, material);
}
}  // namespace

GameObject* BuildIntroCameraAndLight(Color zenith, Color horizon) {
    RenderSettings::ambientLight(Color(0.45f, 0.47f, 0.52f));
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor(Color(0.55f, 0.78f, 0.95f));
    camera->fieldOfView(50.0f);
    camera->farClipPlane(200.0f);
    // The sky's distance must stay below the far clip plane of 200, or the sky would be cut away.
    AddSky(cameraObject, zenith, horizon, 190.0f);
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->rotation(Quaternion::Euler(50, -30, 0));
    sun->AddComponent<Light>()->color(Color(1.0f, 0.97f, 0.9f));
    return cameraObject;
}

}  // namespace content
