/*
 * Scrolls by changing the content's anchored y position, with positions read afresh from the two
 * screen rectangles each time. Wheel, drag, glide and the position setter all go through
 * MoveContent, which does the clamping and unit conversion. Drag events only add up their
 * movement; LateUpdate turns the sum into a velocity, glides with it once the drag ends, and
 * reports a changed position.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectMask2D.h"

namespace platform {

// view() falls back to this object's own RectTransform, so one has to exist.
void ScrollRect::Awake() {
    if (!GetComponent<RectTransform>())
        gameObject()->AddComponent<RectTransform>();
}

// The viewport is wired after the component is made, so its mask comes at the start.
void ScrollRect::Start() {
    RectTransform* v = view();
    if (v && !v->GetComponent<RectMask2D>())
        v->gameObject()->AddComponent<RectMask2D>();
}

RectTransform* ScrollRect::view() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

// Converts both vertical extents from screen pixels to viewport units. On false `b` is left unset,
// so callers must return without reading it.
bool ScrollRect::ReadBounds(Bounds& b) const {
    RectTransform* v = view();
    if (!content || !v || !content->IsAlive())
        return false;
    UiPlacement vp = v->placement();
    if (vp.scale.y == 0)
        return false;
    Rect vs = v->screenRect();
    Rect cs = content->screenRect();
    b.unitsPerPixel = 1.0f / vp.scale.y;
    b.viewMin = vs.yMin() * b.unitsPerPixel;
    b.viewMax = vs.yMax() * b.unitsPerPixel;
    b.contentMin = cs.yMin() * b.unitsPerPixel;
    b.contentMax = cs.yMax() * b.unitsPerPixel;
    return true;
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds b;
    if (!ReadBounds(b))
        return 0;
    float hidden = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
    // With nothing hidden the division below has no meaning, so the result is just one end or the
    // other.
    if (hidden <= 1e-4f)
        return b.viewMin > b.contentMin + 1e-4f ? 1.0f : 0.0f;
    // For a content spanning -200 to 800 and a view spanning 0 to 300, 700 units are hidden and
    // the position is 200 / 700, about 0.29.
    return (b.viewMin - b.contentMin) / hidden;
}

void ScrollRect::verticalNormalizedPosition(float value) {
    Bounds b;
    if (!ReadBounds(b))
        return;
    float hidden = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
    if (hidden <= 0)
        return;
    // A value of 1 puts the content's bottom `hidden` units below the view's, which lines up the
    // tops. The move is unclamped, so values outside 0 to 1 go past the ends.
    float wantedMin = b.viewMin - value * hidden;
    MoveContent(wantedMin - b.contentMin, false);
}

void ScrollRect::MoveContent(float units, bool clamp) {
    Bounds b;
    if (!ReadBounds(b))
        return;
    if (clamp) {
        float height = b.contentMax - b.contentMin, viewH = b.viewMax - b.viewMin;
        float newMin = b.contentMin + units, newMax = b.contentMax + units;
        // The requested move is replaced, not limited, so any clamped move brings short content
        // back to the top. For taller content the two cases below stop a gap from opening at the
        // bottom or at the top.
        if (height <= viewH) {
            units = b.viewMax - b.contentMax;  // short content sits at the top
        } else if (newMin > b.viewMin) {
            units = b.viewMin - b.contentMin;
        } else if (newMax < b.viewMax) {
            units = b.viewMax - b.contentMax;
        }
    }
    if (units == 0)
        return;
    // viewport units -> the content's own anchored units
    UiPlacement parent = content->parentRectTransform()
                             ? content->parentRectTransform()->placement()
                             : UiPlacement{};
    // Goes through pixels because the content's parent may be scaled differently from the
    // viewport: 10 units at viewport scale 2 are 20 pixels, or 5 units under a parent of scale 4.
    float pixels = units / b.unitsPerPixel;
    content->anchoredPosition.y += parent.scale.y != 0 ? pixels / parent.scale.y : pixels;
}

// Stops a glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = 0;
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (!vertical || !isActiveAndEnabled())
        return;
    dragging_ = true;
    velocity_ = 0;
    dragMoved_ = 0;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_)
        return;
    Bounds b;
    if (!ReadBounds(b))
        return;
    float units = data.delta.y * b.unitsPerPixel;
    MoveContent(units, movementType == MovementType::Clamped);
    // Counts the pointer's movement, not the part that clamping let through.
    dragMoved_ += units;
}

// velocity_ is kept, as the glide in LateUpdate starts from it.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!vertical || !isActiveAndEnabled())
        return;
    velocity_ = 0;
    // wheel up shows what is above: the content moves down
    MoveContent(-data.scrollDelta.y * scrollSensitivity, movementType == MovementType::Clamped);
}

void ScrollRect::LateUpdate() {
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    if (dragging_) {
        // Blends towards this frame's speed to smooth out jitter. The weight is dt * 10, so a 0.02
        // s frame moves the velocity a fifth of the way and frames of 0.1 s or more replace it.
        if (dt > 0)
            velocity_ = velocity_ + (dragMoved_ / dt - velocity_) * std::fmin(1.0f, dt * 10.0f);
        dragMoved_ = 0;
    } else if (inertia && velocity_ != 0 && dt > 0) {
        // Raising the rate to dt makes the slowdown independent of frame rate: two half-second
        // steps leave as much speed as one full second.
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_) < 1.0f)
            velocity_ = 0;
        MoveContent(velocity_ * dt, movementType == MovementType::Clamped);
        if (verticalNormalizedPosition() <= 0 || verticalNormalizedPosition() >= 1) {
            if (movementType == MovementType::Clamped)
                velocity_ = 0;
        }
    } else if (!inertia) {
        velocity_ = 0;
    }
    float pos = verticalNormalizedPosition();
    if (pos != lastPosition_) {
        // lastPosition_ starts at -1, so the first reading is stored without notifying listeners.
        if (lastPosition_ >= 0)
            onValueChanged.Invoke(pos);
        lastPosition_ = pos;
    }
}

}  // namespace platform
