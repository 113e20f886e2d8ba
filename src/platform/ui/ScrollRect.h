#pragma once
// A vertical scroll list: a content rectangle moving inside a clipping viewport, dragged by the
// pointer (with gliding after the release) or moved by the wheel. verticalNormalizedPosition is
// 0 with the content's bottom in view and 1 with its top in view.
#include "platform/core/Component.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rect when null; clipped (RectMask2D)
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;   // velocity left after one second of gliding
    float scrollSensitivity = 60.0f;   // canvas units per wheel step
    ActionList<float> onValueChanged;  // the new vertical position

    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value);
    float velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    struct Bounds {
        float contentMin, contentMax, viewMin, viewMax, unitsPerPixel;
    };
    RectTransform* view() const;
    bool ReadBounds(Bounds& b) const;
    // Moves the content by `units` (canvas units of the viewport), clamped when asked.
    void MoveContent(float units, bool clamp);

    bool dragging_ = false;
    float velocity_ = 0;  // viewport units per second
    float dragMoved_ = 0;
    float lastPosition_ = -1;
};

}  // namespace platform
