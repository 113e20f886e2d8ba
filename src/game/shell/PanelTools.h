#pragma once
// Small helpers of the panel controllers.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

// Shows or hides a panel that may be gone (a scene without it, or one being torn down).
inline void SetPanelActive(const platform::Ref<platform::GameObject>& panel, bool active) {
    if (platform::GameObject* o = panel.Get())
        o->SetActive(active);
}

}  // namespace game
