/*
 * Derives a control's visual state from three flags and any canvas groups around it, and writes
 * the matching colour to the target graphic. Pointer events only set flags and then call
 * ApplyTint, which recomputes the state from scratch, so no stored state can go stale.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::interactable(bool value) {
    interactable_ = value;
    ApplyTint();
}

// Walks from this object up to the root; one enabled, non-interactable group on the way is enough
// to lock the control. ApplyTint runs this every frame through Update, so its cost grows with
// hierarchy depth.
bool Selectable::IsInteractable() const {
    if (!interactable_)
        return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* g = t->GetComponent<CanvasGroup>();
        if (g && g->enabled() && !g->interactable)
            return false;
    }
    return true;
}

// The order is the priority: a locked control shows Disabled even while held, and a held one shows
// Pressed even while hovered.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable())
        return State::Disabled;
    if (pressed_)
        return State::Pressed;
    if (hovered_)
        return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTint() {
    // The graphic may have been destroyed while this control still refers to it.
    if (!targetGraphic || !targetGraphic->IsAlive())
        return;
    Color c = colors.normalColor;
    switch (currentState()) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    // The tint is separate from the graphic's own colour; Text, for one, multiplies the two when
    // drawing.
    targetGraphic->tint(c * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press that begins while the control is locked is dropped, so unlocking it mid-press does
    // not show it as pressed.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Clearing the flags keeps an old press or hover from showing when the control is enabled
    // again.
    pressed_ = hovered_ = false;
    ApplyTint();
}

// A canvas group can lock the control at any time; the tint follows.
void Selectable::Update() {
    ApplyTint();
}

}  // namespace platform
