#pragma once
// The start panel of the common UI: the game's title and the play button. Pressing play hides
// the panel and runs the scene's play action.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class UiStartController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> panelStart;

    void Show(bool show);
    void InitializeStart(std::function<void()> onPlay) { onPlayAction = std::move(onPlay); }
    bool IsVisible() const;
    void OnClickPlay();

  private:
    std::function<void()> onPlayAction;
};

// The menu button and the shop tip beside it.
class UiMenuButtonController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> menuButton;
    platform::Ref<platform::GameObject> panelShopTip;

    void Show(bool show);
    void ShowShopTip(bool show);
};

class UiController;

// On the reward panels: their show animation calls it when it ends.
class UiRewardController : public platform::Component {
  public:
    platform::Ref<UiController> uiController;
    void OnRewardAnimationFinished();

  protected:
    void Awake() override;
};

}  // namespace game
