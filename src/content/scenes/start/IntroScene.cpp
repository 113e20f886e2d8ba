// The intro ("Intro"): the first world's map under the start panel. Play starts the timeline:
// the medieval gate rises and every level shows its treasure, the wizard arrives and gets his
// wand, his magic turns the treasures to stone, and the first world's map opens.
#include "content/scenes/start/IntroMap.h"
#include "content/ui/CommonUi.h"
#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "framework/app/Scenes.h"
#include "game/shell/InterfaceIntro.h"
#include "game/shell/TimelineEvents.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/timeline/Timeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;

namespace {

GameObject* Part(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                 Vector3 position, Vector3 scale, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(position);
    go->transform()->localScale(scale);
    go->AddComponent<MeshRenderer>(std::move(mesh), std::make_shared<Material>(color));
    return go;
}

GameObject* BuildGate(Transform* parent) {
    const Color stone(0.62f, 0.60f, 0.58f);
    GameObject* gate = GameObject::Create("MedievalGate", parent);
    gate->transform()->localPosition({0, 0, 15});
    Part("TowerLeft", gate->transform(), Mesh::Cube(), {-3.2f, 3, 0}, {2, 6, 2}, stone);
    Part("TowerRight", gate->transform(), Mesh::Cube(), {3.2f, 3, 0}, {2, 6, 2}, stone);
    Part("Arch", gate->transform(), Mesh::Cube(), {0, 5.3f, 0}, {4.6f, 1.4f, 1.6f}, stone);
    Part("Door", gate->transform(), Mesh::Cube(), {0, 2.2f, 0.2f}, {4.4f, 4.4f, 0.6f},
         Color(0.45f, 0.30f, 0.16f));
    return gate;
}

GameObject* BuildWizard(Transform* parent, GameObject** wand, GameObject** magic) {
    const Color robe(0.35f, 0.20f, 0.55f);
    GameObject* wizard = GameObject::Create("Wizard", parent);
    Part("Robe", wizard->transform(), Mesh::Cylinder(), {0, 1.5f, 0}, {1.6f, 0.75f, 1.6f}, robe);
    Part("Head", wizard->transform(), Mesh::Sphere(), {0, 3.4f, 0}, {1.1f, 1.1f, 1.1f},
         Color(0.96f, 0.82f, 0.68f));
    Part("Beard", wizard->transform(), Mesh::Sphere(), {0, 3.0f, -0.4f}, {0.9f, 0.8f, 0.5f},
         Color(0.92f, 0.92f, 0.95f));
    Part("Hat", wizard->transform(), Mesh::Cylinder(), {0, 4.4f, 0}, {1.3f, 0.5f, 1.3f}, robe);
    Part("HatTop", wizard->transform(), Mesh::Cylinder(), {0, 5.2f, 0}, {0.6f, 0.4f, 0.6f}, robe);
    *wand = Part("Wand", parent, Mesh::Cube(), {6, 0.3f, -6}, {0.15f, 2.2f, 0.15f},
                 Color(0.35f, 0.22f, 0.1f));
    Part("Star", (*wand)->transform(), Mesh::Sphere(), {0, 0.55f, 0}, {2.4f, 0.25f, 2.4f},
         look::GOLD);
    *magic = Part("Magic", parent, Mesh::Sphere(), {0, 2, -2}, {16, 4, 36},
                  Color(0.70f, 0.45f, 1.0f, 0.35f));
    (*magic)->AddComponent<game::HiddenWithReducedMotion>();
    return wizard;
}

void BuildIntroScene() {
    GameObject* cameraObject = BuildIntroCameraAndLight();
    GameObject* world = GameObject::Create("World");
    IntroMap* map = BuildIntroMap(world->transform());
    GameObject* gate = BuildGate(world->transform());
    GameObject *wand = nullptr, *magic = nullptr;
    GameObject* wizard = BuildWizard(world->transform(), &wand, &magic);
    wizard->transform()->localPosition({-14, 0, -4});
    cameraObject->transform()->position({0, 26, -40});
    cameraObject->transform()->LookAt(Vector3(0, 0, 2));

    // the common UI: the start panel waits for play
    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* ui = uiObject->GetComponent<game::UiController>();
    // the story on a plate of its own: it reads over the bright landscape
    Text* storyText = UiPlateText("Story", uiObject->transform(), At(0.5f, 0, {0, 160}, {980, 240}),
                                  "IntroStory", 52, look::CREAM);
    Transform* story = storyText->transform()->parent();
    story->gameObject()->SetActive(false);

    // the timeline and the objects its events activate
    GameObject* timelineObject = GameObject::Create("Timeline");
    GameObject* gotWand = GameObject::Create("OnWizardGotWand", timelineObject->transform());
    gotWand->AddComponent<game::TimelineEventOnWizardGotWand>();
    GameObject* magicEvent = GameObject::Create("OnWizardMagic", timelineObject->transform());
    auto* onMagic = magicEvent->AddComponent<game::TimelineEventOnWizardMagic>();
    onMagic->worldController = map;
    onMagic->levelMarkerTemplate = StoneMarkerTemplate();
    GameObject* gateEvent =
        GameObject::Create("OnMedievalGateCreated", timelineObject->transform());
    gateEvent->AddComponent<game::TimelineEventOnMedievalGateCreated>()->worldController = map;
    GameObject* finish = GameObject::Create("OnFinishTimeline", timelineObject->transform());
    finish->AddComponent<game::TimelineEventOnFinishTimeline>();
    for (GameObject* event : {gotWand, magicEvent, gateEvent, finish})
        event->SetActive(false);

    auto asset = std::make_shared<TimelineAsset>("Intro");
    Vector3 look(0, 0, 2);
    asset->Activate(0.0f, story->gameObject())
        .Move(0.0f, 3.0f, cameraObject, {{0, 26, -40}, {0, 18, -30}}, EaseType::EaseInOutSine, look)
        .Activate(0.8f, gate)
        .Activate(0.9f, gateEvent)
        .Move(2.0f, 2.5f, wizard, {{-14, 0, -4}, {-8, 0, -6}, {-3, 0, -8}}, EaseType::EaseOutSine)
        .Move(4.5f, 1.0f, wand, {{6, 0.3f, -6}, {2, 3, -7}, {-1.6f, 2.6f, -8.2f}},
              EaseType::EaseInOutSine)
        .Activate(5.5f, gotWand)
        .Activate(6.5f, magic)
        .Activate(6.8f, magicEvent)
        .Deactivate(7.6f, magic)
        .Move(8.0f, 2.0f, cameraObject, {{0, 18, -30}, {0, 30, -44}}, EaseType::EaseInOutSine, look)
        .Deactivate(9.5f, story->gameObject())
        .Activate(10.0f, finish);
    auto* director = timelineObject->AddComponent<PlayableDirector>();
    director->playableAsset(asset);
    gate->SetActive(false);
    magic->SetActive(false);

    timelineObject->SetActive(false);  // play starts it
    auto* controller = GameObject::Create("InterfaceIntro")->AddComponent<game::InterfaceIntro>();
    controller->uiController = ui;
    controller->timeline = timelineObject;
    controller->mainCanvas = uiObject->GetComponent<Canvas>();
    // the map shows its treasures until the magic
    map->ShowAllTreasuresInIntro();
}

SceneRegistration registration(framework::Scenes::INTRO, &BuildIntroScene);

}  // namespace
}  // namespace content
