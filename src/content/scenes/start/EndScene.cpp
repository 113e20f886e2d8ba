// The ending ("End"): the spell undone. Under a purple haze the treasures of the six worlds stand
// in stone around the player's figure, with the universe's islands still plaster behind; the
// haze lifts, and world by world the stone falls from its treasures and its island lights up in
// its colours. The closing text follows on its panel; the timeline ends by loading the universe
// map, and a tap after the first seconds skips to that end.
#include <cmath>
#include <string>

#include "content/app/ApplicationObject.h"
#include "content/scenes/start/EndTimeline.h"
#include "content/scenes/start/IntroMap.h"
#include "content/scenes/world/LandscapeProps.h"
#include "content/scenes/world/MapTemplates.h"
#include "content/scenes/world/UniverseIslands.h"
#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "framework/app/Scenes.h"
#include "game/shell/InterfaceIntro.h"
#include "game/shell/TimelineEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/timeline/Timeline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;

namespace {

constexpr int WORLDS = 6;
// two treasures of each world, in catalogue order, each freed from its stone with its world
constexpr const char* TREASURES[WORLDS][2] = {
    {"Medieval/treasures/crown", "Medieval/treasures/sword"},
    {"Western/treasures/hat", "Western/treasures/sheriff_star"},
    {"Jungle/treasures/toucan", "Jungle/treasures/pineapple"},
    {"City/treasures/car", "City/treasures/pizza"},
    {"Pirate/treasures/chest", "Pirate/treasures/anchor"},
    {"Polar/treasures/penguin", "Polar/treasures/snowman"},
};
using namespace end;

// The treasure's place on the ellipse around the figure: world k's pair side by side, the
// worlds going round from the front left.
Vector3 TreasurePlace(int k, int i) {
    const float a = 3.6f + (k * 2 + i) * (6.2832f / (WORLDS * 2));
    return {std::cos(a) * 7.0f, 0.0f, std::sin(a) * 4.6f};
}

// A grassy round hill with a few trees and flowers, the ground the figure stands on.
void BuildHill(Transform* parent) {
    VoxelSet v;
    const Color32 grass(104, 178, 76, 255), earth(132, 96, 62, 255);
    for (int x = -13; x <= 13; ++x)
        for (int z = -9; z <= 11; ++z) {
            const float r = std::hypot(x / 13.0f, z / 10.0f);
            if (r > 1.0f)
                continue;
            const int depth = 2 + static_cast<int>(5 * (1.0f - r));
            for (int y = -depth; y < -1; ++y)
                v.Set(x, y, z, Vary(earth, HashCell(x, y, z), 10));
            v.Set(x, -1, z, Vary(grass, HashCell(x, 1, z), 12));
        }
    Oak(v, -11, 0, 6, 3);
    Oak(v, 11, 0, 7, 8);
    GameObject* hill = GameObject::Create("Hill", parent);
    hill->transform()->localScale({0.75f, 0.75f, 0.75f});
    auto material = std::make_shared<Material>(Color::white());
    hill->AddComponent<MeshRenderer>(v.BuildMesh(1.0f, {-0.5f, 0, -0.5f}, -100, 100), material);
}

struct Freed {
    GameObject* stone;
    Vector3 stoneAt;
};

// One treasure on its pedestal, hidden in a stone block until the block falls away.
Freed BuildTreasure(Transform* parent, const std::string& path, Vector3 at) {
    GameObject* spot = GameObject::Create("Treasure " + path, parent);
    spot->transform()->localPosition(at);
    Block("Pedestal", spot->transform(), {0, 0.1f, 0}, {2.2f, 0.2f, 2.2f},
          Color(0.78f, 0.70f, 0.52f));
    if (const Template* model = Resources::LoadTemplate("Models/Worlds/" + path)) {
        GameObject* treasure = Instantiate(*model, spot->transform());
        treasure->transform()->localScale({0.2f, 0.2f, 0.2f});
        treasure->transform()->localPosition({0, 1.2f, 0});
    } else {  // a missing model leaves a gold ball, never a hole in the ring
        Block("Placeholder", spot->transform(), {0, 1.2f, 0}, {1.2f, 1.2f, 1.2f}, look::GOLD,
              Mesh::Sphere());
    }
    GameObject* stone = Block("Stone", spot->transform(), {0, 1.9f, 0}, {2.6f, 3.4f, 2.6f},
                              Color(0.55f, 0.54f, 0.52f));
    return {stone, spot->transform()->TransformPoint({0, 1.9f, 0})};
}

void BuildEndScene() {
    GameObject* cameraObject =
        BuildIntroCameraAndLight(Color(0.26f, 0.30f, 0.62f), Color(0.98f, 0.78f, 0.55f));
    const Vector3 look(0, 1.5f, 9);
    cameraObject->transform()->position({0, 13, -27});
    cameraObject->transform()->LookAt(look);

    GameObject* world = GameObject::Create("World");
    BuildHill(world->transform());
    GameObject* figure = Instantiate(CharacterTemplate(), world->transform());
    figure->name("Player");
    figure->transform()->localPosition({0, 0, 1.0f});
    figure->transform()->localScale({0.6f, 0.6f, 0.6f});
    figure->transform()->localRotation(Quaternion::Euler(0, 180, 0));

    // the universe behind: the six islands, plaster until their world is freed
    ColourAtlas atlas;
    auto coloured = std::make_shared<Material>(Color::white());
    std::shared_ptr<Material> plaster = IslandPlaster();
    GameObject* universe = GameObject::Create("Universe", world->transform());
    std::vector<MeshRenderer*> islands;
    for (int k = 0; k < WORLDS; ++k) {
        GameObject* island = UniverseIsland(k, universe->transform(), atlas, coloured);
        const bool upper = k >= 3;
        island->transform()->position(
            {(k % 3 - 1) * (upper ? 15.0f : 12.0f), upper ? 17.0f : 9.0f, upper ? 46.0f : 34.0f});
        island->transform()->localScale({0.3f, 0.3f, 0.3f});
        auto* renderer =
            island->transform()->Find("Model")->gameObject()->GetComponent<MeshRenderer>();
        renderer->material(plaster);
        islands.push_back(renderer);
    }
    coloured->mainTexture(atlas.Texture());

    std::vector<Freed> stones[WORLDS];
    for (int k = 0; k < WORLDS; ++k)
        for (int i = 0; i < 2; ++i)
            stones[k].push_back(
                BuildTreasure(world->transform(), TREASURES[k][i], TreasurePlace(k, i)));

    // the wizard's spell over everything until it lifts
    GameObject* spell = Block("Spell", world->transform(), {0, 2, 0}, {20, 9, 15},
                              Color(0.55f, 0.30f, 0.85f, 0.45f), Mesh::Sphere());
    spell->AddComponent<game::HiddenWithReducedMotion>();

    // the closing text on a solid panel, gold and cream on navy
    GameObject* canvasObject = UiObject("Canvas", nullptr, Fill());
    auto* canvas = canvasObject->AddComponent<Canvas>();
    Image* panel = UiImage("EndPanel", canvasObject->transform(),
                           At(0.5f, 0.0f, {0, 40}, {1000, 360}), look::PANEL_SOLID);
    panel->raycastTarget = false;
    Text* title = UiLocalText("Title", panel->transform(), At(0.5f, 1.0f, {0, -75}, {940, 110}),
                              "EndTitle", 64, look::GOLD);
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = 36;
    title->resizeTextMaxSize = 64;
    Text* closing = UiLocalText("Closing", panel->transform(), Fill(40, 25, 40, 140), "EndClosing",
                                40, look::CREAM);
    closing->resizeTextForBestFit = true;
    closing->resizeTextMinSize = 28;
    closing->resizeTextMaxSize = 40;
    panel->gameObject()->SetActive(false);

    GameObject* timelineObject = GameObject::Create("Timeline");
    GameObject* finish = GameObject::Create("OnFinishEndTimeline", timelineObject->transform());
    finish->AddComponent<game::TimelineEventOnFinishEndTimeline>()->endPanel = panel->gameObject();
    finish->SetActive(false);
    // a tap anywhere, once the first seconds are over, goes straight to the timeline's end
    Button* skip = UiButton("Skip", canvasObject->transform(), Fill(), "", Color(0, 0, 0, 0),
                            [finish] { finish->SetActive(true); });
    skip->gameObject()->SetActive(false);

    auto asset = std::make_shared<TimelineAsset>("End");
    asset
        ->Move(0.0f, 9.0f, cameraObject, {{0, 13, -27}, {0, 14, -29}, {0, 16, -31}},
               EaseType::EaseInOutSine, look)
        .Deactivate(SPELL_LIFTS, spell)
        .Activate(SKIPPABLE, skip->gameObject());
    for (int k = 0; k < WORLDS; ++k) {
        const float t = FIRST_WORLD + k;
        for (const Freed& f : stones[k])
            asset
                ->Move(
                    t, 0.7f, f.stone,
                    {f.stoneAt, f.stoneAt + Vector3(0, -0.4f, 0), f.stoneAt + Vector3(0, -4.5f, 0)},
                    EaseType::EaseInSine)
                .Deactivate(t + 0.7f, f.stone);
        MeshRenderer* island = islands[static_cast<size_t>(k)];
        asset->Call(t + 0.3f, [island, coloured] { island->material(coloured); });
    }
    asset->Activate(CLOSING_TEXT, panel->gameObject()).Activate(FINISH, finish);
    timelineObject->AddComponent<PlayableDirector>()->playableAsset(asset);

    auto* controller = GameObject::Create("InterfaceEnd")->AddComponent<game::InterfaceEnd>();
    controller->mainCanvas = canvas;
    BindSceneImports();
}

SceneRegistration registration(framework::Scenes::END, &BuildEndScene);

}  // namespace
}  // namespace content
