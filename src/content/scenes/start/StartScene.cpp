// The start scene ("Start"): the application object with the long-lived services, under a cover
// with the game's name. Its controller sends the player on once the start-up has run: to the
// consent screen while consent is needed, to the intro on the first run, else to the world map
// where the player left off.
#include "content/app/ApplicationObject.h"
#include "content/ui/CommonUiParts.h"
#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "framework/app/Scenes.h"
#include "framework/app/StartCoverController.h"
#include "game/progress/RubblexApp.h"
#include "game/shell/InterfaceStart.h"
#include "platform/app/Options.h"
#include "platform/app/Runner.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
using namespace platform;

namespace {

void BuildStartScene() {
    GameObject* appObject = CreateApplicationObject();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->AddComponent<Camera>()->backgroundColor(look::APP);

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();

    // the cover: the game's colour, its icon and its name
    Image* cover = UiImage("StartCover", canvasObject->transform(), Fill(), look::APP);
    cover->enabled(false);  // the application shows it when it is made
    ui::Icon("Icon", cover->transform(), At(0.5f, 0.5f, {0, 330}, {420, 420}), APP_ICON,
             look::GOLD);
    UiText("Title", cover->transform(), At(0.5f, 0.5f, {0, -40}, {1000, 260}), "Rubblex", 180,
           look::GOLD);
    auto* coverController = cover->gameObject()->AddComponent<framework::StartCoverController>();
    coverController->imageCover = cover;
    if (auto* app = appObject->GetComponent<game::RubblexApp>()) {
        app->startCover = coverController;
        if (app->IsInitialized())
            cover->enabled(true);  // a later visit: shown until the controller hides it
    }

    auto* controller = GameObject::Create("InterfaceStart")->AddComponent<game::InterfaceStart>();
    controller->mainCanvas = canvas;
    BindSceneImports();
}

SceneRegistration registration(framework::Scenes::START, &BuildStartScene);

// A scene opened directly (--scene) finds the application object and its services there, as
// it would after the start scene.
StartHookRegistration appForOpenedScenes([](const Options& options, std::string&) {
    if (options.Has("scene"))
        CreateApplicationObject();
    return std::optional<std::string>();
});

}  // namespace
}  // namespace content
