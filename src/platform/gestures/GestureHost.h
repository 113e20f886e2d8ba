#pragma once
// The scene's gesture host: feeds the frame's touches to every registered recogniser before the
// components' updates, so state callbacks see the same frame the game does. It lives in the
// scene and goes with it, taking its recognisers along.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/gestures/PanGestureRecognizer.h"

namespace platform {

class GestureHost : public Component {
  public:
    // The host of the active scene, created on an object named "GestureHost" when there is none.
    static GestureHost& Main();

    void AddGesture(std::shared_ptr<PanGestureRecognizer> gesture);
    void RemoveGesture(const std::shared_ptr<PanGestureRecognizer>& gesture);
    const std::vector<std::shared_ptr<PanGestureRecognizer>>& gestures() const { return gestures_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Process();
    std::vector<std::shared_ptr<PanGestureRecognizer>> gestures_;
    int hook_ = 0;
};

}  // namespace platform
