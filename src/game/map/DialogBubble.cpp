/*
 * Shows a speech bubble with an icon and keeps it over a figure in the scene. The bubble only
 * switches itself on and off; the holder, attached to the figure, moves it on every Update by
 * projecting the figure's position to the screen.
 */
#include "game/map/DialogBubble.h"

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

void DialogBubble::Show(bool show) {
    gameObject()->SetActive(show);
}

void DialogBubble::ShowIcon(const platform::Sprite& sprite) {
    if (platform::Image* icon = imageIcon.Get())
        icon->sprite = sprite;
    Show(true);
}

void DialogHolder::Update() {
    DialogBubble* bubble = dialogBubble.Get();
    platform::Camera* camera = platform::Camera::main();
    if (!bubble || !camera)
        return;
    auto* rect = bubble->GetComponent<platform::RectTransform>();
    if (!rect)
        return;
    platform::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    // Move the bubble's pivot onto the figure's screen point, in canvas units.
    platform::UiPlacement placement = rect->placement();
    if (placement.scale.x == 0.0f || placement.scale.y == 0.0f)
        return;
    // Adds the remaining screen distance instead of setting a position, so anchors need no
    // handling here. A figure at x = 500 with the pivot at 440 and a scale of 2 moves the bubble
    // by 30 units.
    rect->anchoredPosition.x += (screen.x - placement.origin.x) / placement.scale.x;
    rect->anchoredPosition.y += (screen.y - placement.origin.y) / placement.scale.y;
}

}  // namespace game
