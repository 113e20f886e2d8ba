#pragma once
// Reports the end of an animation to code: the clip's last event calls "OnAnimationFinished",
// which hands the animated object to the finish action (the scene fades wait on it).
#include <functional>

#include "platform/core/Component.h"

namespace framework {

class MireloAnimationController : public platform::Component {
  public:
    std::function<void(platform::GameObject*)> onFinishCallback;

    void InitializeAnimation(std::function<void(platform::GameObject*)> onFinish) {
        onFinishCallback = std::move(onFinish);
    }
    void OnAnimationFinished();

  protected:
    void Awake() override;
};

}  // namespace framework
