#pragma once
// The sculptor's panels: solutions, the progress markers of a series with the coin count, the
// step-complete panel and its exit button, the menu, and the coin reward.
#include <array>
#include <vector>

#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform
namespace framework {
class TextProvider;
}

namespace game {

class TreasureSolutionButton;
class UiController;
class UiLifeController;
class VoxelDestructionController;

class UiSculptorController : public platform::Component, public ImportsUser {
  public:
    static constexpr int SCULPTOR_NUM_STEPS = 3;
    static constexpr const char* TEXT_SCULPTED = "SculptorStepComplete";
    static constexpr const char* TEXT_WRONG = "SculptorStepFailed";

    platform::Ref<UiController> uiController;
    platform::Ref<platform::GameObject> menuPanel;
    platform::Ref<platform::GameObject> solutionsPanel;
    platform::Ref<platform::GameObject> stepCompletePanel;
    // the step panel's title: well sculpted, or the wrong picture picked
    platform::Ref<framework::TextProvider> textStepCompleteTitle;
    platform::Ref<platform::GameObject> exitSculptor;
    // the step panel's next button: beside the exit when it shows, else in the middle
    platform::Ref<platform::RectTransform> buttonNext;
    float buttonNextBesideExitX = 0.0f;
    platform::Ref<platform::GameObject> sculptorProgressPanel;
    std::array<platform::Ref<platform::GameObject>, SCULPTOR_NUM_STEPS> sculptorProgressSteps;
    platform::Ref<VoxelDestructionController> voxelDestructionController;
    platform::Ref<UiLifeController> uiMenuLifeController;
    platform::Ref<platform::GameObject> panelReward;
    platform::Ref<platform::GameObject> containerRewardCoins;
    platform::Ref<platform::Text> textRewardCoins;
    platform::Ref<platform::Text> textNumCoins;

    // Shows "x" and the amount and adds the coins; nothing for 0 coins or less.
    void ShowRewardCoins(int numberOfCoins);
    void HideRewardCoins();
    // Marker i shows while i < the sculptor's completed steps (0 to 3), beside the coin count.
    void ShowSculptorProgress(bool show, platform::Component* interfaceSculptor);
    void ShowSculptorMenu(bool show);
    void ShowSolutions(bool show);
    void ShowStepComplete(bool show);
    void ShowExit(bool show);
    TreasureSolutionButton* GetSolutionButton(int index) const;
    // The first index i with order[i] == position; 0 when there is none.
    static int GetIndexAtOrderedPosition(const std::vector<int>& order, int position);

    // buttons
    void OnMenuResume();
    void OnMenuExitToWorld();
    void OnShop();
    void OnButtonNext();
    void OnButtonExit();
};

}  // namespace game
