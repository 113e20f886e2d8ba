/*
 * Computes where a UI element lies from its anchors, pivot, size and position. Resolve climbs to
 * the topmost RectTransform, takes the canvas's root rectangle there, and works back down, turning
 * each parent's rectangle and placement into the child's. The public queries all run through it
 * and nothing is cached, so each call costs a walk up the hierarchy and reflects the fields as
 * they are now.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

void RectTransform::Awake() {}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::offsetMin(Vector2 value) {
    Vector2 delta = value - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += Vector2::Scale(delta, Vector2::one() - pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

// The mirror case: the lower-left corner stays, so the pivot moves by its own fraction of the
// growth.
void RectTransform::offsetMax(Vector2 value) {
    Vector2 delta = value - offsetMax();
    sizeDelta += delta;
    anchoredPosition += Vector2::Scale(delta, pivot);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin({left, bottom});
    // Insets point inwards while offsetMax counts right and up, hence the minus signs.
    offsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = parentRectTransform();
    Rect parentRect = parent ? parent->rect() : Rect{};
    if (axis == Axis::Horizontal) {
        // Solves LocalRectIn's size formula for sizeDelta: in a parent 400 wide with anchors 0 to
        // 1, a size of 300 needs -100. Without a parent the span is zero.
        sizeDelta.x = size - parentRect.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentRect.height * (anchorMax.y - anchorMin.y);
    }
}

Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
    Vector2 span = Vector2::Scale(parentRect.size(), anchorMax - anchorMin);
    Vector2 size = span + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotPositionIn(const Rect& parentRect) const {
    Vector2 aMin = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMin);
    Vector2 aMax = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMax);
    // The reference point lies between the two anchors at the pivot's fraction, so split anchors
    // shift it along with the pivot.
    return aMin + Vector2::Scale(aMax - aMin, pivot) + anchoredPosition;
}

UiPlacement RectTransform::ChildPlacement(const UiPlacement& parent, const Rect& parentRect) const {
    Vector3 s = transform()->localScale();
    // The parent's scale applies to the pivot's position, the element's own scale only to what
    // lies inside it. Scales multiply down the tree.
    return {parent.ToScreen(PivotPositionIn(parentRect)), Vector2::Scale(parent.scale, {s.x, s.y})};
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* p = transform()->parent();
    // Only the direct parent counts; a plain object in between ends the UI chain.
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return GetComponentInParent<Canvas>();
}

void RectTransform::Resolve(Rect& rect, UiPlacement& placement) const {
    RectTransform* parent = parentRectTransform();
    if (!parent) {
        // The canvas dictates the rectangle only at the top of the chain; one below another
        // RectTransform is placed like any element.
        if (Canvas* c = GetComponent<Canvas>()) {
            rect = c->rootRect();
            placement = c->rootPlacement();
            return;
        }
        // Outside any canvas: a zero-sized parent at the screen's origin, one unit a pixel.
        rect = LocalRectIn({});
        Vector3 s = transform()->localScale();
        placement = {PivotPositionIn({}), {s.x, s.y}};
        return;
    }
    Rect parentRect;
    UiPlacement parentPlacement;
    parent->Resolve(parentRect, parentPlacement);
    rect = LocalRectIn(parentRect);
    placement = ChildPlacement(parentPlacement, parentRect);
}

Rect RectTransform::rect() const {
    Rect r;
    UiPlacement p;
    Resolve(r, p);
    return r;
}

UiPlacement RectTransform::placement() const {
    Rect r;
    UiPlacement p;
    Resolve(r, p);
    return p;
}

Rect RectTransform::screenRect() const {
    Rect r;
    UiPlacement p;
    Resolve(r, p);
    return p.ToScreen(r);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect s = screenRect();
    corners[0] = {s.xMin(), s.yMin(), 0};
    corners[1] = {s.xMin(), s.yMax(), 0};
    corners[2] = {s.xMax(), s.yMax(), 0};
    corners[3] = {s.xMax(), s.yMin(), 0};
}

}  // namespace platform

namespace platform {

GameObject* CreateUiObject(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
}

}  // namespace platform
