// The ending ("End"): the first world's map with every treasure back, the camera rising over it
// and the "to be continued" text; it ends by loading the universe map.
#include "content/scenes/start/IntroMap.h"
#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "framework/app/Scenes.h"
#include "game/shell/InterfaceIntro.h"
#include "game/shell/TimelineEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/timeline/Timeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;

namespace {

void BuildEndScene() {
    GameObject* cameraObject = BuildIntroCameraAndLight();
    GameObject* world = GameObject::Create("World");
    IntroMap* map = BuildIntroMap(world->transform());
    // No markers exist on a freshly built map, so here the call just makes sure that the treasure
    // holders are active.
    map->ShowAllTreasuresInIntro();
    cameraObject->transform()->position({0, 14, -26});
    cameraObject->transform()->LookAt(Vector3(0, 0, 0));

    GameObject* canvasObject = UiObject("Canvas", nullptr, Fill());
    auto* canvas = canvasObject->AddComponent<Canvas>();
    Image* panel = UiImage("EndPanel", canvasObject->transform(),
                           At(0.5f, 0.5f, {0, 0}, {1000, 520}), look::PANEL);
    panel->raycastTarget = false;
    Text* text = UiLocalText("Continue", panel->transform(), Fill(30, 30, 30, 30), "EndContinue",
                             96, look::GOLD);
    // A translated text that is too long for the panel may shrink from 96 down to 40 instead of
    // running over its edge.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 40;
    text->resizeTextMaxSize = 96;
    // Hidden until the timeline activates it at 2.5 s, halfway through the camera's move.
    panel->gameObject()->SetActive(false);

    GameObject* timelineObject = GameObject::Create("Timeline");
    GameObject* finish = GameObject::Create("OnFinishEndTimeline", timelineObject->transform());
    finish->AddComponent<game::TimelineEventOnFinishEndTimeline>()->endPanel = panel->gameObject();
    // The object has to start inactive: its activation at 8.0 s is the signal that the timeline
    // gives, three seconds after the camera has stopped.
    finish->SetActive(false);
    auto asset = std::make_shared<TimelineAsset>("End");
    // The first camera key equals the position set above, so the picture does not jump when the
    // timeline starts. The fixed target (0, 0, 0) keeps the map in view while the camera climbs
    // from 14 to 32.
    asset
        ->Move(0.0f, 5.0f, cameraObject, {{0, 14, -26}, {10, 22, -20}, {0, 32, -14}},
               EaseType::EaseInOutSine, Vector3(0, 0, 0))
        .Activate(2.5f, panel->gameObject())
        .Activate(8.0f, finish);
    timelineObject->AddComponent<PlayableDirector>()->playableAsset(asset);

    // The controller gets just the canvas; the panel is reached through the finish event, which
    // holds its own reference to it.
    auto* controller = GameObject::Create("InterfaceEnd")->AddComponent<game::InterfaceEnd>();
    controller->mainCanvas = canvas;
}

SceneRegistration registration(framework::Scenes::END, &BuildEndScene);

}  // namespace
}  // namespace content
