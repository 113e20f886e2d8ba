#pragma once
// A plain switch for an effect object (the world map's fireworks and sparkles).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class ParticleEffectsController : public platform::Component {
  public:
    platform::Ref<platform::GameObject> particleEffects;

    void ShowParticleEffects(bool show);
};

}  // namespace game
