// The level scene of a world ("Level_00" for the first world): the stone cube on a pedestal,
// the orbit camera around it, a light, and the level's UI: items bar, menu button, solutions
// along the bottom, the level-complete and menu panels.
#include <string>

#include "content/scenes/level/LevelAssets.h"
#include "content/scenes/level/LevelScene.h"
#include "content/scenes/level/UiBuilder.h"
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
const Color PANEL{0.10f, 0.16f, 0.28f, 0.78f};
const Color GOLD{1.0f, 0.80f, 0.18f};
const Color GREEN{0.30f, 0.75f, 0.35f};
const Color BLUE{0.20f, 0.55f, 0.90f};
const Color RED{0.88f, 0.30f, 0.28f};

struct LevelUi {
    game::UiController* ui;
    game::UiLevelController* level;
    Transform* solutionsContainer;
};

LevelUi BuildLevelUi(game::VoxelDestructionController* vdc) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Transform* root = canvasObject->transform();
    auto* ui = canvasObject->AddComponent<game::UiController>();
    auto* level = canvasObject->AddComponent<game::UiLevelController>();
    auto* items = canvasObject->AddComponent<game::UiItemsController>();
    ui->uiLevelController = level;
    ui->uiItemsController = items;
    level->uiController = ui;
    level->voxelDestructionController = vdc;
    items->uiController = ui;

    // items bar: the hammer in hand, the hammers in stock, the coins
    Anchors barAnchors{{0, 1}, {0, 1}, {0, 1}, {40, -60}, {700, 130}};
    Image* bar = UiImage("ItemsBar", root, barAnchors, PANEL);
    items->itemsPanel = bar->gameObject();
    UiImage("LifeBack", bar->transform(),
            Anchors{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {330, 56}},
            Color(0.05f, 0.05f, 0.08f));
    Image* life = UiImage("Life", bar->transform(),
                          Anchors{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {36, 0}, {318, 44}}, GREEN);
    life->type = Image::Type::Filled;
    life->fillMethod = Image::FillMethod::Horizontal;
    auto* lifeController = bar->gameObject()->AddComponent<game::UiLifeController>();
    lifeController->imageLife = life;
    Text* plus = UiText("Plus", bar->transform(),
                        Anchors{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {380, 0}, {40, 80}}, "+", 56,
                        Color::white());
    lifeController->plus = plus->gameObject();
    lifeController->textNumHammers = UiText(
        "Hammers", bar->transform(), Anchors{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {420, 0}, {70, 80}},
        "3", 56, Color::white());
    items->uiLifeController = lifeController;
    UiImage("Coin", bar->transform(), Anchors{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {510, 0}, {64, 64}},
            GOLD);
    items->textNumCoins = UiText("Coins", bar->transform(),
                                 Anchors{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {590, 0}, {110, 80}},
                                 "10", 56, GOLD, TextAnchor::MiddleLeft);

    // the menu button
    Ref<game::UiController> uiRef = ui;
    Button* menu =
        UiButton("MenuButton", root, Anchors{{1, 1}, {1, 1}, {1, 1}, {-40, -60}, {150, 130}}, "II",
                 BLUE, [uiRef] {
                     if (uiRef)
                         uiRef->OnMenu();
                 });
    ui->menuButton = menu->gameObject();

    // the solutions along the bottom
    Image* solutions = UiImage("SolutionsPanel", root,
                               Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 380}}, PANEL);
    level->solutionsPanel = solutions->gameObject();
    GameObject* container = UiObject("Solutions", solutions->transform(), Fill(20, 20, 20, 20));
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->cellSize = {300, 300};
    grid->spacing = {40, 0};
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;

    // the level-complete panel with the next button
    Image* complete = UiImage("LevelCompletePanel", root,
                              Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 300}}, PANEL);
    level->levelCompletePanel = complete->gameObject();
    Ref<game::UiLevelController> levelRef = level;
    UiButton("NextButton", complete->transform(),
             Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 170}}, "Next", GREEN,
             [levelRef] {
                 if (levelRef)
                     levelRef->OnButtonNext();
             });
    complete->gameObject()->SetActive(false);

    // the level menu
    Image* menuPanel =
        UiImage("LevelMenu", root,
                Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {840, 760}}, PANEL);
    level->menuPanel = menuPanel->gameObject();
    level->textMenuLevelName = UiText(
        "LevelName", menuPanel->transform(),
        Anchors{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {760, 110}}, "", 64, Color::white());
    UiButton("Resume", menuPanel->transform(),
             Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {560, 160}}, "Resume",
             GREEN, [levelRef] {
                 if (levelRef)
                     levelRef->OnMenuResume();
             });
    UiButton("Exit", menuPanel->transform(),
             Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -180}, {560, 160}}, "Exit", RED,
             [levelRef] {
                 if (levelRef)
                     levelRef->OnMenuExitToWorld();
             });
    menuPanel->gameObject()->SetActive(false);

    // the tutorial layer dims the screen while a tutorial shows
    Image* dim = UiImage("TutorialBackground", root, Fill(), Color(0, 0, 0, 0.5f));
    ui->imageTutorialBackground = dim;
    dim->gameObject()->SetActive(false);

    return {ui, level, container->transform()};
}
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

    LevelUi ui = BuildLevelUi(vdc);
    vdc->uiController = ui.ui;
    vdc->solutionsContainer = ui.solutionsContainer;

    auto* controller = puzzle->AddComponent<game::InterfaceLevel>();
    controller->uiController = ui.ui;
    controller->voxelDestructionController = vdc;
}

namespace {
SceneRegistration registration("Level_00", [] { BuildLevelScene(0); });
}

}  // namespace content
