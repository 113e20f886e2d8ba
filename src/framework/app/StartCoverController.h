#pragma once
// The cover over the start scene: a full-screen picture shown while the program starts. Armed
// with an action, it runs the action once, on its next frame.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
}

namespace framework {

class StartCoverController : public platform::Component {
  public:
    float startTimestamp = 0.0f;
    bool makeChecks = false;
    std::function<void(StartCoverController*)> onReadyCallback;
    platform::Ref<platform::Image> imageCover;
    bool debug = false;

    void InitializeCallback(std::function<void(StartCoverController*)> onReady);
    void Show();
    void Hide();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace framework
