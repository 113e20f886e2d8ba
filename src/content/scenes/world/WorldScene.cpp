// The world scenes ("World_00" … "World_05"): a world's map read from its map file, standing on
// the world's voxel landscape, the player's figure, the camera riding its track beside the map,
// and the common UI.
#include <algorithm>
#include <map>
#include <string>

#include "content/app/ApplicationObject.h"
#include "content/scenes/world/Landscape.h"
#include "content/scenes/world/MapTemplates.h"
#include "content/scenes/world/WorldScene.h"
#include "content/ui/CommonUi.h"
#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "framework/app/Scenes.h"
#include "game/map/DialogBubble.h"
#include "game/map/MapGraph.h"
#include "game/map/MapNodeGate.h"
#include "game/map/MapNodeLevel.h"
#include "game/map/PlayerController.h"
#include "game/map/WorldController.h"
#include "game/map/WorldMapFile.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/InterfaceWorld.h"
#include "game/shell/UiController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Render.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vcam/Vcam.h"

namespace content {
using namespace platform;

namespace {

// The colours that differ from world to world: `sky` becomes the camera's background, the other
// two go into the template of every gate on the map.
struct WorldLook {
    Color sky;
    Color32 gateStone, gateBanner;
};

// Maps each theme to fixed colours. The sky is given as floats from 0 to 1, stone and banner as
// bytes from 0 to 255 with full alpha. A new theme needs its own case here.
WorldLook LookOf(WorldTheme theme) {
    switch (theme) {
        case WorldTheme::Medieval:
            return {{0.56f, 0.80f, 0.97f}, {186, 180, 170, 255}, {60, 90, 200, 255}};
        case WorldTheme::Western:
            return {{0.98f, 0.80f, 0.56f}, {190, 120, 76, 255}, {210, 60, 40, 255}};
        case WorldTheme::Jungle:
            return {{0.62f, 0.88f, 0.80f}, {140, 150, 120, 255}, {240, 180, 40, 255}};
        case WorldTheme::City:
            return {{0.60f, 0.78f, 0.95f}, {200, 200, 210, 255}, {240, 90, 60, 255}};
        case WorldTheme::Pirate:
            return {{0.55f, 0.85f, 0.98f}, {150, 110, 70, 255}, {30, 30, 34, 255}};
        case WorldTheme::Polar:
            return {{0.70f, 0.84f, 0.98f}, {220, 236, 250, 255}, {60, 170, 220, 255}};
    }
    // Reached only for a value that matches no case; the caller then gets a WorldLook with default
    // members.
    return {};
}

// Loads one treasure model by its name in the map file, from the folder of the given world. A
// missing model is logged with its full path and replaced by an empty Template, so one bad name
// does not stop the rest of the map from being built.
Template Treasure(const std::string& world, const std::string& name) {
    std::string path = "Models/Worlds/" + world + "/treasures/" + name;
    if (const Template* t = Resources::LoadTemplate(path))
        return *t;
    Log::Error("world " + world + ": the treasure model \"" + path + "\" is missing");
    return {};
}

// The map's node objects in the order the scene relies on: the start gate, the levels, the
// steps, the final gate.
game::MapGraph* BuildMap(const std::string& world, const game::WorldMapData& data,
                         const WorldLook& look) {
    GameObject* mapObject = GameObject::Create("Map");
    auto* map = mapObject->AddComponent<game::MapGraph>();
    // Pointers into `data.nodes`, so that sorting leaves the caller's data in file order. They
    // hold only as long as that vector is not changed.
    std::vector<const game::WorldMapNode*> nodes;
    for (const auto& n : data.nodes)
        nodes.push_back(&n);
    // A negative result from CompareMapNodes puts `a` first; nodes that compare equal keep their
    // order in the file. The objects are created in this order below, which is what gives the
    // map's children their order.
    std::stable_sort(nodes.begin(), nodes.end(), [](auto* a, auto* b) {
        return game::MapGraph::CompareMapNodes(a->name, b->name) < 0;
    });
    // Edges name their ends, so each node is kept under its name until the edges are joined. If
    // two nodes share a name, both objects exist but the later one in the sorted order takes the
    // entry.
    std::map<std::string, game::MapNode*> byName;
    for (const game::WorldMapNode* n : nodes) {
        GameObject* go = GameObject::Create(n->name, mapObject->transform());
        go->transform()->position(n->position);
        game::MapNode* node = nullptr;
        switch (n->kind) {
            case game::WorldMapNode::Kind::Gate: {
                auto* gate = go->AddComponent<game::MapNodeGate>();
                // The name alone decides which gate is the start; a gate of any other name gets
                // false.
                gate->isStart = n->name == game::MapGraph::NODE_NAME_START;
                gate->gateTemplate = GateTemplate(look.gateStone, look.gateBanner);
                // The arch stands across the path's end, its opening toward the camera.
                gate->gateOffset = {0, 0, 7};
                node = gate;
                break;
            }
            case game::WorldMapNode::Kind::Level: {
                auto* level = go->AddComponent<game::MapNodeLevel>();
                // The real treasure and the decoys below come from the same world folder, and each
                // missing one is logged separately.
                level->treasureTemplate = Treasure(world, n->treasure);
                for (const std::string& decoy : n->decoys)
                    level->fakeTreasureTemplates.push_back(Treasure(world, decoy));
                level->hasKey = n->hasKey;
                // The number is cast as it stands, so the map data's orientation values must keep
                // to the numbering of TreasureOrientation.
                level->treasureOrientation = static_cast<game::TreasureOrientation>(n->orientation);
                node = level;
                break;
            }
            case game::WorldMapNode::Kind::Step:
                node = go->AddComponent<game::MapNodeStep>();
                break;
        }
        byName[n->name] = node;
    }
    // Joined only after the loop over the nodes, as an edge may name any two of them. Both names
    // must belong to nodes of the map: operator[] yields a null pointer for a name it does not
    // hold.
    for (const auto& [a, b] : data.edges)
        map->edges.push_back({byName[a], byName[b]});
    return map;
}

// A map file that does not read leaves a world with nothing on it to tap: the screen says so in
// the player's language, with the file, line and fault under it.
void ShowUnreadableMap(Transform* canvas, const std::string& error) {
    // A centred plate of 960 by 560. Its two texts share the height: the message gets 560 - 220 -
    // 40 = 300 and the detail 560 - 30 - 360 = 170, which leaves a gap of 20 between them.
    Image* plate =
        UiImage("MapUnreadable", canvas, At(0.5f, 0.5f, {0, 0}, {960, 560}), look::PANEL_SOLID);
    // The plate is there to be read only, so it does not take the taps that land on it.
    plate->raycastTarget = false;
    plate->transform()->SetAsFirstSibling();  // under the HUD and the menus
    Text* message = UiLocalText("Message", plate->transform(), Fill(40, 220, 40, 40),
                                "MapUnreadable", 44, Color::white());
    // Translations differ in length, so the size may shrink from 44 down to 24 to fit the box.
    message->resizeTextForBestFit = true;
    message->resizeTextMinSize = 24;
    message->resizeTextMaxSize = 44;
    // The parser's error is shown as it is, not looked up as a localised text; it may shrink
    // further, to 16, since its length is not known beforehand.
    Text* detail =
        UiText("Detail", plate->transform(), Fill(40, 30, 40, 360), error, 28, look::CREAM);
    detail->resizeTextForBestFit = true;
    detail->resizeTextMinSize = 16;
    detail->resizeTextMaxSize = 28;
}

// Builds the whole scene for one world index. The objects are made first and wired together at the
// end, because the InterfaceWorld component takes pointers to the camera, map, track, player and
// UI.
void BuildWorldScene(int worldIndex) {
    std::string world = ApplicationImports().worlds.InternalName(worldIndex);
    WorldTheme theme = ThemeOfWorld(worldIndex);
    WorldLook look = LookOf(theme);
    game::WorldMapParseResult file = game::LoadWorldMap(world);
    // Stays empty when the file does not read. The landscape and the map are still built from it,
    // so the code below needs no separate path for that case.
    game::WorldMapData data;
    if (file.map)
        data = *file.map;
    else
        Log::Error(file.error);
    // A differing name is only a warning: the treasure paths go on using `world`, the name that
    // belongs to the index.
    if (file.map && data.worldName != world)
        Log::Warning("Maps/" + world + ": the map names the world '" + data.worldName + "'");

    RenderSettings::ambientLight(Color(0.50f, 0.52f, 0.58f));
    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->transform()->rotation(Quaternion::Euler(55, -35, 0));
    lightObject->AddComponent<Light>()->color(Color(1.0f, 0.96f, 0.88f));

    // The main camera gets no position or angle here; the pitch and the track are set on the
    // DollyCam object below.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag(Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor(look.sky);
    camera->fieldOfView(WORLD_CAMERA_FIELD_OF_VIEW);
    camera->farClipPlane(600.0f);
    cameraObject->AddComponent<CameraBrain>();

    GameObject* landscape = GameObject::Create("Landscape");
    BuildLandscape(theme, data, landscape->transform());
    game::MapGraph* map = BuildMap(world, data, look);

    // The camera's track; InterfaceWorld lays its two waypoints beside the gates.
    GameObject* trackObject = GameObject::Create("DollyTrack");
    auto* track = trackObject->AddComponent<SmoothPath>();
    // Two starting points one unit apart, at the height the camera keeps above the map.
    track->waypoints({{0, 81, -60}, {1, 81, -60}});
    GameObject* dollyObject = GameObject::Create("DollyCam");
    // From 81 up at a pitch of 48 degrees, the middle of the view meets height 0 about 81 / tan
    // 48° ≈ 73 units ahead of the camera.
    dollyObject->transform()->rotation(Quaternion::Euler(WORLD_CAMERA_PITCH, 0, 0));
    auto* vcam = dollyObject->AddComponent<VirtualCamera>();
    auto* dolly = dollyObject->AddComponent<TrackedDolly>();
    dolly->path(track);
    dolly->damping(0.35f);

    game::PlayerController* player = CreateMapPlayer();

    // The UiController and the Canvas are both fetched from the root of this instance, so the
    // template must carry them there and not on a child.
    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* ui = uiObject->GetComponent<game::UiController>();

    GameObject* controllerObject = GameObject::Create("InterfaceWorld");
    auto* worldController = controllerObject->AddComponent<game::WorldController>();
    worldController->mapGraph = map;
    auto* controller = controllerObject->AddComponent<game::InterfaceWorld>();
    controller->cam = camera;
    controller->playerController = player;
    controller->levelVoxelTemplate = LevelMarkerTemplate();
    controller->uiController = ui;
    controller->dollyCam = vcam;
    controller->dollyPath = track;
    controller->worldController = worldController;
    controller->mainCanvas = uiObject->GetComponent<Canvas>();
    // The controller is told of the failure as well as the player; the plate hangs under the
    // common UI's root, so it needs that instance to exist.
    if (!file.map) {
        controller->mapUnreadable = true;
        ShowUnreadableMap(uiObject->transform(), file.error);
    }
    // Comes last, when every object of the scene has been created and wired.
    BindSceneImports();
}

// Objects at namespace scope, so the scenes are registered during static initialisation, while the
// building waits in the lambda. The index in each lambda picks both the world's name and its
// theme, so it must agree with the number in the scene's name.
SceneRegistration world0("World_00", [] { BuildWorldScene(0); });
SceneRegistration world1("World_01", [] { BuildWorldScene(1); });
SceneRegistration world2("World_02", [] { BuildWorldScene(2); });
SceneRegistration world3("World_03", [] { BuildWorldScene(3); });
SceneRegistration world4("World_04", [] { BuildWorldScene(4); });
SceneRegistration world5("World_05", [] { BuildWorldScene(5); });

}  // namespace
}  // namespace content
