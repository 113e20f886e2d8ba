#pragma once
// The root of a UI: it lays its rect transform over the whole screen and scales canvas units to
// pixels so that a layout made for the reference resolution fits any phone. Canvases draw in
// ascending sortOrder; within a canvas, later siblings draw on top.
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // How ScaleWithScreenSize scales: Expand fits the whole reference resolution inside the
    // screen's safe area (the canvas grows along the longer side, so a layout made for the
    // reference fits any aspect ratio); MatchWidthOrHeight blends by matchWidthOrHeight.
    enum class ScreenMatchMode { Expand, MatchWidthOrHeight };

    int sortOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 scales with the width, 1 with the height, between them a geometric blend.
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.0f;  // pixels per unit in ConstantPixelSize

    // pixels per canvas unit on the current screen
    float scaleFactor() const;
    // A canvas with no UI parent: it owns the screen.
    bool isRootCanvas() const;
    // For a root canvas: its rectangle in canvas units and the mapping to screen pixels.
    Rect rootRect() const;
    UiPlacement rootPlacement() const;
    RectTransform* rectTransform() const;

    // Runs the layout pass now, so rect transforms read this frame's sizes.
    static void ForceUpdateCanvases();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
