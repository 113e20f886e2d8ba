#pragma once
// On the stone block that stands on a level not yet cleared: its glow (the walk's target) and
// its select effect (a level that can be played).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class LevelMarkerController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> effectGlow;
    platform::Ref<platform::GameObject> effectSelect;

    void EnableGlow(bool enable) {
        if (platform::GameObject* o = effectGlow.Get())
            o->SetActive(enable);
    }
    void EnableSelect(bool enable) {
        if (platform::GameObject* o = effectSelect.Get())
            o->SetActive(enable);
    }
};

// On a world's marker on the universe map: its glow while the figure walks to it.
class WorldMarkerController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> effectGlow;

    void EnableGlow(bool enable) {
        if (platform::GameObject* o = effectGlow.Get())
            o->SetActive(enable);
    }
};

}  // namespace game
