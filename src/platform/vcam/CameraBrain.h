#pragma once
// Sits on the real camera's object and gives it, every frame after the late updates, the
// placement (position and rotation) of the live virtual camera.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {

class CameraBrain : public Component {
  public:
    // The virtual camera shown in the last frame (none before the first, or when none is active).
    VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
    // The highest-priority active virtual camera now.
    static VirtualCamera* FindLiveCamera();
    // Takes the live camera's placement now (the frame hook calls it).
    void ManualUpdate();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Ref<VirtualCamera> live_;
    int hook_ = 0;
};

}  // namespace platform
