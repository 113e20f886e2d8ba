// The intro ("Intro"): the first world's map under the start panel. Play starts the timeline:
// the medieval gate rises and every level shows its treasure, the wizard arrives and gets his
// wand, his magic turns the treasures to stone, and the first world's map opens.
#include "content/app/ApplicationObject.h"
#include "content/scenes/start/IntroLandscape.h"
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
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;

namespace {

void BuildIntroScene() {
    GameObject* cameraObject = BuildIntroCameraAndLight();
    GameObject* world = GameObject::Create("World");
    IntroMap* map = BuildIntroMap(world->transform());
    // These points serve both the landscape and the timeline, so moving one here moves the level
    // ground and the animation together.
    const Vector3 gateAt(0, 0, 15), wizardFrom(-14, 0, -4), wizardTo(-3, 0, -8),
        wandFrom(6, 1.2f, -6);
    std::vector<Vector3> path = IntroPath();
    // The gate comes first on the path, so the ground also stays level between it and the first
    // spot at z = 10.
    path.insert(path.begin(), gateAt);
    // The second polyline covers the wizard's walk and the wand's start. The walk's middle key
    // (-8, 0, -6) lies only about 0.2 off that line, well within the level strip of 4 units on
    // each side.
    BuildIntroLandscape(world->transform(), {path, {wizardFrom, wizardTo, wandFrom}});
    GameObject* gate = BuildIntroGate(world->transform(), gateAt);
    Wizard wizard = BuildWizard(world->transform());
    // The wizard and the wand start at the first keys of their moves, so neither jumps when its
    // move begins.
    wizard.figure->transform()->localPosition(wizardFrom);
    wizard.wand->transform()->localPosition(wandFrom);
    GameObject* magic = GameObject::Create("Magic", world->transform());
    magic->transform()->localPosition({0, 2, -2});
    magic->transform()->localScale({16, 4, 36});
    magic->AddComponent<MeshRenderer>(Mesh::Sphere(),
                                      std::make_shared<Material>(Color(0.70f, 0.45f, 1.0f, 0.35f)));
    magic->AddComponent<game::HiddenWithReducedMotion>();
    // This is also the first key of the camera's move, so the view behind the start panel runs on
    // smoothly into the timeline.
    cameraObject->transform()->position({0, 26, -40});
    cameraObject->transform()->LookAt(Vector3(0, 0, 2));

    // the common UI: the start panel waits for play
    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* ui = uiObject->GetComponent<game::UiController>();
    // the story on a plate of its own: it reads over the bright landscape
    Text* storyText = UiPlateText("Story", uiObject->transform(), At(0.5f, 0, {0, 160}, {980, 240}),
                                  "IntroStory", 52, look::CREAM);
    // The text's parent is its plate; switching that on and off takes the text with it.
    Transform* story = storyText->transform()->parent();
    story->gameObject()->SetActive(false);

    // the timeline and the objects its events activate
    GameObject* timelineObject = GameObject::Create("Timeline");
    GameObject* gotWand = GameObject::Create("OnWizardGotWand", timelineObject->transform());
    gotWand->AddComponent<game::TimelineEventOnWizardGotWand>();
    GameObject* magicEvent = GameObject::Create("OnWizardMagic", timelineObject->transform());
    auto* onMagic = magicEvent->AddComponent<game::TimelineEventOnWizardMagic>();
    // The magic and gate events both need the map built above, and the magic one also needs the
    // marker that replaces each treasure.
    onMagic->worldController = map;
    onMagic->levelMarkerTemplate = StoneMarkerTemplate();
    GameObject* gateEvent =
        GameObject::Create("OnMedievalGateCreated", timelineObject->transform());
    gateEvent->AddComponent<game::TimelineEventOnMedievalGateCreated>()->worldController = map;
    GameObject* finish = GameObject::Create("OnFinishTimeline", timelineObject->transform());
    finish->AddComponent<game::TimelineEventOnFinishTimeline>();
    // The events start switched off, because the timeline sets each one going by activating its
    // object at its time.
    for (GameObject* event : {gotWand, magicEvent, gateEvent, finish})
        event->SetActive(false);

    auto asset = std::make_shared<TimelineAsset>("Intro");
    Vector3 look(0, 0, 2);
    // Times are in seconds, and steps that depend on each other meet exactly. The wizard walks
    // from 2.0 to 4.5, the wand flies from 4.5 to 5.5, and gotWand follows at 5.5. The wand ends
    // at wizardTo + wizard.hand, about (-1.57, 2.2, -8.22), which fits the hand only while the
    // figure is neither turned nor scaled and shares the wand's parent. The treasures change at
    // 6.8, while the haze is up from 6.5 to 7.6. The camera's second move starts where its first
    // ended, and finish comes at 10.0 as it stops.
    asset->Activate(0.0f, story->gameObject())
        .Move(0.0f, 3.0f, cameraObject, {{0, 26, -40}, {0, 18, -30}}, EaseType::EaseInOutSine, look)
        .Activate(0.8f, gate)
        .Activate(0.9f, gateEvent)
        .Move(2.0f, 2.5f, wizard.figure, {wizardFrom, {-8, 0, -6}, wizardTo}, EaseType::EaseOutSine)
        .Move(4.5f, 1.0f, wizard.wand, {wandFrom, {2, 4, -7}, wizardTo + wizard.hand},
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
    // The gate and the haze stay hidden until their Activate steps at 0.8 and 6.5.
    gate->SetActive(false);
    magic->SetActive(false);

    timelineObject->SetActive(false);  // play starts it
    auto* controller = GameObject::Create("InterfaceIntro")->AddComponent<game::InterfaceIntro>();
    controller->uiController = ui;
    // The controller holds the switched-off timeline object, which has to be activated for the
    // sequence to run.
    controller->timeline = timelineObject;
    controller->mainCanvas = uiObject->GetComponent<Canvas>();
    // the map shows its treasures until the magic
    map->ShowAllTreasuresInIntro();
    BindSceneImports();
}

// The constructor of this namespace-scope object hands over the scene's name and its builder;
// nothing else here refers to BuildIntroScene.
SceneRegistration registration(framework::Scenes::INTRO, &BuildIntroScene);

}  // namespace
}  // namespace content
