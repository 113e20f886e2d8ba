#pragma once
// The ball machine's part of the common UI (start-reward panel, reward panel with the coins,
// exit-reward panel) and the daily reward's gift box (one on the start panel, one on the world
// map).
#include <string>

#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace platform {
class Animator;
class Image;
class Text;
}  // namespace platform

namespace game {

class UiController;

class UiBallMachineController : public platform::Component, public ImportsUser {
  public:
    platform::Ref<UiController> uiController;
    // its show animation ends with UiRewardController::OnRewardAnimationFinished
    platform::Ref<platform::GameObject> panelReward;
    platform::Ref<platform::GameObject> containerRewardCoins;
    platform::Ref<platform::Text> textRewardCoins;
    platform::Ref<platform::GameObject> panelExitReward;
    platform::Ref<platform::GameObject> panelStartReward;

    // the start-reward panel's button: the machine extracts a ball
    void OnClickPlay();
    // Shows "x" and the number and adds the coins; a number ≤ 0 hides the reward instead.
    void ShowRewardCoins(int numberOfCoins);
    // the exit-reward panel's button: back through the start scene to the world
    void OnClickExit();
    void ShowPanelStartReward(bool show);
    void ShowPanelExitReward(bool show);
};

// The daily reward's gift box: white and wiggling while the ball machine is due, faded with
// the time left ("05:07:09") while it is not. Tapping a due box opens the ball machine.
class UiBallmachineRewardController : public platform::Component, public ImportsUser {
  public:
    static constexpr float REWARD_CHECK_TIME_SECONDS = 1.0f;

    platform::Ref<UiController> uiController;
    // the box (the animated object; its bool "Move" wiggles it); shown and hidden as a whole
    platform::Ref<platform::Animator> animatorGift;
    platform::Ref<platform::Image> imageGiftTop;
    platform::Ref<platform::Image> imageGiftBottom;
    platform::Ref<platform::Text> giftTimeLeft;

    // Called on every UI state change. Does nothing at all while there is no daily reward.
    void ShowGiftBox(bool show, bool hasAnimationAndTime);
    void UpdateReward();
    void EnableGift(bool enable, const std::string& timeLeft);
    void OnClick();
    bool IsRefreshing() const { return refreshing; }

    // "hh:mm:ss" of a number of seconds, hours of the day (0 to 23); a day or more reads
    // 23:59:59.
    static std::string FormatTimeLeft(int seconds);

  private:
    platform::Routine Refresh();
    platform::RoutineHandle refresh;
    bool refreshing = false;
};

}  // namespace game
