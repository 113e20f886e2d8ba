#pragma once
// The caption overlay of store screenshots: eight panels, each with its band, and a picture on
// all but the fifth. Scripts show one panel behind or over a screenshot; no behaviour of its own.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace framework {

class UiSimulatorScreenshotsController : public platform::Component {
  public:
    static constexpr int NUM_PANELS = 8;
    std::array<platform::Ref<platform::GameObject>, NUM_PANELS> panels;
    std::array<platform::Ref<platform::Image>, NUM_PANELS> imageBands;
    // empty for panel 4
    std::array<platform::Ref<platform::Image>, NUM_PANELS> pictures;
};

// Kept so scripts that name it still build; records nothing.
class MireloSimulatorVideoRecorderHelper {};

}  // namespace framework
