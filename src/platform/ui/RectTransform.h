#pragma once
// The placement of a UI element inside its parent's rectangle: anchors (fractions of the parent),
// pivot, size and position. It sits next to the object's Transform and follows the Transform's
// parent; the Transform's local scale (x, y) scales the element about its pivot.
#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace platform {

class Canvas;

// Maps an element's local canvas units to screen pixels: origin is the pivot's screen point.
struct UiPlacement {
    Vector2 origin;
    Vector2 scale{1.0f, 1.0f};

    Vector2 ToScreen(Vector2 local) const { return origin + Vector2::Scale(scale, local); }
    Rect ToScreen(const Rect& local) const {
        return Rect::MinMax(ToScreen(local.min()), ToScreen(local.max()));
    }
    Vector2 ToLocal(Vector2 screen) const {
        return {(screen.x - origin.x) / scale.x, (screen.y - origin.y) / scale.y};
    }
};

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    // layout fields, in canvas units
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};  // size minus the anchors' span
    Vector2 anchoredPosition;           // pivot relative to the anchors' reference point

    // Edges relative to the anchors: offsetMin is the lower-left, offsetMax the upper-right.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 value);
    // Fills the parent (anchors 0..1) leaving the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size along one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local canvas units, relative to the pivot.
    Rect rect() const;
    // Screen pixels (origin bottom-left): bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    Rect screenRect() const;
    UiPlacement placement() const;

    RectTransform* parentRectTransform() const;
    // The nearest canvas on this object or above it, or nullptr.
    Canvas* canvas() const;

    // Used by the layout pass, which walks down from the canvas.
    Rect LocalRectIn(const Rect& parentRect) const;
    Vector2 PivotPositionIn(const Rect& parentRect) const;
    UiPlacement ChildPlacement(const UiPlacement& parent, const Rect& parentRect) const;

  protected:
    void Awake() override;

  private:
    void Resolve(Rect& rect, UiPlacement& placement) const;
};

}  // namespace platform

namespace platform {

// Creates a scene object that carries a RectTransform, ready to take UI components.
GameObject* CreateUiObject(const std::string& name, Transform* parent = nullptr);

}  // namespace platform
