#include "game/puzzle/Voxel.h"

#include "framework/audio/RubblexAudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace game {

void Voxel::ExplodeVoxel(const platform::RaycastHit& hit) {
    framework::RubblexAudioManager::PlayVoxelCrash();
    if (hitEffect) {
        platform::Vector3 normal =
            hit.normal.sqrMagnitude() > 0 ? hit.normal : platform::Vector3::back();
        platform::GameObject* burst = platform::Instantiate(
            hitEffect, transform()->position(), platform::Quaternion::LookRotation(normal));
        float lifetime = 1.0f;
        if (burst)
            if (auto* particles = burst->GetComponentInChildren<platform::ParticleSystem>(true))
                lifetime = particles->main.startLifetime;
        if (burst)
            platform::Destroy(burst, lifetime);
    }
    platform::DestroyImmediate(gameObject());
}

}  // namespace game
