/*
 * Switches the referenced effect object on or off; without an object, nothing happens.
 */
#include "game/puzzle/ParticleEffectsController.h"

#include "platform/core/GameObject.h"

namespace game {

void ParticleEffectsController::ShowParticleEffects(bool show) {
    if (platform::GameObject* effects = particleEffects.Get())
        effects->SetActive(show);
}

}  // namespace game
