#pragma once
// Adapts the UI's drag threshold to the screen's density at every scene start, so a tap with a
// slightly moving finger still counts as a tap on dense screens. One instance, kept across loads.
#include "platform/core/Component.h"

namespace framework {

class ClickCorrector : public platform::Component {
  public:
    static ClickCorrector* Instance();
    // dpi (truncated) * 6 / 210 pixels, in whole numbers.
    static int DragThresholdForDpi(float dpi);
    void Initialize();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace framework
