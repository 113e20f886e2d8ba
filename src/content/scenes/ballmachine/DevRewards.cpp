// Developer scene "DevRewards": the common UI as a world map shows it, over a plain field: the
// start panel with its gift box (the countdown while the daily reward is not due), and after
// its play button the map's own state with the map's gift box (shown while the reward is due).
#include "content/app/ApplicationObject.h"
#include "content/ui/CommonUi.h"
#include "framework/app/InterfaceScene.h"
#include "game/progress/RubblexApp.h"
#include "game/shell/UiController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {
using namespace platform;

class DevRewards : public framework::InterfaceScene, public game::ImportsUser {
  public:
    Ref<game::UiController> uiController;

  protected:
    void Start() override {
        game::UiController* ui = uiController.Get();
        if (!ui)
            return;
        Ref<game::UiController> self = ui;
        ui->InitializeStart([self] {
            if (game::UiController* u = self.Get())
                u->SetUiState(game::UiState::WorldDefault);
        });
        ui->SetUiState(game::UiState::WorldStart);
        Imports().app.OnSceneStarted(this);
    }
};

void BuildDevRewards() {
    CreateApplicationObject();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->AddComponent<Camera>()->backgroundColor(Color(0.42f, 0.72f, 0.33f));
    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* controller = GameObject::Create("DevRewards")->AddComponent<DevRewards>();
    controller->uiController = uiObject->GetComponent<game::UiController>();
    controller->mainCanvas = uiObject->GetComponent<Canvas>();
    BindSceneImports();
}

SceneRegistration registration("DevRewards", [] { BuildDevRewards(); });
}  // namespace
}  // namespace content
