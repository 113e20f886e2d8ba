#pragma once
// One tutorial panel of the UI's tutorial layer; its close button ends the tutorial.
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace game {

class TutorialStepController : public platform::Component {
  public:
    std::string tutorialId;

    void Show(std::function<void()> onClickFinished);
    void OnClickFinish();

  private:
    std::function<void()> onClickFinishedCallback;
};

}  // namespace game
