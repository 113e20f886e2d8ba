/*
 * Computes how canvas units map to screen pixels and keeps the canvas registered with the UI
 * system while enabled. The scale is worked out afresh on each call, and the root rectangle and
 * its placement both derive from it, so they agree while the screen stays the same.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/screen/Screen.h"
#include "platform/ui/UiSystem.h"

namespace platform {

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    if (screenMatchMode == ScreenMatchMode::Expand) {
        SafeArea safe = Screen::safeArea();
        // The tighter axis wins: a 1080x2400 safe area against 1080x1920 gives min(1, 1.25) = 1.
        return std::min(safe.width / referenceResolution.x, safe.height / referenceResolution.y);
    }
    float logW = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at 0.5 give 1, not 1.25.
    return std::exp2(Mathf::Lerp(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->GetComponent<RectTransform>();
}

Rect Canvas::rootRect() const {
    float s = scaleFactor();
    float w = Screen::width() / s, h = Screen::height() / s;
    // Centred on the origin, which rootPlacement puts at mid-screen; this spans the full screen,
    // not the safe area.
    return {-w * 0.5f, -h * 0.5f, w, h};
}

UiPlacement Canvas::rootPlacement() const {
    float s = scaleFactor();
    return {{Screen::width() * 0.5f, Screen::height() * 0.5f}, {s, s}};
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::ForceUpdateCanvases() {
    if (Engine* e = Engine::CurrentOrNull())
        e->Service<UiSystem>().UpdateLayout();
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>())
        gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Engine::Current().Service<UiSystem>().Register(this);
}

void Canvas::OnDisable() {
    // Unlike OnEnable, this tolerates having no current engine.
    if (Engine* e = Engine::CurrentOrNull())
        e->Service<UiSystem>().Unregister(this);
}

}  // namespace platform
