#pragma once
// Anchoring and pivot presets for UI rectangles, as the screens lay out panels they build in code.
#include "framework/tools/AnchorPresets.h"
#include "framework/tools/PivotPresets.h"
#include "platform/math/Vector2.h"

namespace platform {
class RectTransform;
}

namespace framework {

class RectTransformExtensions {
  public:
    // Anchored position (offsetX, offsetY) and anchors on one of the nine points, along one edge
    // or the middle line (both ends of that axis), or over the whole parent (StretchAll).
    // BottomStretch spans the bottom edge, as HorStretchBottom does. Size and pivot stay.
    static void SetAnchor(platform::RectTransform* rect, AnchorPresets allign, int offsetX = 0,
                          int offsetY = 0);
    static void SetPivot(platform::RectTransform* rect, PivotPresets preset);

    // The anchors (minimum, maximum) and the pivot that the presets stand for.
    static void AnchorsOf(AnchorPresets allign, platform::Vector2& anchorMin,
                          platform::Vector2& anchorMax);
    static platform::Vector2 PivotOf(PivotPresets preset);
};

}  // namespace framework
