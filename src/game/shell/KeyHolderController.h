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

// One key slot of a keys panel: a received key or an empty holder.
class KeyHolderController : public platform::Component {
  public:
    platform::Ref<platform::Image> imageKey;
    platform::Ref<platform::Image> imageHolder;
    void InitializeKey(bool received);
    bool IsReceived() const { return received; }

  private:
    bool received = false;
};

}  // namespace game
