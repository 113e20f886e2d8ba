/*
 * Turns the centre of a UI element's screen rectangle into a world point at `depth` from the
 * camera and moves its object there.
 */
#include "content/scenes/level/CoinCounterAnchor.h"

#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace content {

void CoinCounterAnchor::Follow() {
    platform::RectTransform* element = target.Get();
    platform::Camera* cam = camera.Get();
    // Without an element or camera the object stays where it was.
    if (!element || !cam)
        return;
    platform::Rect r = element->screenRect();
    platform::Vector2 centre = r.center();
    transform()->position(cam->ScreenToWorldPoint({centre.x, centre.y, depth}));
}

}  // namespace content
