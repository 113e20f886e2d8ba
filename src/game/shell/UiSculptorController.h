#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game {

class UiController;

// The sculptor's panels: solutions, progress through a series, the step-complete panel and its
// exit button, the menu, and the coin reward.
class UiSculptorController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> solutionsPanel;
    platform::Ref<platform::GameObject> progressPanel;
    platform::Ref<platform::GameObject> stepCompletePanel;
    platform::Ref<platform::GameObject> exitButton;
    platform::Ref<platform::GameObject> menuPanel;
    platform::Ref<platform::GameObject> rewardPanel;
    platform::Ref<platform::Text> textReward;

    void ShowSculptorSolutions(bool show);
    void ShowSculptorProgress(bool show, platform::Component* interfaceSculptor);
    void ShowStepComplete(bool show);
    void ShowExitButton(bool show);
    void ShowSculptorMenu(bool show);
    void ShowReward(int numberOfCoins);
    void HideReward();
};

}  // namespace game
