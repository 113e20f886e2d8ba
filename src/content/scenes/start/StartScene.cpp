// The start scene ("Start"): the application object with the long-lived services under a cover
// with the game's name; once the start-up has run it sends the player on to the first world's
// next level.
#include "content/app/ApplicationObject.h"
#include "content/scenes/level/LevelHandOver.h"
#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
using namespace platform;

namespace {

class InterfaceStart : public framework::InterfaceScene {
  public:
    bool IsInterfaceStart() const override { return true; }

  protected:
    void Start() override {
        game::RubblexApp* app = game::RubblexApp::Instance();
        if (!app)
            return;
        app->EnsureInitialized();
        app->OnSceneStarted(this);
        int level = NextLevelToPlay(0);
        if (level < 0) {
            Log::Error("the first world has no levels to play");
            return;
        }
        if (auto error = HandOverLevel(0, level)) {
            Log::Error(*error);
            return;
        }
        game::RubblexApp::LoadRubblexScene(framework::Scenes::GetLevelSceneName(0));
    }
};

void BuildStartScene() {
    CreateApplicationObject();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->AddComponent<Camera>()->backgroundColor(look::APP);

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    UiText("Title", canvasObject->transform(), At(0.5f, 0.5f, {0, 120}, {1000, 260}), "Rubblex",
           180, look::GOLD);
    auto* controller = GameObject::Create("InterfaceStart")->AddComponent<InterfaceStart>();
    controller->mainCanvas = canvas;
}

SceneRegistration registration(framework::Scenes::START, &BuildStartScene);

}  // namespace
}  // namespace content
