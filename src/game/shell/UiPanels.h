#pragma once
// The panels of the common UI that belong to scenes still to come (world and universe maps,
// sculptor, shop, ball machine): each controller owns its scene kind's panels and shows them as
// the state machine asks. The scenes fill their content.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace game {

class UiController;

// A scene kind's menu panel and play panel (world and universe maps, shop).
class UiScenePanels : public platform::Component {
  public:
    platform::Ref<platform::GameObject> menuPanel;
    platform::Ref<platform::GameObject> playPanel;
    platform::Ref<platform::Text> textMenuTitle;
    platform::Ref<platform::Text> textProgress;
    platform::Ref<platform::Transform> keysContainer;
    platform::Ref<platform::Text> textPlayName;
    platform::Ref<UiController> uiController;

    void ShowMenu(bool show);
    void ShowPlay(bool show);

  protected:
    // Fills the panel's values when it shows.
    virtual void FillMenu() {}
    virtual void FillPlay() {}
};

// The world map's menu (world name, progress, keys) and its play-level panel.
class UiWorldController : public UiScenePanels {
  protected:
    void FillMenu() override;
};

// The universe map's menu and its play-world panel.
class UiUniverseController : public UiScenePanels {};

// The shop's menu panel.
class UiShopController : public UiScenePanels {
  public:
    void ShowShopMenu(bool show) { ShowMenu(show); }
};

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

// The ball machine's start-reward and exit-reward panels and its coin display.
class UiBallMachineController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> startRewardPanel;
    platform::Ref<platform::GameObject> exitRewardPanel;
    platform::Ref<platform::Text> textReward;

    void ShowStartReward(bool show);
    void ShowExitReward(bool show);
    void ShowReward(int numberOfCoins);
};

// The daily reward's gift box, on the start panel and on the world map.
class UiBallmachineRewardController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> giftBox;
    void ShowGiftBox(bool show, bool withAnimationAndCountdown);
};

}  // namespace game

namespace platform {
class Image;
}

namespace game {

// One key slot of a keys panel: a received key or an empty holder.
class KeyHolderController : public platform::Component {
  public:
    platform::Ref<platform::Image> imageKey;
    platform::Ref<platform::Image> imageHolder;
    void InitializeKey(bool received);
    bool IsReceived() const { return received; }

  private:
    bool received = false;
};

}  // namespace game
