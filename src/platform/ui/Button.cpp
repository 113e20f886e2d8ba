/*
 * Passes a click on to the onClick listeners unless the button is inactive or not interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

}  // namespace platform
