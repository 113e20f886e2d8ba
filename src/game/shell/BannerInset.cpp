/*
 * Works out the banner's height in canvas units every frame and, when it changes, shifts the
 * top-anchored direct children by the change, with inset as the running total.
 */
#include "game/shell/BannerInset.h"

#include "framework/ads/HouseAdSdk.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

void BannerInset::LateUpdate() {
    auto* canvas = GetComponent<platform::Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    float wanted = Imports().app.ShouldHaveBanner() && scale > 0.0f
                       ? static_cast<float>(framework::HouseAdSdk::BannerHeightPixels()) / scale
                       : 0.0f;
    if (wanted == inset)
        return;
    platform::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        auto* rt = root->GetChild(i)->gameObject()->GetComponent<platform::RectTransform>();
        // Moves by the difference, not the full height: going from 0 to 50 lowers by 50, then 60
        // by 10 more, and 0 raises by 60.
        if (rt && rt->anchorMin.y == 1.0f && rt->anchorMax.y == 1.0f)
            rt->anchoredPosition.y -= wanted - inset;
    }
    inset = wanted;
}

}  // namespace game
