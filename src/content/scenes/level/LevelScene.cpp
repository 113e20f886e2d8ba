// The level scene of a world ("Level_00" for the first world): the stone cube on a pedestal,
// the orbit camera around it, a light, and the level's UI: items bar, menu button, solutions
// along the bottom, the level-complete and menu panels.
#include <string>

#include "content/scenes/level/LevelAssets.h"
#include "content/scenes/level/LevelScene.h"
#include "content/ui/CommonUi.h"
#include "game/map/CameraController.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/CameraShake.h"
#include "game/puzzle/InterfaceLevel.h"
#include "game/puzzle/UiItemsController.h"
#include "game/puzzle/UiLevelController.h"
#include "game/puzzle/UiLifeController.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/UiController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

namespace content {
using namespace platform;

namespace {
const Color SKY{0.55f, 0.78f, 0.95f};
}  // namespace

void BuildLevelScene(int worldIndex) {
    (void)worldIndex;  // every world's level scene has the same arrangement
    RenderSettings::ambientLight(Color(0.45f, 0.47f, 0.52f));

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
    camera->backgroundColor(SKY);
    camera->fieldOfView(40.0f);
    camera->farClipPlane(200.0f);
    auto* shake = rig->AddComponent<game::CameraShake>();
    shake->transformCamera = cameraObject->transform();

    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->transform()->rotation(Quaternion::Euler(50, -30, 0));
    lightObject->AddComponent<Light>()->color(Color(1.0f, 0.97f, 0.9f));

    // a grassy pedestal under the cube
    GameObject* pedestal = GameObject::Create("Pedestal");
    pedestal->transform()->position({0, -0.5f, 0});
    pedestal->transform()->localScale({14, 1, 14});
    auto grass = std::make_shared<Material>(Color(0.42f, 0.72f, 0.33f));
    pedestal->AddComponent<MeshRenderer>(Mesh::Cube(), grass);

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
    vdc->voxelTemplate = StoneVoxelTemplate();
    vdc->cam = camera;
    vdc->cameraController = orbit;
    vdc->cameraShake = shake;
    vdc->treasureSolutionTemplate = SolutionButtonTemplate();
    GameObject* explosion = Instantiate(SolutionExplosionTemplate());
    explosion->transform()->position({0, 5, 0});
    vdc->solutionExplosion = explosion;

    // the common UI; the level's panels get the puzzle
    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* ui = uiObject->GetComponent<game::UiController>();
    game::UiLevelController* level = ui->uiLevelController.Get();
    level->voxelDestructionController = vdc;
    vdc->uiController = ui;
    vdc->solutionsContainer = uiObject->transform()->Find("SolutionsPanel/Solutions");

    auto* controller = puzzle->AddComponent<game::InterfaceLevel>();
    controller->uiController = ui;
    controller->voxelDestructionController = vdc;
    controller->mainCanvas = uiObject->GetComponent<Canvas>();
}

namespace {
SceneRegistration registration("Level_00", [] { BuildLevelScene(0); });
}

}  // namespace content
