#pragma once
// The level's own panels: the menu, the solution buttons, the level-complete panel with the next
// button (titled by the pick's result), and the key reward.
#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}
namespace framework {
class TextProvider;
}

namespace game {

class TreasureSolutionButton;
class UiController;
class UiLifeController;
class VoxelDestructionController;

class UiLevelController : public platform::Component, public ImportsUser {
  public:
    static constexpr const char* TEXT_FOUND = "LevelComplete";
    static constexpr const char* TEXT_WRONG = "LevelFailed";

    platform::Ref<UiController> uiController;
    platform::Ref<platform::GameObject> menuPanel;
    platform::Ref<platform::GameObject> solutionsPanel;
    platform::Ref<platform::GameObject> levelCompletePanel;
    // the panel's title: the treasure found, or the wrong one picked
    platform::Ref<framework::TextProvider> textLevelCompleteTitle;
    platform::Ref<VoxelDestructionController> voxelDestructionController;
    platform::Ref<platform::Text> textMenuLevelName;
    platform::Ref<UiLifeController> uiMenuLifeController;
    platform::Ref<platform::GameObject> panelReward;
    platform::Ref<platform::GameObject> containerRewardKey;

    void ShowRewardKey();
    void ShowSolutions(bool show);
    void ShowLevelComplete(bool show);
    void ShowLevelMenu(bool show);
    // The button at child position `index` of the solutions container (after shuffling).
    TreasureSolutionButton* GetSolutionButton(int index) const;

    void OnMenuResume();
    void OnMenuExitToWorld();
    void OnButtonNext();
};

}  // namespace game
