#pragma once
// Fades and locks a whole branch of the UI: alpha multiplies every graphic below it; at alpha 0,
// or with blocksRaycasts off, the branch takes no pointer events; with interactable off its
// controls ignore presses.
#include "platform/core/Component.h"

namespace platform {

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace platform
