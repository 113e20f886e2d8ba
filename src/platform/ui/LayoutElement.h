#pragma once
// Overrides the size a layout group gives its object, or takes the object out of the layout.
#include "platform/core/Component.h"

namespace platform {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;   // < 0: not set
    float preferredHeight = -1.0f;  // < 0: not set
};

}  // namespace platform
