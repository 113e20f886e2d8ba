#pragma once
// One solution picture of a puzzle; pressing it reports whether it is the hidden treasure.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Image;
}

namespace game {

class VoxelDestructionController;

class TreasureSolutionButton : public platform::Component {
  public:
    platform::Ref<platform::Image> image;
    std::function<void(bool)> onClick;
    bool isCorrect = false;
    platform::Ref<VoxelDestructionController> voxelDestructionController;

    void InitializeButton(VoxelDestructionController* controller, bool correct,
                          const platform::Sprite& sprite, std::function<void(bool)> clickAction);
    // Bound to the button's press.
    void OnClick();
};

}  // namespace game
