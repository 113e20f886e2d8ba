#pragma once
// Resizes its object to the size its content prefers (a scroll list's content growing with
// its rows, a label fitting its text).
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Called by the layout pass with the parent's rectangle, before the object is placed.
    void Fit(RectTransform& self, const Rect& parentRect);
};

}  // namespace platform
