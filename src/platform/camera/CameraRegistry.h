#pragma once
// The engine's active, enabled cameras in creation order, for Camera::main() and the renderer.
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class Camera;

class CameraRegistry : public EngineService {
  public:
    void Add(Camera* camera);
    void Remove(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

  private:
    std::vector<Camera*> cameras_;
};

}  // namespace platform
