// The universe scene ("Universe"): the six worlds as floating voxel islands joined by bridges,
// climbing the screen in a zigzag, with the world nodes at the islands' near edges and a step
// on every bridge. Worlds not yet reached turn to plaster.
#include <cmath>
#include <string>

#include "content/app/ApplicationObject.h"
#include "content/scenes/world/Landscape.h"
#include "content/scenes/world/LandscapeProps.h"
#include "content/scenes/world/MapTemplates.h"
#include "content/scenes/world/UniverseIslands.h"
#include "content/scenes/world/VoxelShapes.h"
#include "content/ui/CommonUi.h"
#include "framework/app/Scenes.h"
#include "game/map/DialogBubble.h"
#include "game/map/MapGraph.h"
#include "game/map/MapNodeWorld.h"
#include "game/map/PlayerController.h"
#include "game/map/WorldController.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/InterfaceUniverse.h"
#include "game/shell/UiController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Render.h"
#include "platform/ui/Canvas.h"

namespace content {
using namespace platform;

namespace {
// Islands and nodes are counted by this, bridges and steps by one less. A further world also needs
// a theme from ThemeOfWorld and room in the camera's view.
constexpr int WORLDS = 6;
constexpr int ISLAND = 15;  // half the island's side, voxels

// Even worlds stand on the left and odd ones on the right, each 37 further in z than the last.
// Between the two columns 26 units stay free: the edges are at x = -13 and x = 13.
Vector3 IslandCentre(int k) {
    return {k % 2 == 0 ? -28.0f : 28.0f, 0, 14.0f + k * 37.0f};
}
// The world's node: the island's near edge, toward the camera.
Vector3 NodePosition(int k) {
    // Eleven units in front of the centre: world 0 has its centre at z = 14 and its node at z = 3.
    // Bridges and map nodes both use this point, so they stay together when it moves.
    return IslandCentre(k) + Vector3(0, 0, -ISLAND + 4);
}

struct IslandLook {
    Color32 top, side;
};
// The switch has no default, so a compiler can warn when a theme is added without colours. The
// empty look after it only serves values outside the enum.
IslandLook IslandOf(WorldTheme t) {
    switch (t) {
        case WorldTheme::Medieval:
            return {{104, 178, 76, 255}, {132, 96, 62, 255}};
        case WorldTheme::Western:
            return {{226, 160, 98, 255}, {186, 110, 66, 255}};
        case WorldTheme::Jungle:
            return {{62, 146, 64, 255}, {110, 80, 50, 255}};
        case WorldTheme::City:
            return {{110, 112, 122, 255}, {90, 90, 96, 255}};
        case WorldTheme::Pirate:
            return {{238, 214, 150, 255}, {206, 176, 112, 255}};
        case WorldTheme::Polar:
            return {{238, 244, 250, 255}, {190, 210, 232, 255}};
    }
    return {};
}

}  // namespace

// Builds the island around the origin and then moves the whole object into place, so the prop
// coordinates below are relative to the island's centre. The mesh's colours go into `atlas`; the
// caller gives `material` its texture after the last mesh is built.
GameObject* UniverseIsland(int k, Transform* parent, ColourAtlas& atlas,
                           const std::shared_ptr<Material>& material) {
    WorldTheme theme = ThemeOfWorld(k);
    IslandLook look = IslandOf(theme);
    VoxelSet v;
    for (int x = -ISLAND; x < ISLAND; ++x)
        for (int z = -ISLAND; z < ISLAND; ++z) {
            // Distance of the voxel's centre from the island's middle, as a share of the half
            // side: about 0 in the middle, 1 at the middle of an edge and up to 1.37 in a corner.
            float r = std::hypot(x + 0.5f, z + 0.5f) / ISLAND;
            // Drops only outermost cells that are also far from the middle, which rounds the
            // corners and leaves the straight edges whole.
            if (r > 1.05f && (std::abs(x) > ISLAND - 2 || std::abs(z) > ISLAND - 2))
                continue;
            // The underside tapers: a column is 13 voxels deep in the middle, 3 at r = 1.05 and 2
            // in the farthest corner kept. There the product is slightly negative and the cast
            // cuts it to 0, so the + 2 keeps every column solid.
            int depth = static_cast<int>(10 * (1.2f - r)) + 2;
            for (int y = -depth; y < 0; ++y)
                v.Set(x, y, z, Vary(y == -1 ? look.top : look.side, HashCell(x, y, z), 10));
            // Hashes with k in place of y, so the shading of the top differs from island to
            // island. The layer fills y from -1 to 0, which puts the ground at y = 0, where the
            // props stand.
            v.Set(x, -1, z, Vary(look.top, HashCell(x, k, z), 10));
        }
    switch (theme) {
        case WorldTheme::Medieval:
            House(v, -10, 0, 0, 3);
            Oak(v, 6, 0, 4, 7);
            Oak(v, 10, 0, -4, 12);
            WindMill(v, -2, 0, 9);
            break;
        case WorldTheme::Western:
            Saloon(v, -11, 0, 2, 1);
            Cactus(v, 7, 0, 0, 5);
            Cactus(v, 9, 0, 8, 2);
            Rock(v, 3, 0, 10, 4);
            break;
        case WorldTheme::Jungle:
            // A stepped pyramid: each level is two voxels high and two narrower on every side,
            // from 16x14 at the foot to 4x2 at the top, 8 voxels up.
            for (int s = 0; s < 4; ++s)
                v.Box(-8 + s * 2, s * 2, 0 + s * 2, 8 - s * 2, s * 2 + 2, 14 - s * 2,
                      Color32(150, 160, 130, 255));
            JungleTree(v, -10, 0, -4, 9);
            Palm(v, 10, 0, -2, 3);
            break;
        case WorldTheme::City:
            Building(v, -13, 0, 0, 11);
            Building(v, 2, 0, 2, 40);
            LampPost(v, -2, 0, -6);
            break;
        case WorldTheme::Pirate:
            Palm(v, -8, 0, 2, 5);
            Palm(v, 8, 0, 6, 2);
            v.Box(-2, 0, 4, 4, 3, 8, Color32(130, 84, 44, 255));  // a chest
            v.Box(-2, 3, 4, 4, 4, 8, Color32(240, 200, 50, 255));
            break;
        case WorldTheme::Polar:
            Igloo(v, -6, 0, 4);
            Pine(v, 9, 0, 2, 1);
            Snowman(v, 4, 0, -6);
            break;
    }
    GameObject* go = GameObject::Create("World " + std::to_string(k), parent);
    go->transform()->position(IslandCentre(k));
    GameObject* model = GameObject::Create("Model", go->transform());
    model->AddComponent<MeshRenderer>(v.BuildMesh(1.0f, {0, 0, 0}, -1000, 1000, &atlas), material);
    return go;
}

std::shared_ptr<Material> IslandPlaster() {
    auto plaster = std::make_shared<Material>(Color(0.70f, 0.69f, 0.67f));
    plaster->name = "Plaster";
    return plaster;
}

namespace {

// Lays planks from world k's node to the next one's, so k + 1 must be a world too. The voxels are
// in world coordinates, and the object therefore stays at the origin, unlike an island.
GameObject* Bridge(int k, Transform* parent, ColourAtlas& atlas,
                   const std::shared_ptr<Material>& material) {
    Vector3 a = NodePosition(k), b = NodePosition(k + 1);
    VoxelSet v;
    // One sample for about each unit of length: neighbouring nodes are 67.1 apart, so n is 67. The
    // nodes' distance in x keeps n above zero for the division below.
    int n = static_cast<int>(Vector3::Distance(a, b));
    for (int i = 0; i <= n; ++i) {
        Vector3 p = a + (b - a) * (i / static_cast<float>(n));
        int x = static_cast<int>(std::floor(p.x)), z = static_cast<int>(std::floor(p.z));
        // Each sample stamps a 5x5 patch, and the patches overlap, so the slanting deck has no
        // holes. At y = -1 its top is level with the islands' ground.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dz = -2; dz <= 2; ++dz)
                v.Set(x + dx, -1, z + dz, Vary(Color32(160, 110, 66, 255), HashCell(x, i, dz), 12));
        // A pair of posts at every fourth sample, one voxel outside the deck's edge on either
        // side.
        if (i % 4 == 0)
            for (int side : {-3, 3})
                v.Set(x + side, 0, z, Color32(120, 80, 48, 255));
    }
    GameObject* go = GameObject::Create("Bridge " + std::to_string(k), parent);
    go->AddComponent<MeshRenderer>(v.BuildMesh(1.0f, {0, 0, 0}, -1000, 1000, &atlas), material);
    return go;
}

void BuildUniverseScene() {
    CreateApplicationObject();
    RenderSettings::ambientLight(Color(0.5f, 0.52f, 0.6f));
    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->transform()->rotation(Quaternion::Euler(55, -35, 0));
    lightObject->AddComponent<Light>()->color(Color(1.0f, 0.96f, 0.9f));

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag(Camera::MAIN_CAMERA_TAG);
    // Pitched down 57 degrees from a height of 178, the line of sight meets the ground near z =
    // 68. The islands reach from z = -1 to z = 214, so moving them means setting the camera again.
    cameraObject->transform()->SetPositionAndRotation({0, 178, -48}, Quaternion::Euler(57, 0, 0));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor(Color(0.20f, 0.30f, 0.62f));
    camera->fieldOfView(60.0f);
    // The farthest stars are about 510 units from the camera, so the far plane has to stay beyond
    // that.
    camera->farClipPlane(800.0f);

    // Stars far below the islands.
    VoxelSet stars;
    for (int i = 0; i < 260; ++i) {
        // The hash depends only on i, so the sky is the same at each visit. Different bits give x,
        // z and colour; two stars may share a cell, so 260 is an upper limit.
        uint32_t h = HashCell(i, 7, 3);
        // The remainder is cast to int before the subtraction, because an unsigned value below 80
        // would wrap to a huge number.
        stars.Set(static_cast<int>(h % 160) - 80, 0, static_cast<int>((h >> 8) % 200) - 10,
                  (h >> 16) % 3 ? Color32(255, 255, 240, 255) : Color32(255, 220, 150, 255));
    }
    auto starLight = std::make_shared<Material>(Color::white());
    // Unlit, so the stars keep their own colours whatever the sun and ambient light are.
    starLight->lit(false);
    GameObject* starField = GameObject::Create("Stars");
    starField->transform()->position({0, -120, 40});
    starField->AddComponent<MeshRenderer>(stars.BuildMesh(1.6f, {0, 0, 0}, -1000, 1000), starLight);

    // One atlas collects the colours of all islands and bridges, which lets them share a single
    // material.
    ColourAtlas atlas;
    auto material = std::make_shared<Material>(Color::white());
    material->name = "Universe";
    GameObject* worlds = GameObject::Create("Worlds");
    for (int k = 0; k < WORLDS; ++k)
        UniverseIsland(k, worlds->transform(), atlas, material);
    GameObject* bridges = GameObject::Create("Bridges");
    for (int k = 0; k + 1 < WORLDS; ++k)
        Bridge(k, bridges->transform(), atlas, material);
    // Must come after the last island and bridge, since each BuildMesh call is given the atlas and
    // may still add colours to it.
    material->mainTexture(atlas.Texture());
    std::shared_ptr<Material> plaster = IslandPlaster();

    // The map: World 0, Step 0, World 1, … in child order; a step on every bridge.
    GameObject* mapObject = GameObject::Create("UniverseMap");
    auto* map = mapObject->AddComponent<game::MapGraph>();
    std::vector<game::MapNode*> worldNodes, stepNodes;
    for (int k = 0; k < WORLDS; ++k) {
        // These nodes carry the same names as the islands under "Worlds", so look them up below
        // their own parent, not by name alone.
        GameObject* w = GameObject::Create("World " + std::to_string(k), mapObject->transform());
        w->transform()->position(NodePosition(k));
        worldNodes.push_back(w->AddComponent<game::MapNodeWorld>());
        if (k + 1 < WORLDS) {
            GameObject* s = GameObject::Create("Step " + std::to_string(k), mapObject->transform());
            // Halfway along the bridge: between nodes at (-28, 0, 3) and (28, 0, 40) the step is
            // at (0, 0, 21.5).
            s->transform()->position((NodePosition(k) + NodePosition(k + 1)) * 0.5f);
            stepNodes.push_back(s->AddComponent<game::MapNodeStep>());
        }
    }
    // Chains the nodes as World k, Step k, World k + 1, ten edges in all. No edge joins two worlds
    // directly, so the way between them leads over the step.
    for (int k = 0; k + 1 < WORLDS; ++k) {
        map->edges.push_back({worldNodes[k], stepNodes[k]});
        map->edges.push_back({stepNodes[k], worldNodes[k + 1]});
    }
    GameObject* listObject = GameObject::Create("WorldListController");
    auto* list = listObject->AddComponent<game::WorldListController>();
    list->mapGraph = map;

    game::PlayerController* player = CreateMapPlayer();

    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* ui = uiObject->GetComponent<game::UiController>();
    auto* controller =
        GameObject::Create("InterfaceUniverse")->AddComponent<game::InterfaceUniverse>();
    controller->playerController = player;
    controller->worldListController = list;
    controller->worldMarkerTemplate = WorldMarkerTemplate();
    controller->newWorldAvailableTemplate = NewWorldAvailableTemplate();
    controller->uiController = ui;
    controller->cam = camera;
    // All islands start with the coloured material; the plaster is only handed over here, together
    // with the parents of the islands and bridges.
    controller->materialPlaster = plaster;
    controller->transformWorlds = worlds->transform();
    controller->transformBridges = bridges->transform();
    controller->mainCanvas = uiObject->GetComponent<Canvas>();
    BindSceneImports();
}

// Constructing this object at program start registers the builder under the scene's name; nothing
// here calls BuildUniverseScene directly.
SceneRegistration registration(framework::Scenes::UNIVERSE, &BuildUniverseScene);

}  // namespace
}  // namespace content
