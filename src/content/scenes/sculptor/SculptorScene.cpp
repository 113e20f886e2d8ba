// The sculptor's scene ("Sculptor"): the same stage as a level, in white plaster in a calm
// studio; its puzzles spend no hammer uses and reveal the treasure in colour.
#include "content/app/ApplicationObject.h"
#include "content/scenes/level/LevelAssets.h"
#include "content/scenes/level/LevelScene.h"
#include "content/treasures/TreasureTemplates.h"
#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/InterfaceSculptor.h"
#include "game/shell/UiController.h"
#include "game/shell/UiSculptorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"

namespace content {
using namespace platform;

namespace {

void BuildSculptorScene() {
    // Opened on its own (a developer's --scene), the scene brings the application object along;
    // in the game it is there already.
    CreateApplicationObject()->GetComponent<game::RubblexApp>()->EnsureInitialized();
    VoxelStage stage = BuildVoxelStage(BuildSculptorSurroundings(), PlasterVoxelTemplate());
    game::VoxelDestructionController* vdc = stage.puzzle;
    game::UiController* ui = stage.ui;
    vdc->materialPlasterHit = PlasterHitMaterial();
    if (game::UiSculptorController* sculptor = ui->uiSculptorController.Get())
        sculptor->voxelDestructionController = vdc;
    vdc->solutionsContainer = ui->transform()->Find("SculptorSolutionsPanel/Solutions");

    auto* controller = vdc->gameObject()->AddComponent<game::InterfaceSculptor>();
    controller->uiController = ui;
    controller->voxelDestructionController = vdc;
    controller->mainCanvas = stage.canvas;
    controller->materialPlaster = PlasterMaterial();
    // Revealed, a treasure shows its palette colours like the treasure models themselves.
    controller->materialOriginal = TreasureTemplates::PaletteMaterial();
    BindSceneImports();
}

SceneRegistration registration(framework::Scenes::SCULPTOR, &BuildSculptorScene);

}  // namespace
}  // namespace content
