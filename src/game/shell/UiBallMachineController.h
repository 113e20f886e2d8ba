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
