// The level scene of a world ("Level_00" for the first world): the stone cube on a pedestal in
// the world's landscape, the orbit camera around it, a light, the reward coins' thrower and the
// level's UI: items bar, menu button, solutions along the bottom, the level-complete, menu and
// key reward panels.
#include <string>

#include "content/app/ApplicationObject.h"
#include "content/scenes/level/CoinCounterAnchor.h"
#include "content/scenes/level/LevelAssets.h"
#include "content/scenes/level/LevelScene.h"
#include "content/ui/CommonUi.h"
#include "framework/app/Scenes.h"
#include "game/map/CameraController.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/CameraShake.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/InterfaceLevel.h"
#include "game/shell/UiController.h"
#include "game/shell/UiItemsController.h"
#include "game/shell/UiLevelController.h"
#include "game/shell/UiLifeController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content {
using namespace platform;

VoxelStage BuildVoxelStage(const SceneLook& look, const Template& voxelTemplate) {
    RenderSettings::ambientLight(look.ambient);

    // camera: a rig orbits the cube; the camera inside it shakes
    GameObject* target = GameObject::Create("CameraTarget");
    target->transform()->position({0, 4.5f, 0});
    GameObject* rig = GameObject::Create("CameraRig");
    rig->transform()->rotation(Quaternion::Euler(24, 35, 0));
    auto* orbit = rig->AddComponent<game::CameraController>();
    orbit->target = target->transform();
    orbit->distance = 44.0f;
    orbit->distanceMin = 44.0f;
    orbit->distanceMax = 44.0f;
    orbit->yMinLimit = 5.0f;
    orbit->yMaxLimit = 45.0f;
    GameObject* cameraObject = GameObject::Create("Main Camera", rig->transform());
    cameraObject->tag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor(look.sky);
    camera->fieldOfView(40.0f);
    camera->farClipPlane(200.0f);
    auto* shake = rig->AddComponent<game::CameraShake>();
    shake->transformCamera = cameraObject->transform();

    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->transform()->rotation(Quaternion::Euler(50, -30, 0));
    lightObject->AddComponent<Light>()->color(look.light);

    // the cube: the container turns, the block group holds the treasure and the stone
    GameObject* container = GameObject::Create("BlockGroupContainer");
    GameObject* group = GameObject::Create("BlockGroup", container->transform());
    GameObject* boomBox = GameObject::Create("BoomBox", group->transform());
    GameObject* world = GameObject::Create("World");

    GameObject* puzzle = GameObject::Create("Puzzle");
    auto* vdc = puzzle->AddComponent<game::VoxelDestructionController>();
    vdc->transformBoomBox = boomBox->transform();
    vdc->transformBlockGroup = group->transform();
    vdc->transformBlockGroupContainer = container->transform();
    vdc->transformWorld = world->transform();
    vdc->voxelTemplate = voxelTemplate;
    vdc->coinThrowerTemplate = CoinThrowerTemplate();
    vdc->cam = camera;
    vdc->cameraController = orbit;
    vdc->cameraShake = shake;
    vdc->treasureSolutionTemplate = SolutionButtonTemplate();
    GameObject* explosion = Instantiate(SolutionExplosionTemplate());
    explosion->transform()->position({0, 5, 0});
    vdc->solutionExplosion = explosion;

    // the common UI; the coins fly into the items bar's coin counter
    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* ui = uiObject->GetComponent<game::UiController>();
    vdc->uiController = ui;
    GameObject* counter = GameObject::Create("CoinCounter");
    auto* anchor = counter->AddComponent<CoinCounterAnchor>();
    anchor->camera = camera;
    if (Transform* icon = uiObject->transform()->Find("ItemsBar/Coin"))
        anchor->target = icon->gameObject()->GetComponent<RectTransform>();
    vdc->coinCounterTransform = counter->transform();
    return {vdc, ui, uiObject->GetComponent<Canvas>()};
}

void BuildLevelScene(int worldIndex) {
    VoxelStage stage = BuildVoxelStage(BuildLevelSurroundings(worldIndex), StoneVoxelTemplate());
    game::VoxelDestructionController* vdc = stage.puzzle;
    game::UiController* ui = stage.ui;
    if (game::UiLevelController* level = ui->uiLevelController.Get())
        level->voxelDestructionController = vdc;
    vdc->solutionsContainer = ui->transform()->Find("SolutionsPanel/Solutions");

    auto* controller = vdc->gameObject()->AddComponent<game::InterfaceLevel>();
    controller->uiController = ui;
    controller->voxelDestructionController = vdc;
    controller->mainCanvas = stage.canvas;
    BindSceneImports();
}

namespace {
// One level scene per world of the catalogue: "Level_00" ... "Level_05".
struct LevelScenes {
    LevelScenes() {
        for (int w = 0; w < 6; ++w)
            SceneManager::RegisterScene(framework::Scenes::GetLevelSceneName(w),
                                        [w] { BuildLevelScene(w); });
    }
} levelScenes;
}  // namespace

}  // namespace content
