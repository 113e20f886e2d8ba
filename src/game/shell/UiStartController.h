#pragma once
// The start panel of the common UI: the game's title and the play button. Pressing play plays
// the panel's hide animation; at its end the panel hides and the scene's play action runs. From
// the fifth start on, in English and Spanish, a heart offers the feedback screen.
#include <functional>

#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace game {

class UiStartController : public platform::Component, public ImportsUser {
  public:
    platform::Ref<platform::GameObject> panelStart;
    // on the panel: trigger "Hide" plays the hide animation, whose end calls
    // OnFinishAnimationHide (without one the panel hides at once)
    platform::Ref<platform::Animator> animatorBackground;
    platform::Ref<platform::Animator> animatorGift;  // trigger "Move"
    platform::Ref<platform::GameObject> feedbackHeart;

    void Show(bool show);
    void ShowFeedbackHeart(bool show);
    void InitializeStart(std::function<void()> onPlay) { onPlayAction = std::move(onPlay); }
    bool IsVisible() const;
    void OnClickPlay();
    void OnFinishAnimationHide();
    void OnClickFeedback();
    void AnimateGift();

  protected:
    void Awake() override;

  private:
    std::function<void()> onPlayAction;
    bool hiding = false;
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
class UiRewardController : public platform::Component, public ImportsUser {
  public:
    platform::Ref<UiController> uiController;
    void OnRewardAnimationFinished();

  protected:
    void Awake() override;
};

}  // namespace game
